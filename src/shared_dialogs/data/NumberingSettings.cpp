/*
 * Names the numbering settings file and its company keys, and turns the start box's text into a
 * number string. NormalizeStartText replaces blank or unparsable text with "1". StartTextToWrite
 * accepts a result only when it is digits alone.
 */
#include "shared_dialogs/data/NumberingSettings.h"

#include "common/data/Numbers.h"
#include "common/data/ProgramFolder.h"
#include "common/data/Text.h"

QString SettingsFilePath() { return ProgramFolder() + QStringLiteral("Numerazione.ini"); }

const QStringList &CompanyKeys()
{
    static const QStringList keys = {
        QStringLiteral("Nome"),           QStringLiteral("Indirizzo"),      QStringLiteral("CAP"),
        QStringLiteral("Comune"),         QStringLiteral("Provincia"),      QStringLiteral("Partita IVA"),
        QStringLiteral("Codice Fiscale"), QStringLiteral("Campo Libero 1"), QStringLiteral("Campo Libero 2"),
        QStringLiteral("Pagamento"),      QStringLiteral("Banca Appoggio"), QStringLiteral("Iban"),
        QStringLiteral("Aliquota Iva"),
    };
    return keys;
}

QString NormalizeStartText(const QString &text)
{
    if (Trim(text).isEmpty())
        return QStringLiteral("1");
    double value = 0;
    if (!TryStrToFloat(text, value))
        return QStringLiteral("1");
    // The value is rounded to zero decimals and printed again: "007" gives "7".
    return FloatToStr(RoundDecimals(value, 0));
}

std::optional<QString> StartTextToWrite(const QString &boxText)
{
    const QString start = Trim(NormalizeStartText(boxText));
    // The digits-only check catches results that parse as numbers but are not plain digits, such
    // as "-5" or an exponent form.
    if (start.isEmpty() || !IsDigitsOnly(start))
        return std::nullopt;
    return start;
}
