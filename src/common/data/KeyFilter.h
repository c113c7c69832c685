#pragma once
// What a field lets the user type: every key press is judged by its key code and the character
// it types, before it reaches the field. Text the program puts in, and text pasted, is never
// judged here.
#include <QString>

enum class KeyFilter {
    Any,          // every key
    Digits,       // of the keys typing a character, the digits; Home, End, up and down refused
    DecimalComma, // as Digits, and the decimal comma
    SetA,         // every key but those typing & / < > £ ° or an accented letter of the set
    SetB,         // as SetA, but & passes
};

// True when the key press passes the filter. key is the Qt key code, text what the key types.
// The filters judge only keys that type a character, and in the number boxes Home, End and the up
// and down arrows; Tab, Enter, Backspace, Delete, the side arrows and the Ctrl shortcuts
// (select all, copy, cut, paste, undo) always pass.
bool KeyPassesFilter(KeyFilter filter, int key, const QString &text);
// True when a key's text is a character it types (not empty, not a control character such as
// the one Ctrl+A or Tab carries).
bool TypesCharacter(const QString &text);

// True when the character is one the SetA (or SetB) filter refuses.
bool RefusedBySetA(QChar c);
bool RefusedBySetB(QChar c);
