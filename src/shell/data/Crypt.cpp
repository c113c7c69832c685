/*
 * Enciphers the access password and keeps it in an INI store in the program folder. Encrypt and
 * Decrypt share one running key: it starts at kStartKey and, after each character, NextKey
 * advances it from the enciphered byte. Decrypt reads those same bytes from the hex text, so it
 * rebuilds the same key sequence. ReadStoredPassword and WriteStoredPassword join the cipher to
 * the store. CheckLogin and ChangePassword turn read and write failures into result values, with
 * an optional cause.
 */
#include "shell/data/Crypt.h"

#include "shared_dialogs/data/Ini.h"
#include "common/data/Numbers.h"
#include "common/data/ProgramFolder.h"
#include "common/data/Text.h"

#include <vector>

namespace {

constexpr quint16 kStartKey = 38561;
constexpr quint16 kMultiplier = 47019;
constexpr quint16 kAddend = 50827;

const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

// (c + key) * 47019 + 50827 modulo 65536, in unsigned 32-bit arithmetic: the product of two
// 16-bit values would overflow a signed int.
quint16 NextKey(quint16 key, quint8 c)
{
    // Masking keeps the sum below 65536, so the product is at most 65535 × 47019 + 50827, which is
    // under 2^32.
    const quint32 sum = (quint32(c) + quint32(key)) & 0xFFFFu;
    return quint16(sum * quint32(kMultiplier) + quint32(kAddend));
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QString Encrypt(const QString &s)
{
    static const char kHex[] = "0123456789ABCDEF";
    // Only the length modulo 256 is enciphered: a 300-character text gives 44 characters, which
    // are 88 hex digits.
    const int n = int(s.size()) % 256;
    quint16 key = kStartKey;
    QString out;
    out.reserve(2 * n);
    for (int i = 0; i < n; ++i) {
        const quint8 code = quint8(s.at(i).unicode() & 0xFFu); // the low 8 bits of the code
        const quint8 c = quint8(code ^ quint8(key >> 8));
        out += QLatin1Char(kHex[c >> 4]);
        out += QLatin1Char(kHex[c & 15]);
        key = NextKey(key, c);
    }
    return out;
}

QString Decrypt(const QString &hex)
{
    // Pairs are counted modulo 256, as in Encrypt; 7 digits give 3 pairs and the last digit is
    // dropped.
    const int n = (int(hex.size()) / 2) % 256;
    std::vector<quint8> pairs(n);
    for (int i = 0; i < n; ++i) {
        const int hi = HexDigit(hex.at(2 * i));
        const int lo = HexDigit(hex.at(2 * i + 1));
        // Every pair is checked before any character is built, so a bad pair throws without a
        // partial result.
        if (hi < 0 || lo < 0)
            throw ConvertError("'$" + hex.mid(2 * i, 2).toStdString() + "' is not a valid integer value");
        pairs[i] = quint8(hi * 16 + lo);
    }
    QString out;
    out.reserve(n);
    quint16 key = kStartKey;
    for (quint8 c : pairs) {
        out += QChar(char16_t(c ^ quint8(key >> 8))); // the character with that code
        key = NextKey(key, c);
    }
    return out;
}

QString PasswordStorePath() { return ProgramFolder() + QStringLiteral("unins000.dll"); }

QString ReadStoredPassword() { return Trim(Decrypt(ReadProfileString(PasswordStorePath(), kSection, kKey))); }

QString PasswordKey(const QString &typed) { return Trim(UpperCase(typed)); }

bool OpensStoredPassword(const QString &stored, const QString &typed)
{
    // The stored text is only trimmed, since it was upper-cased when it was written; the typed
    // text goes through PasswordKey.
    return Trim(WithoutControlCharacters(stored)) == PasswordKey(WithoutControlCharacters(typed));
}

bool IsStorablePassword(const QString &key)
{
    // A longer key would be cut by Encrypt's modulo 256, and a code above 255 would lose its high
    // bits.
    if (key.size() > 255)
        return false;
    for (QChar c : key)
        if (c.unicode() < 1 || c.unicode() > 255)
            return false;
    return true;
}

void WriteStoredPassword(const QString &key)
{
    WriteProfileString(PasswordStorePath(), kSection, kKey, Trim(Encrypt(key)));
}

LoginResult CheckLogin(const QString &typed, QString *cause)
{
    try {
        return OpensStoredPassword(ReadStoredPassword(), typed) ? LoginResult::Correct : LoginResult::Wrong;
    } catch (const IniReadError &e) {
        if (cause)
            *cause = e.cause;
    } catch (const std::exception &) {
    }
    // Also reached for any other std::exception, which leaves *cause untouched.
    return LoginResult::ReadError;
}

PasswordChangeResult ChangePassword(const QString &oldTyped, const QString &newTyped, const QString &confirmTyped,
                                    QString *cause)
{
    try {
        if (!OpensStoredPassword(ReadStoredPassword(), oldTyped))
            return PasswordChangeResult::OldWrong;
        // The confirmation is compared trimmed but before upper-casing, so "abc" and "ABC" do not
        // confirm each other.
        if (Trim(newTyped) != Trim(confirmTyped))
            return PasswordChangeResult::NotConfirmed;
        const QString key = PasswordKey(newTyped);
        if (!IsStorablePassword(key))
            return PasswordChangeResult::Unstorable;
        WriteStoredPassword(key);
        return PasswordChangeResult::Done;
    } catch (const IniReadError &e) {
        if (cause)
            *cause = e.cause;
    } catch (const IniWriteError &e) {
        if (cause)
            *cause = e.cause;
    } catch (const std::exception &) {
    }
    return PasswordChangeResult::Failed;
}
