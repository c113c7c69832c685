// The password cipher and the password store. Deciphering what was enciphered gives the text
// back; enciphering what was deciphered gives the hexadecimal digits back (upper-cased); a
// value with a pair that is not hexadecimal is refused whole. A store of any content either
// reads as a password or fails to read; a stored password logs in, can be stored again
// unchanged, and a password change either stores the new password (which then logs in, and
// the old one no longer does unless the two differ only by control characters, which no password
// box holds) or leaves the store byte for byte as it was.
//
// Input: read once as characters, once as hexadecimal digits and once as a password store
// followed by a new password.
#include "FuzzSupport.h"

#include "common/data/Numbers.h"
#include "common/data/ProgramFolder.h"
#include "common/data/Text.h"
#include "shell/data/Crypt.h"

#include <QFile>

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Characters 1 to 255, U+0080 to U+009F among them: the cipher takes each by its own code.
bool CipherCharacter(unsigned char b) { return b != 0; }

void CheckCharacters(const uint8_t *data, size_t size)
{
    QString plain;
    for (size_t i = 0; i < size; ++i)
        if (CipherCharacter(data[i]))
            plain += QChar(char16_t(data[i]));
    const QString hex = Encrypt(plain);
    const int counted = int(plain.size() % 256); // the length is counted in eight bits
    REQUIRE(hex.size() == 2 * counted, Shown(plain));
    for (QChar c : hex)
        REQUIRE((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')), hex);
    REQUIRE(Decrypt(hex) == plain.left(counted), Shown(plain) + QStringLiteral(" -> ") + hex + QStringLiteral(" -> ") + Shown(Decrypt(hex)));
}

bool IsHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

void CheckHexDigits(const uint8_t *data, size_t size)
{
    // Mostly hexadecimal digits; a byte from 0xF0 up stands for itself.
    static const char kDigits[] = "0123456789ABCDEFabcdef";
    QString hex;
    for (size_t i = 0; i < size; ++i)
        hex += data[i] >= 0xF0 ? QChar(char16_t(data[i])) : QChar(QLatin1Char(kDigits[data[i] % 22]));
    const int pairs = int(hex.size() / 2 % 256);
    const QString read = hex.left(2 * pairs);
    bool allHex = true;
    for (QChar c : read)
        allHex = allHex && IsHexDigit(c);
    QString plain;
    bool refused = false;
    try {
        plain = Decrypt(hex);
    } catch (const ConvertError &) {
        refused = true;
    }
    REQUIRE(refused == !allHex, hex);
    if (!refused)
        REQUIRE(Encrypt(plain) == UpperCase(read), hex + QStringLiteral(" -> ") + Shown(plain) + QStringLiteral(" -> ") + Encrypt(plain));
}

void CheckStore(const uint8_t *data, size_t size)
{
    static const bool folderSet = [] {
        SetProgramFolder(ScratchFolder());
        return true;
    }();
    (void)folderSet;
    FuzzedDataProvider in(data, size);
    const std::vector<char> raw = in.ConsumeBytes<char>(in.ConsumeIntegralInRange<std::size_t>(0, 1024));
    {
        QFile f(PasswordStorePath());
        REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(raw.data(), qint64(raw.size())) == qint64(raw.size()),
                PasswordStorePath());
    }
    QString stored;
    try {
        stored = ReadStoredPassword();
    } catch (const ConvertError &) {
        REQUIRE(CheckLogin(QStringLiteral("x")) == LoginResult::ReadError, QString());
        return;
    }
    REQUIRE(Trim(stored) == stored, Shown(stored));
    if (PasswordKey(stored) == stored && IsStorablePassword(stored)) {
        REQUIRE(CheckLogin(stored) == LoginResult::Correct, Shown(stored));
        WriteStoredPassword(stored);
        REQUIRE(ReadStoredPassword() == stored, Shown(stored));
    }
    const QString typed = ConsumeText(in, 300);
    const QString key = PasswordKey(typed);
    const QByteArray before = FileBytes(PasswordStorePath());
    const PasswordChangeResult result = ChangePassword(stored, typed, typed);
    if (PasswordKey(stored) != stored) { // a stored password no typing can give
        REQUIRE(result == PasswordChangeResult::OldWrong, Shown(stored));
        REQUIRE(FileBytes(PasswordStorePath()) == before, Shown(stored));
    } else if (IsStorablePassword(key)) {
        REQUIRE(result == PasswordChangeResult::Done, Shown(stored) + QStringLiteral(" to ") + Shown(typed));
        REQUIRE(ReadStoredPassword() == key, Shown(typed) + QStringLiteral(" reads ") + Shown(ReadStoredPassword()));
        REQUIRE(CheckLogin(typed) == LoginResult::Correct, Shown(typed));
        // Compared as a password box holds them: without control characters.
        if (PasswordKey(WithoutControlCharacters(stored)) != PasswordKey(WithoutControlCharacters(key)))
            REQUIRE(CheckLogin(stored) == LoginResult::Wrong, Shown(stored));
    } else {
        REQUIRE(result == PasswordChangeResult::Unstorable, Shown(typed));
        REQUIRE(FileBytes(PasswordStorePath()) == before, Shown(typed));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CheckCharacters(data, size);
    CheckHexDigits(data, size);
    CheckStore(data, size);
    return 0;
}
