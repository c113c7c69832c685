#pragma once
// Numbering of a new pro-forma invoice: the start number of the settings file plus the
// invoices already in the year's archive, with "/" and the current year when asked.
#include <QDate>
#include <QString>

inline const QString InvoiceNumberingSection = QStringLiteral("Numerazione Fatture");

// The two keys of the section as "Nuovo" copies them into lblInizio and lblSolare.
struct NumberingKeys
{
    QString inizio; // "Inizio", "1" when blank
    QString solare; // "Indicazione Anno Solare", as read
};

// Reads the section from the settings file; a missing file or key reads as empty.
NumberingKeys ReadNumberingKeys(const QString &iniPath, const QString &section);

// The number proposed for the next document: the whole number in inizio plus recordCount,
// followed by "/" and the year of today when the trimmed flag is exactly "Sì".
// Throws ConvertError when inizio is not a whole number.
QString ProposedDocumentNumber(const QString &inizio, int recordCount, const QString &solare, const QDate &today);
