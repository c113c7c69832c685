/*
 * Reads the numbering section of the settings file and turns its start value, the archive's record
 * count and the year flag into the number proposed for a new invoice.
 */
#include "invoice_editor/InvoiceNumbering.h"

#include "common/Ini.h"
#include "common/Numbers.h"
#include "common/Text.h"

NumberingKeys ReadNumberingKeys(const QString &iniPath, const QString &section)
{
    const IniFile ini(iniPath);
    NumberingKeys keys;
    keys.inizio = ini.readString(section, QStringLiteral("Inizio"), QString());
    keys.solare = ini.readString(section, QStringLiteral("Indicazione Anno Solare"), QString());
    // A blank or whitespace-only start becomes "1". The flag is kept untrimmed here and is trimmed
    // only when compared.
    if (Trim(keys.inizio).isEmpty())
        keys.inizio = QStringLiteral("1");
    return keys;
}

QString ProposedDocumentNumber(const QString &inizio, int recordCount, const QString &solare, const QDate &today)
{
    // 64-bit sum: a start near the top of the integer range must not wrap round.
    const qint64 number = qint64(StrToInt(inizio)) + recordCount;
    QString text = QString::number(number);
    // Example: start "5", 3 records and flag " Sì " give "8/" followed by the current year padded
    // to four digits. Any other flag text gives just "8".
    if (Trim(solare) == QStringLiteral("Sì"))
        text += QLatin1Char('/') + QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
    return text;
}
