#pragma once
// What the program hands to the desktop's "open" action: the maker's addresses, the user guide
// and paths in the quoted form the callers use.
#include <QString>

// The maker's web page and e-mail address.
inline const QString MakerWebPage = QStringLiteral("https://www.velmora.example");
inline const QString MakerEmail = QStringLiteral("info@velmora.example");

// A path wrapped in double quotes, the form the callers hand files to TMisc::Open in.
QString QuotedPath(const QString &path);
// A new message to address, in double quotes: "mailto:" and the address percent-encoded as the
// link's path, so that "?", "&" or "#" in a stored address never add headers or a body.
QString MailtoCommand(const QString &address);
// The about box's e-mail link, in double quotes: address, subject and body as they stand.
QString AboutMailCommand();
// The full user guide beside the program, in double quotes.
QString GuidePdfCommand();
