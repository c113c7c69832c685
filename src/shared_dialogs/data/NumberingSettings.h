#pragma once
// The settings file "Numerazione.ini": the numbering of quotes and of pro-forma invoices and
// the issuing company's block that both document editors share.
#include <QString>
#include <QStringList>
#include <array>

#include <optional>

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

// What "Applica e chiudi" writes as the start: the box's text as leaving the box leaves it, when
// that is digits only ("00012" gives 12, a blank box 1); nothing for any other text, such as a
// value edited by hand into the file that is no whole number of digits ("1E99", "-5").
std::optional<QString> StartTextToWrite(const QString &boxText);
// Shown by "Applica e chiudi" when the start is not digits only; nothing is written.
inline const QString StartNotDigitsWarning = QStringLiteral(
    "Attenzione: il valore indicato in \"Inizia numerazione da:\" non è un numero intero.\r\n\r\n"
    "Indicare soltanto cifre: le impostazioni non sono state salvate.");
