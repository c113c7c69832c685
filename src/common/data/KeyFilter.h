#pragma once
// What a field lets the user type: every key press is judged by its key code and the character
// it types, before it reaches the field; and the one rule for every text the user brings into a
// field at once (a paste, a drop, an input method's commit). Text the program puts in is never
// judged here.
#include <QString>
#include <qnamespace.h>

#include <functional>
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

// How a text comes into a field: typed (a key), committed by an input method (dead keys and
// compose sequences arrive so) or brought in whole (Ctrl+V, the context menu's paste, the middle
// button, a drop).
enum class TextRoute { Typed, Committed, Brought };

// How a number box reads its text: true when its leaving rule reads the text as a number (or as
// the empty box), false when the rule would turn it into its default. Every number rule of the
// program reads so: ReadsAsNumberOrBlank in common/data/Numbers.
using NumberReader = bool (*)(const QString &text);

// What a box's leaving rule makes of its text: the text the box holds once the focus has left it
// (a number's normalisation: "1e3" in a price gives "1000,00").
using LeavingRule = std::function<QString(const QString &text)>;

// The field a text goes into and where: its key filter, its number reader (number boxes only),
// its typing limit (0: none), its text, and the place of the insertion in it: at `at`, in place
// of the `replaced` characters that follow (the selection). A number box also names its leaving
// rule (none: it keeps its text as it is) and the characters its record field holds (0: no more
// than the typing limit lets in).
struct InsertionSite
{
    KeyFilter filter = KeyFilter::Any;
    NumberReader readsNumber = nullptr;
    int maxLength = 0;
    QString text;
    int at = 0;
    int replaced = 0;
    LeavingRule leaves = {};
    int fieldRoom = 0;
};

// Whether a number box takes `whole`, the text it would hold once a paste or a commit is in: its
// reader reads it, and what its leaving rule makes of it fits the typing limit and the record
// field and is read back by the reader. So "1e3" in a price is taken (it will hold "1000,00"),
// "1e6" in a six-character quantity is not ("1000000"), nor "1e15" in a cost ("1E15,00" is no
// number the reader reads). A rule writes a number in exponent form only from 10^15 up (sixteen
// digits written out, more than any number box or field holds): such a text never fits.
bool NumberBoxTakes(const InsertionSite &site, const QString &whole);

// The one rule for text the user puts into a field. First the text loses its control characters
// (line breaks removed, a Tab made a blank, every other one removed). Then:
// - a committed or brought text in a number box (one with a number reader) is judged whole, on
//   the field's text as it would be after the insertion: taken when it fits the typing limit
//   whole and the box takes that text (NumberBoxTakes: " 7,1 ", "1e3", "-0,4", "0012", blanks
//   only), refused otherwise ("12.50", "1.234,50", "12,50 EUR", a number too long for the room
//   as it is or as the leaving rule will write it): a number is never cut to fit;
// - a committed or brought text in a digits-only or decimal field with no number reader (a
//   postal code, a VAT number, the numbering start) is taken whole when every character is one
//   its keys may type and it fits, refused otherwise;
// - any other text is cut to the room the typing limit leaves; a typed or committed text that
//   Windows-1252 cannot hold, or with a character the field's filter refuses, is refused (a
//   brought one goes in: the character sets bind what is typed, and a text Windows-1252 cannot
//   hold is refused when the record is stored).
// The result is the text that goes in (empty: nothing to put in, no room left), or nullopt when
// the field refuses it.
std::optional<QString> GuardedInsertion(const InsertionSite &site, const QString &text, TextRoute route);
