/*
 * Builds the commands that TMisc::Open hands to the desktop shell: a quoted mailto link to the
 * maker with a subject and a body, and the quoted path of the guide PDF.
 */
#include "shell/OpenURL.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"

void TMisc::Open(const QString &sCommand) { ShellOpen(sCommand); }

QString QuotedPath(const QString &path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

QString AboutMailCommand()
{
    // The mailto link is assembled as plain text and wrapped whole in double quotes.
    return QuotedPath(QStringLiteral("mailto:") + MakerEmail + QStringLiteral("?subject=") + QStringLiteral("Software Velmora")
                      + QStringLiteral("&body=")
                      + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

// The folder is joined directly to the file name, so ProgramFolder's result must end with a
// separator.
QString GuidePdfCommand() { return QuotedPath(ProgramFolder() + QStringLiteral("Guida.pdf")); }
