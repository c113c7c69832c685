#pragma once
// Small text routines shared by every window: cutting, testing, trimming and case.
#include <QDate>
#include <QString>

// First n characters of s (the whole text when n is at least its length).
QString LeftChars(const QString &s, quint16 n);
// Last n characters of s, n first reduced to the length of s.
QString RightChars(const QString &s, quint16 n);
// count characters from the 1-based position from (0 counts as 1), stopping at the end.
QString MidChars(const QString &s, quint16 from, quint16 count);
// True when every character is 0-9; true for the empty text.
bool IsDigitsOnly(const QString &s);
// n with at least two digits ("07", "12"): row, slot and field numbers.
QString TwoDigits(int n);

// The program's trim: removes every code unit up to 32 from both ends, nothing else.
QString Trim(const QString &s);
// The text on one line: every carriage return and line feed removed.
QString WithoutLineBreaks(const QString &s);
// True when the text holds a carriage return or a line feed.
bool HasLineBreak(const QString &s);
// What an edit takes of a text the user brings in: line breaks removed, a Tab made a blank, and
// every other control character (U+0000 to U+001F, U+007F to U+009F) removed.
QString WithoutControlCharacters(const QString &s);
// ASCII-only case changes: accented letters keep their case.
QString UpperCase(const QString &s);
QString LowerCase(const QString &s);
// What the upper-casing fields (fiscal codes, IBAN, provinces) make of a typed text: trimmed,
// ASCII letters upper-cased.
QString UpperTrimmedText(const QString &text);
// What a field does to its whole text at one of its moments (while typing, at a key release,
// on leaving): trim it, upper-case its ASCII letters, both (trimmed first), or nothing.
enum class TextSteps { None, Trim, UpperCase, TrimUpperCase };
QString ApplyTextSteps(const QString &text, TextSteps steps);
// ASCII case-insensitive comparison (<0, 0, >0), used to sort list lines.
int CompareTextNoCase(const QString &a, const QString &b);

// Date texts in the short date format "dd/mm/yyyy" with the date separator.
QChar DateSeparator();
void SetDateSeparator(QChar sep);
// Today's date; a test may fix it.
QDate Today();
void SetTodayForTesting(const QDate &d); // an invalid date returns to the clock
// Converts a date text read day, month, year; false when it is not a date.
bool TryStrToDate(const QString &s, QDate &out);
// Ten characters: dd/mm/yyyy with the date separator.
QString DateToStr(const QDate &d);
// The four digits of the current year.
QString CurrentYearText();
