#include "shell/Startup.h"

#include "shell/data/FileSizeSignal.h"
#include "common/data/ProgramFolder.h"
#include "common/Controls.h"
#include "common/QtTranslations.h"
#include "common/data/Text.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/Statistiche.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/FirstPaint.h"
#include "shared_dialogs/MenuForm.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Password.h"
#include "warehouse/Magazzino.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <initializer_list>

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

// A user action (a key, a click, a wheel turn, a drop) that reaches a window before the window
// set is complete completes it first, so no action ever meets a window not yet created.
bool IsUserAction(QEvent::Type type)
{
    switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class WindowSetGuard : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!frmAvvio && IsUserAction(event->type()))
            CreateWindowSet();
        return false;
    }
    ~WindowSetGuard() override { QCoreApplication::instance()->removeEventFilter(this); }
};

template <typename T>
void Destroy(T *&w)
{
    // Hidden first: the focus leaves the window while all its controls are still whole, so none
    // hears its focus go while the window is taken apart. No exit rule runs on it: the focus
    // leaves the window rather than moving within it (FocusLeavesWithinWindow).
    if (w)
        w->hide();
    delete w;
    w = nullptr;
}

} // namespace

void CreateLoginWindow()
{
    if (!frmPassword)
        frmPassword = new TfrmPassword;
}

void CreateWindowSet()
{
    CreateLoginWindow();
    if (frmAvvio)
        return;
    // The order of creation is the program's; the dialogs are created by their callers.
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
    // A correct password opens the main menu; the password change goes back to the login.
    frmPassword->setShownOnLogin(frmAvvio);
    frmCambiaPassword->handBackTo([login = frmPassword, change = frmCambiaPassword] { login->ShowAgainFrom(change); });
    // The year and inventory menus, the cards, the document editors and the chart go back to the
    // main menu when closed.
    for (TMainForm *w : std::initializer_list<TMainForm *>{frmClienti, frmMagazzino, frmMenuFatture, frmStatistiche,
                                                           frmFatture, frmMenuRiepilogo, frmFornitori,
                                                           frmMenuPreventivi, frmPreventivi})
        w->setShownOnClosing(frmAvvio);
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
    IgnoreFileSizeSignal(); // a write past the file-size limit fails instead of ending the program
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false); // the program ends only where it says so
    InstallQtTranslations();
    InstallNormalMenuFont();
    SetDateSeparator(SystemDateSeparator());
    // The data folder is the program's own, unless VELMORA_PROGRAM_DIR names another.
    const QString dataFolder = qEnvironmentVariable("VELMORA_PROGRAM_DIR");
    if (!dataFolder.isEmpty())
        SetProgramFolder(dataFolder);
    // The login is created and shown alone; the rest of the window set follows on the event
    // loop's turn after the login's first paint, before anything the user does is handled.
    CreateLoginWindow();
    ShowForm(frmPassword);
    CenterOnScreen(frmPassword);
    WindowSetGuard guard;
    app.installEventFilter(&guard);
    if (ExitWhenShownRequested()) {
        ExitOnceShownWhenRequested(frmPassword); // start-up timing: the login alone
    } else {
        AfterFirstPaint(frmPassword, [] { CreateWindowSet(); });
        QTimer::singleShot(1000, [] { CreateWindowSet(); }); // a login never painted still gets its set
    }
    const int rc = app.exec();
    DestroyWindowSet();
    return rc;
}
