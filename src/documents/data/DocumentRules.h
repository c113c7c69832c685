#pragma once
// The small rules of the document editors' fields and commands, free of any window.
#include <QString>
#include <optional>

// The number "Nuovo" proposes: the whole number in "Inizio" (blank counts as 1) plus the
// documents already in the archive, followed by "/" and the year when the trimmed year flag is
// exactly "Sì". Nothing when "Inizio" is not a whole number of zero or more.
std::optional<QString> NextDocumentNumber(const QString &inizio, const QString &annoSolare, int count,
                                          const QString &currentYear);
// Shown by "Nuovo" when "Inizio" is not a whole number of zero or more (a settings file edited by
// hand); the form stays as it was.
inline const QString NumberingStartError = QStringLiteral(
    "Attenzione: l'inizio della numerazione impostato in \"Numerazione\" non è un numero intero valido.\r\n\r\n"
    "Indicare il numero da cui iniziare con il comando Numerazione, poi premere di nuovo Nuovo.");

// The exit rule of a price edit: blank becomes empty, a number becomes its text rounded to
// four decimals with at least two, anything else "0,00".
QString PriceExitText(const QString &text);
