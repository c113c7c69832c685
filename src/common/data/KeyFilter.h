#pragma once
// What a field lets the user type: every key press is judged by its key code and the character
// it types, before it reaches the field. Text the program puts in, and text pasted, is never
// judged here.
#include <QString>

enum class KeyFilter {
    Any,          // every key
    Digits,       // the digits, Backspace, Delete, the left and right arrows, Enter
    DecimalComma, // as Digits, and the decimal comma
    SetA,         // every key but those typing & / < > £ ° or an accented letter of the set
    SetB,         // as SetA, but & passes
};

// True when the key press passes the filter. key is the Qt key code, text what the key types.
bool KeyPassesFilter(KeyFilter filter, int key, const QString &text);

// True when the character is one the SetA (or SetB) filter refuses.
bool RefusedBySetA(QChar c);
bool RefusedBySetB(QChar c);
