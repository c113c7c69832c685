#include "shared_dialogs/data/Links.h"

#include "common/data/ProgramFolder.h"

#include <QUrl>

// Builds the quoted strings that are handed to the desktop's open action: plain paths, mail links
// and the guide file inside the program folder.
QString QuotedPath(const QString &path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

QString MailtoCommand(const QString &address)
{
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    // With DecodedMode, characters in the address are taken literally, and FullyEncoded then
    // percent-encodes any that would start a query or fragment.
    link.setPath(address, QUrl::DecodedMode);
    return QuotedPath(link.toString(QUrl::FullyEncoded));
}

QString AboutMailCommand()
{
    return QuotedPath(QStringLiteral("mailto:") + MakerEmail + QStringLiteral("?subject=") + QStringLiteral("Software Velmora")
                      + QStringLiteral("&body=")
                      + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

QString GuidePdfCommand() { return QuotedPath(ProgramFolder() + QStringLiteral("Guida.pdf")); }
