#pragma once
// The four identifier checks behind the check windows: fiscal code, VAT number, payment card
// number and IBAN. Each has its plain test of a text and the verdict of one press of
// "Controlla" (a CheckOutcome) that its window shows; nothing here sees a widget.
#include "common/data/Messages.h"

#include <QString>

// The verdict of one press of "Controlla".
struct CheckOutcome
{
    bool hasNotice = false;                    // false: the window closes without a message
    NoticeKind kind = NoticeKind::Information;
    QString text;
    bool closes = true;                        // false: the window stays open, focus on the edit

    static CheckOutcome Info(const QString &text) { return {true, NoticeKind::Information, text, true}; }
    static CheckOutcome Wrong(const QString &text) { return {true, NoticeKind::Warning, text, true}; }
    // A warning after which the window stays open for another attempt.
    static CheckOutcome Retry(const QString &text) { return {true, NoticeKind::Warning, text, false}; }
    static CheckOutcome Silent() { return {false, NoticeKind::Information, QString(), true}; }
};

// ---- Fiscal code: whether a person's 16-character Italian fiscal code carries the right check letter.

// True when s holds 16 characters from "0"-"9" and "A"-"Z" and its sixteenth is the check letter
// of the first fifteen. Any other text (another length, lower case, blanks, punctuation,
// accented letters) is not valid.
bool IsValidCodFisc(const QString &s);
// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckCodFiscText(const QString &editText);

// ---- VAT number: whether an 11-digit Italian VAT number carries the right check digit, and
// which VAT office issued it.

// True when s holds exactly 11 digits and the eleventh is the check digit of the first ten.
bool IsValidPartitaIva(const QString &s);
// The office named by a three-digit code (digits 8 to 10 of a VAT number); empty when the code
// has no office.
QString IssuingOffice(const QString &code);
// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckPartitaIvaText(const QString &editText);

// ---- Payment card number: the Luhn test and the card brand named by the leading digits.

// The digits among the first 20 characters of s pass the Luhn test: the first digit minus 2
// (1 for a number beginning with 3, 2 for 4, 3 for 5, 4 for 6; other first digits give values
// outside 1-4, a 2 gives 0). Otherwise, and for a text without digits, 0.
int CardTypeOf(const QString &s);
// The brand of a card type (1-4) by the first two characters of the trimmed number; empty when
// the type names none (a type-1 number not beginning 30/31/33/34/35/36/37/38, any other type).
QString CardBrandOf(int cardType, const QString &trimmedNumber);
// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckCartaText(const QString &editText);

// ---- IBAN: the ISO 13616 remainder test (MOD 97-10) of an IBAN of the Italian length.

// s with every letter "A"-"Z" replaced by its number, A = 10 ... Z = 35 (lower case stays).
QString IbanLettersToDigits(const QString &s);
// The remainder by 97 of s upper-cased, without a leading "IBAN", its first four characters
// moved to the end and its letters turned to digits; 0 when anything but digits and letters
// is left, or nothing at all.
int IbanMod97(const QString &s);
// True when IbanMod97 of s without its blanks is 1.
bool IsValidIban(const QString &s);
// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckIbanText(const QString &editText);
