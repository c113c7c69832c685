#pragma once
// The company logo printed on quotes and pro-forma invoices: "Logo.bmp" in the program folder.
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"

#include <QImage>
#include <QString>

QString LogoPath();
// A picture file, opened as a picked file (never waiting on a named pipe or a device); a null
// image when it cannot be read. *opened (when given) says whether the file could be opened and
// was a regular file.
QImage LoadLogoPicture(const QString &path, PickedFileOpen *opened = nullptr);
// The warning of a chosen logo that is not a regular file; the dialog keeps what it showed.
inline const QString LogoNotRegularWarning = NotRegularFileWarning(QStringLiteral("non può essere usato come logo"));
// What the document pages print: "Logo.bmp", or the built-in default logo when it is missing
// or unreadable.
QImage LoadLogoOrDefault();
// Writes the picture as a bitmap, whole (WriteWholeFile); false when it cannot be written, the
// old file then stays as it was and *error (when given) says why, naming the file
// ("Impossibile scrivere il file "<path>": file troppo grande").
bool SaveLogoPicture(const QImage &picture, const QString &path, QString *error = nullptr);
// The error of a logo that could not be saved, followed by why (SaveLogoPicture's error).
QString LogoSaveFailure(const QString &why);
