#include "documents/data/DocumentSave.h"

#include "common/data/Messages.h"
#include "common/data/Numbers.h"
#include "common/data/Text.h"

#include <QDate>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

DocumentSaveOutcome RefusedSave(const QString &message, SaveField field = SaveField::None, int row = 0)
{
    DocumentSaveOutcome out;
    out.message = message;
    out.field = field;
    out.row = row;
    return out;
}

QString MissingNumberWarning(DocumentKind kind)
{
    return kind == DocumentKind::Quote
               ? QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.")
               : QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
}

QString MissingDateWarning(DocumentKind kind)
{
    return kind == DocumentKind::Quote
               ? QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.")
               : QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
}

// The totals could not be computed: the value that stopped them, named as the user reads it.
DocumentSaveOutcome UncomputedTotalsRefusal(const TotalsResult &r)
{
    QString what;
    SaveField field = SaveField::None;
    int row = 0;
    switch (r.failField) {
    case TotalsField::Quant:
        what = QStringLiteral("la quantità della riga %1").arg(r.failRow);
        field = SaveField::Quant;
        row = r.failRow;
        break;
    case TotalsField::Prezzo:
        what = QStringLiteral("il prezzo della riga %1").arg(r.failRow);
        field = SaveField::Prezzo;
        row = r.failRow;
        break;
    case TotalsField::Sconto:
        what = QStringLiteral("lo sconto della riga %1").arg(r.failRow);
        field = SaveField::Sconto;
        row = r.failRow;
        break;
    case TotalsField::PercIva:
        what = QStringLiteral("l'aliquota IVA");
        field = SaveField::PercIva;
        break;
    case TotalsField::None:
        what = QStringLiteral("uno dei valori del documento");
        break;
    }
    // A row field outside the rows has nowhere to go; the first row is the nearest.
    if (field != SaveField::None && field != SaveField::PercIva)
        row = std::clamp(row, 1, TotalsRowCount);
    return RefusedSave(QStringLiteral("Attenzione: non è stato possibile calcolare i totali perché %1 non contiene un numero valido.\n\r\n\r"
                                      "Correggere il valore indicato: la scheda non è stata salvata.")
                           .arg(what),
                       field, row);
}

// A number the user gives (the quantity, price and discount of each row, then the VAT rate)
// whose stored text would lose a digit of its whole part, its sign or its exponent; nothing when
// all fit. A text that is no number was not read by the totals (a discount of a row without
// quantity and price) and is stored as it is.
std::optional<DocumentSaveOutcome> OversizeNumberRefusal(const TotalsResult &r)
{
    const RecordLayout &layout = DocumentLayout();
    const auto refused = [](const QString &text, int capacity) {
        return ReadsAsNumberOrBlank(text) && !StoredNumberKeepsWhole(text, capacity);
    };
    struct RowNumber
    {
        const std::array<QString, TotalsRowCount> *texts;
        const char *stem;
        const char *caption; // as the editor names the row's box
        SaveField field;
    };
    const RowNumber rowNumbers[] = {
        {&r.quant, "Quant", "Quantità", SaveField::Quant},
        {&r.prezzo, "Prezzo", "Prezzo", SaveField::Prezzo},
        {&r.sconto, "PercSconto", "% Sconto", SaveField::Sconto},
    };
    for (int i = 0; i < TotalsRowCount; ++i)
        for (const RowNumber &n : rowNumbers) {
            const QString &text = (*n.texts)[std::size_t(i)];
            const int capacity = layout.field(RowFieldName(QString::fromLatin1(n.stem), i + 1)).capacity;
            if (refused(text, capacity))
                return RefusedSave(OversizeNumberWarning(QStringLiteral("%1 (riga %2)").arg(QString::fromUtf8(n.caption)).arg(i + 1),
                                                         Trim(text), capacity),
                                   n.field, i + 1);
        }
    const int rateCapacity = layout.field(QStringLiteral("PercIva")).capacity;
    if (refused(r.percIva, rateCapacity))
        return RefusedSave(OversizeNumberWarning(QStringLiteral("IVA"), Trim(r.percIva), rateCapacity), SaveField::PercIva);
    return std::nullopt;
}

// A row amount or a total whose stored text would lose digits; nothing when all fit.
std::optional<DocumentSaveOutcome> OversizeAmountRefusal(const TotalsResult &r, const QString &grandTotalCaption)
{
    const int capacity = DocumentLayout().field(QStringLiteral("Importo01")).capacity;
    for (int i = 0; i < TotalsRowCount; ++i)
        if (!StoredNumberKeepsWhole(r.importo[std::size_t(i)], capacity))
            return RefusedSave(QStringLiteral("Attenzione: l'importo della riga %1 è troppo grande per essere salvato in archivio.\n\r\n\r"
                                              "Verificare quantità, prezzo e sconto: la scheda non è stata salvata.")
                                   .arg(i + 1),
                               SaveField::Prezzo, i + 1);
    const std::pair<const QString *, QString> totals[] = {
        {&r.totImponibile, QStringLiteral("Tot. imponibile")},
        {&r.totImposta, QStringLiteral("Tot. imposta")},
        {&r.totIva, QStringLiteral("Tot. IVA inclusa")},
        {&r.totEsente, QStringLiteral("Tot. esente")},
        {&r.totFattura, Trim(grandTotalCaption).remove(QLatin1Char(':'))},
    };
    for (const auto &[text, name] : totals)
        if (!StoredNumberKeepsWhole(*text, capacity))
            return RefusedSave(QStringLiteral("Attenzione: il totale \"%1\" è troppo grande per essere salvato in archivio.\n\r\n\r"
                                              "Verificare le righe del documento: la scheda non è stata salvata.")
                                   .arg(name));
    return std::nullopt;
}

} // namespace

DocumentSaveOutcome CheckDocumentSave(DocumentKind kind, const DocumentSaveInput &input)
{
    if (Trim(input.cliente).isEmpty())
        return RefusedSave(
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente."),
            SaveField::Cliente);
    if (Trim(input.numero).isEmpty())
        return RefusedSave(MissingNumberWarning(kind), SaveField::Numero);
    if (Trim(input.data).isEmpty())
        return RefusedSave(MissingDateWarning(kind), SaveField::Data);
    QDate date;
    if (!TryStrToDate(input.data, date))
        return RefusedSave(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                                          "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno."),
                           SaveField::Data);
    if (!input.totals.ok)
        return UncomputedTotalsRefusal(input.totals);
    if (std::optional<DocumentSaveOutcome> refused = OversizeNumberRefusal(input.totals))
        return *refused;
    if (std::optional<DocumentSaveOutcome> refused = OversizeAmountRefusal(input.totals, input.grandTotalCaption))
        return *refused;
    DocumentSaveOutcome out;
    out.accepted = true;
    // A short form such as 1/3/21 is kept as the ten-character date of that day.
    out.data = DateToStr(date);
    return out;
}
