#pragma once
// What a field lets the user type: every key press is judged by its key code and the character
// it types, before it reaches the field; and the one rule for every text the user brings into a
// field at once (a paste, a drop, an input method's commit). Text the program puts in is never
// judged here.
#include <QString>
#include <qnamespace.h>

#include <optional>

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

// True when the modifiers make a key a shortcut (select all, copy, paste, undo …) rather than a
// character: Ctrl held without Alt or Meta. Ctrl+Alt is how some systems report AltGr, which
// types a character.
bool IsShortcutModifiers(Qt::KeyboardModifiers modifiers);

// True when every character of the text is one the filter lets a key type: Digits only digits,
// DecimalComma digits and the comma, SetA and SetB none of their set, Any every character.
bool TextPassesFilter(KeyFilter filter, const QString &text);

// How a text comes into a field: typed (a key, an input method's commit: dead keys and compose
// sequences arrive so) or brought in whole (Ctrl+V, the context menu's paste, the middle button,
// a drop).
enum class TextRoute { Typed, Brought };

// The one rule for text the user puts into a field, in this order: line breaks are dropped; the
// text is cut to the room the typing limit leaves (room < 0: no limit); a typed text that
// Windows-1252 cannot hold is refused (a brought one goes in and is refused when the record is
// stored); then a typed text with a character the field's filter refuses is refused whole, and so
// is a brought one in a digits-only or decimal field ("12,50" and "0012" go in, "12.50" and
// "12,50 EUR" do not). The result is the text that goes in (empty: nothing to put in, no room
// left), or nullopt when the field refuses it.
std::optional<QString> GuardedInsertion(KeyFilter filter, const QString &text, int room, TextRoute route);
