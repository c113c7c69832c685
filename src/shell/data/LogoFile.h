#pragma once
// The company logo printed on quotes and pro-forma invoices: "Logo.bmp" in the program folder.
#include <QImage>
#include <QString>

QString LogoPath();
// A picture file; a null image when it cannot be read.
QImage LoadLogoPicture(const QString &path);
// What the document pages print: "Logo.bmp", or the built-in default logo when it is missing
// or unreadable.
QImage LoadLogoOrDefault();
// Writes the picture as a bitmap, whole (WriteWholeFile); false when
// it cannot be written, the old file then stays as it was.
bool SaveLogoPicture(const QImage &picture, const QString &path);
