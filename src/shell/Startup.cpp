#include "shell/Startup.h"

#include "common/ProgramFolder.h"
#include "common/QtTranslations.h"
#include "common/Text.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/Statistiche.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/MenuForm.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Password.h"
#include "warehouse/Magazzino.h"

#include <QApplication>
#include <QLocale>

namespace {

// The date separator stays the system's: the first character of the locale's short date
// pattern that is not a letter.
QChar SystemDateSeparator()
{
    const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : pattern)
        if (!c.isLetter() && c != QLatin1Char(' '))
            return c;
    return QLatin1Char('/');
}

template <typename T>
void Destroy(T *&w)
{
    if (w)
        w->hide(); // the focused edit's exit rule runs while the window is still whole
    delete w;
    w = nullptr;
}

} // namespace

void CreateWindowSet()
{
    if (frmPassword)
        return;
    // The order of creation is the program's; the dialogs are created by their callers.
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    frmClienti = new TfrmClienti;
    frmMagazzino = new TfrmMagazzino;
    frmMenuFatture = new TfrmMenuFatture;
    frmStatistiche = new TfrmStatistiche;
    frmFatture = new TfrmFatture;
    frmMenuRiepilogo = new TfrmMenuRiepilogo;
    frmFornitori = new TfrmFornitori;
    frmMenuPreventivi = new TfrmMenuPreventivi;
    frmPreventivi = new TfrmPreventivi;
}

void DestroyWindowSet()
{
    Destroy(frmPreventivi);
    Destroy(frmMenuPreventivi);
    Destroy(frmFornitori);
    Destroy(frmMenuRiepilogo);
    Destroy(frmFatture);
    Destroy(frmStatistiche);
    Destroy(frmMenuFatture);
    Destroy(frmMagazzino);
    Destroy(frmClienti);
    Destroy(frmCambiaPassword);
    Destroy(frmAvvio);
    Destroy(frmPassword);
}

int RunProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false); // the program ends only where it says so
    InstallQtTranslations();
    SetDateSeparator(SystemDateSeparator());
    // The data folder is the program's own, unless VELMORA_PROGRAM_DIR names another.
    const QString dataFolder = qEnvironmentVariable("VELMORA_PROGRAM_DIR");
    if (!dataFolder.isEmpty())
        SetProgramFolder(dataFolder);
    CreateWindowSet();
    ShowForm(frmPassword);
    CenterOnScreen(frmPassword);
    const int rc = app.exec();
    DestroyWindowSet();
    return rc;
}
