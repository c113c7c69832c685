/*
 * Builds the number that "Nuovo" proposes from the numbering settings and the archive count, and
 * turns the text a price edit is left with into its stored form.
 */
#include "documents/data/DocumentRules.h"

#include "common/data/Numbers.h"
#include "common/data/Record.h"
#include "common/data/Text.h"

std::optional<QString> NextDocumentNumber(const QString &inizio, const QString &annoSolare, int count,
                                          const QString &currentYear)
{
    const QString start = Trim(inizio).isEmpty() ? QStringLiteral("1") : inizio;
    int first = 0;
    // A negative start (a settings file edited by hand) would number documents below zero.
    if (!TryStrToInt(start, first) || first < 0)
        return std::nullopt;
    // qint64 keeps the sum from wrapping. A start of 5 with 3 documents gives 8, and a start near
    // the int limit still adds exactly.
    QString number = QString::number(qint64(first) + qint64(count));
    if (IsSiFlag(annoSolare))
        number += QStringLiteral("/") + currentYear;
    return number;
}

QString PriceExitText(const QString &text)
{
    if (Trim(text).isEmpty())
        return QString();
    double v = 0;
    if (!TryStrToFloat(text, v))
        return QStringLiteral("0,00");
    return PadAmountText(FloatToStr(RoundDecimals(v, 4)));
}
