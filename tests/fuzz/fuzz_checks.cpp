// The four identifier checks over any text, and over codes built from the input, whose check
// characters are known to be unique: for a fiscal code, a VAT number and a card number exactly
// one check character completes the rest, a valid VAT or card number turns invalid when any one
// digit changes, and exactly one pair of IBAN check digits from 02 to 98 completes an account.
//
// Input: read as a text of Latin-1 characters; its bytes also make the codes.
#include "FuzzSupport.h"

#include "common/data/Text.h"
#include "shared_dialogs/data/Checks.h"

#include <algorithm>

namespace {

QString Alphanumeric(const uint8_t *data, size_t n)
{
    static const char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString s;
    for (size_t i = 0; i < n; ++i)
        s += QLatin1Char(kChars[data[i] % 36]);
    return s;
}

QString Digits(const uint8_t *data, size_t n)
{
    QString s;
    for (size_t i = 0; i < n; ++i)
        s += QLatin1Char(char('0' + data[i] % 10));
    return s;
}

void CheckAnyText(const QString &s)
{
    if (IsValidCodFisc(s))
        REQUIRE(s.size() == 16 && std::all_of(s.begin(), s.end(), [](QChar c) {
                    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
                }), Shown(s));
    if (IsValidPartitaIva(s))
        REQUIRE(s.size() == 11 && IsDigitsOnly(s), Shown(s));
    IssuingOffice(s.mid(7, 3));
    const int type = CardTypeOf(s);
    CardBrandOf(type, s);
    const int r = IbanMod97(s);
    REQUIRE(r >= 0 && r < 97, Shown(s));
    QString blanks = s;
    blanks.remove(QLatin1Char(' '));
    REQUIRE(IsValidIban(s) == IsValidIban(blanks), Shown(s));
}

void CheckCodFisc(const uint8_t *data, size_t size)
{
    if (size < 15)
        return;
    const QString start = Alphanumeric(data, 15);
    int valid = 0;
    QChar check;
    for (char16_t c = u'0'; c <= u'Z'; ++c) {
        if (IsValidCodFisc(start + QChar(c))) {
            ++valid;
            check = QChar(c);
        }
    }
    REQUIRE(valid == 1 && check >= QLatin1Char('A'), start);
    const QString code = start + check;
    for (int i = 0; i < 16; ++i) {
        if (code.at(i).isLetter()) {
            QString lower = code;
            lower[i] = lower.at(i).toLower();
            REQUIRE(!IsValidCodFisc(lower), lower);
        }
    }
}

// Exactly one digit completes the number; in the completed number a change of any one digit is
// seen (each position changed by a step from 1 to 9 that the input chooses).
template <class IsValid> void CheckOneCheckDigit(const QString &start, int step, IsValid isValid)
{
    int valid = 0;
    QString number;
    for (char c = '0'; c <= '9'; ++c) {
        if (isValid(start + QLatin1Char(c))) {
            ++valid;
            number = start + QLatin1Char(c);
        }
    }
    REQUIRE(valid == 1, start + QStringLiteral(": %1 check digits").arg(valid));
    for (int i = 0; i < number.size(); ++i) {
        QString changed = number;
        changed[i] = QLatin1Char(char('0' + (number.at(i).unicode() - '0' + step) % 10));
        REQUIRE(!isValid(changed), number + QStringLiteral(" -> ") + changed);
    }
}

void CheckPartitaIva(const uint8_t *data, size_t size)
{
    if (size >= 10)
        CheckOneCheckDigit(Digits(data, 10), 1 + data[0] % 9, [](const QString &s) { return IsValidPartitaIva(s); });
}

void CheckCarta(const uint8_t *data, size_t size)
{
    // 2 to 19 digits, not beginning with 2 (whose type is 0 even when the number is right).
    if (size < 2)
        return;
    QString start = Digits(data, std::min<size_t>(size, 19) - 1);
    if (start.at(0) == QLatin1Char('2'))
        start[0] = QLatin1Char('4');
    CheckOneCheckDigit(start, 1 + data[size - 1] % 9, [](const QString &s) { return CardTypeOf(s) != 0; });
    const QString spaced = start.left(1) + QStringLiteral(" -") + start.mid(1);
    for (char c = '0'; c <= '9'; ++c) // other characters among the digits are passed over
        REQUIRE((CardTypeOf(spaced + QLatin1Char(c)) != 0) == (CardTypeOf(start + QLatin1Char(c)) != 0) || spaced.size() + 1 > 20,
                spaced);
}

void CheckIban(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    const QString account = Alphanumeric(data, std::min<size_t>(size, 30));
    int valid = 0;
    QString iban;
    for (int cc = 2; cc <= 98; ++cc) {
        const QString candidate = QStringLiteral("IT%1").arg(cc, 2, 10, QLatin1Char('0')) + account;
        if (IsValidIban(candidate)) {
            ++valid;
            iban = candidate;
        }
    }
    REQUIRE(valid == 1, account + QStringLiteral(": %1 pairs of check digits").arg(valid));
    REQUIRE(IsValidIban(iban.toLower()), iban);
    REQUIRE(IsValidIban(QStringLiteral("IBAN ") + iban), iban);
    REQUIRE(IsValidIban(iban.left(4) + QLatin1Char(' ') + iban.mid(4)), iban);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CheckAnyText(QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)));
    CheckCodFisc(data, size);
    CheckPartitaIva(data, size);
    CheckCarta(data, size);
    CheckIban(data, size);
    return 0;
}
