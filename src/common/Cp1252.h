#pragma once
// The Windows-1252 code page of every stored text, settings file and export.
#include <QByteArray>
#include <QString>

// Unicode to Windows-1252; a character the code page cannot hold becomes '?'.
QByteArray ToCp1252(const QString &s);
// True when every character of s has a Windows-1252 byte.
bool IsCp1252(const QString &s);
QString FromCp1252(const QByteArray &bytes);
QString FromCp1252(const char *data, int length);
// The same into a buffer the caller reuses: out is resized and overwritten, and keeps its
// capacity, so decoding many texts into one buffer allocates only while it grows.
void FromCp1252Into(const char *data, int length, QString &out);
// The same into room for length code units that the caller provides.
void FromCp1252Into(const char *data, int length, char16_t *out);
// One character's byte, or -1 when the code page has none.
int Cp1252Byte(QChar c);
