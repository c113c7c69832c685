#pragma once
// The settings file "Numerazione.ini": the numbering of quotes and of pro-forma invoices and
// the issuing company's block that both document editors share.
#include <QString>
#include <QStringList>
#include <array>

QString SettingsFilePath();

inline const QString QuoteNumberingSection = QStringLiteral("Numerazione Preventivi");
inline const QString InvoiceNumberingSection = QStringLiteral("Numerazione Fatture");
inline const QString CompanySection = QStringLiteral("Ditta Emittente");
inline const QString StartKey = QStringLiteral("Inizio");
inline const QString YearFlagKey = QStringLiteral("Indicazione Anno Solare");

// The thirteen keys of the company block, in the order they are read and written:
// txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta,
// txtCodFiscDitta, txtLibero01, txtLibero02, txtPagamento, txtBanca, txtIban, txtPercIva.
// The first nine are the company's own; the last four the payment terms and the VAT rate.
const QStringList &CompanyKeys();
inline constexpr int CompanyKeyCount = 13;
inline constexpr int CompanyIdentityKeyCount = 9;

// The company block's thirteen values, in the order of CompanyKeys().
using CompanyBlock = std::array<QString, CompanyKeyCount>;

// The start number as the numbering dialogs leave it: blank or not a number gives "1",
// otherwise the whole number without leading zeros (007 gives 7).
QString NormalizeStartText(const QString &text);
