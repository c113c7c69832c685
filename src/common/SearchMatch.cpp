/*
 * Matches records against typed search texts, one text per field, without decoding the records.
 * Each typed text is lowercased and encoded to Windows-1252 once. It is then searched for in the
 * stored field bytes with ASCII case folding. A record matches only when every filled criterion is
 * found. The four lists give the field names each archive searches.
 */
#include "common/SearchMatch.h"

#include "common/Cp1252.h"
#include "common/ListLines.h"
#include "common/StoredText.h"
#include "common/Text.h"

#include <cstring>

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

namespace {

// Only ASCII capitals fold, and bytes from 0x80 up are compared as they are. The key is already
// lowercased, so only the stored bytes need folding.
inline unsigned char FoldByte(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool ContainsBytesNoCase(StoredBytes hay, const QByteArray &key)
{
    const int m = int(key.size());
    // An empty key, or one longer than the field, never matches.
    if (m == 0 || m > hay.size)
        return false;
    const auto *h = reinterpret_cast<const unsigned char *>(hay.data);
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const unsigned char first = k[0];
    for (int i = 0; i + m <= hay.size; ++i) {
        if (FoldByte(h[i]) != first)
            continue;
        int j = 1;
        while (j < m && FoldByte(h[i + j]) == k[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace

SearchCriteria::SearchCriteria(const RecordLayout &layout, const QStringList &fields, const QStringList &texts)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString typed = i < texts.size() ? texts.at(i) : QString();
        // Blank texts add no criterion and are not counted in m_filled. A field with no typed text
        // counts as blank.
        if (Trim(typed).isEmpty())
            continue;
        ++m_filled;
        // A typed text the code page cannot hold marks the criterion impossible, so it fails every
        // record.
        Criterion c{layout.field(fields.at(i)), QByteArray(), !IsCp1252(typed)};
        c.key = ToCp1252(LowerCase(typed));
        m_criteria.push_back(c);
    }
}

bool SearchCriteria::matches(const char *record) const
{
    // With no criteria, every record matches.
    for (const Criterion &c : m_criteria)
        if (c.impossible || !ContainsBytesNoCase(FieldBytes(record, c.field), c.key))
            return false;
    return true;
}

bool CriterionMatches(const QString &typed, const QString &field)
{
    // A blank typed text matches nothing, unlike an empty SearchCriteria.
    return !Trim(typed).isEmpty() && ContainsTextNoCase(field, typed);
}
