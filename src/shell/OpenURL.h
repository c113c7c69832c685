#pragma once
// The one way the program opens anything outside itself: exported files, attached files, the
// user guide, e-mail addresses and web pages go to the desktop's "open" action.
#include <QString>

class TMisc
{
public:
    // Hands sCommand to the desktop shell as it stands; the answer is ignored and nothing is
    // reported (a missing file or an unhandled link simply opens nothing).
    static void Open(const QString &sCommand);
};

// The maker's web page and e-mail address.
inline const QString MakerWebPage = QStringLiteral("https://www.velmora.example");
inline const QString MakerEmail = QStringLiteral("info@velmora.example");

// A path wrapped in double quotes, the form the callers hand files to TMisc::Open in.
QString QuotedPath(const QString &path);
// The about box's e-mail link, in double quotes: address, subject and body as they stand.
QString AboutMailCommand();
// The full user guide beside the program, in double quotes.
QString GuidePdfCommand();
