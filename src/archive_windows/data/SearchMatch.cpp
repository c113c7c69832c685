/*
 * Supplies the ten search fields of each search window and turns the texts typed into criteria.
 * The constructor keeps only the criteria that are not blank, resolving each field name to its
 * slot once. matches() then looks for every kept finder in the stored bytes of its field, and
 * stops at the first one that is missing.
 */
#include "archive_windows/data/SearchMatch.h"

#include "common/data/ListLines.h"
#include "common/data/Text.h"

const QStringList &CustomerSearchFields()
{
    static const QStringList f{"Cognome",   "Ditta",      "PartitaIva", "CodFisc",   "ComuneRes",
                               "TelCel",    "Conducente", "CodiceDest", "Questioni", "Note"};
    return f;
}

const QStringList &SupplierSearchFields()
{
    static const QStringList f{"Ditta",    "Titolare", "PartitaIva", "CodFisc",   "IndirizzoRes",
                               "ComuneRes", "Articoli", "Offerte",    "Questioni", "Note"};
    return f;
}

const QStringList &ProductSearchFields()
{
    static const QStringList f{"Codice",    "Tipologia", "Marca",     "Modello",      "Descrizione",
                               "Accessori", "Fornitore", "Documento", "Collocazione", "Note"};
    return f;
}

const QStringList &DocumentSearchFields()
{
    static const QStringList f{"NumFatt",   "Data",       "Cliente",        "ViaCliente",  "CittaCliente",
                               "Pagamento", "IvaCliente", "CodFiscCliente", "Riferimenti", "Note"};
    return f;
}

SearchCriteria::SearchCriteria(const RecordLayout &layout, const QStringList &fields, const QStringList &texts)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Texts beyond the last field are ignored, and a field with no text gets an empty one,
        // which is skipped as blank.
        const QString typed = i < texts.size() ? texts.at(i) : QString();
        // Trimming only decides whether the criterion is blank; the finder is built from the text
        // as typed, blanks included.
        if (Trim(typed).isEmpty())
            continue;
        ++m_filled;
        // The field name is resolved to a slot here once, so matching a record does no name
        // lookups.
        m_criteria.push_back(Criterion{SlotOf(layout, fields.at(i)), StoredTextFinder(typed)});
    }
}

bool SearchCriteria::matches(const RecordView &record) const
{
    // The field as stored, untrimmed.
    for (const Criterion &c : m_criteria)
        if (!c.finder.foundIn(record.stored(c.field)))
            return false;
    return true;
}
