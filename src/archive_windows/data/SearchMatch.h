#pragma once
// The ten-criteria search of the search windows (customers, suppliers, products, quotes,
// invoices and the quote import). Each criterion is matched against one stored field.
//
// A criterion counts when it is not blank after trimming. A counted criterion is matched as
// typed, not trimmed: it must occur in its field as a contiguous piece, letters A-Z equal to
// a-z and every other character (accented letters included) exactly. A record is listed when
// every counted criterion occurs; a blank criterion neither counts nor matches, so with no
// criterion filled every record is listed.
#include "common/data/Record.h"
#include "common/data/RecordScan.h"

#include <QString>
#include <QStringList>
#include <vector>

// The fields the ten criteria are matched against, in the windows' order.
const QStringList &CustomerSearchFields(); // Cognome Ditta PartitaIva CodFisc ComuneRes TelCel Conducente CodiceDest Questioni Note
const QStringList &SupplierSearchFields(); // Ditta Titolare PartitaIva CodFisc IndirizzoRes ComuneRes Articoli Offerte Questioni Note
const QStringList &ProductSearchFields();  // Codice Tipologia Marca Modello Descrizione Accessori Fornitore Documento Collocazione Note
const QStringList &DocumentSearchFields(); // NumFatt Data Cliente ViaCliente CittaCliente Pagamento IvaCliente CodFiscCliente Riferimenti Note

class SearchCriteria
{
public:
    // texts[i] is the criterion typed for fields[i]; missing texts count as blank.
    SearchCriteria(const RecordLayout &layout, const QStringList &fields, const QStringList &texts);

    // The number of counted criteria (the hidden count label of the windows).
    int filledCount() const { return m_filled; }
    // Whether a record is listed.
    bool matches(const RecordView &record) const;
    bool matches(const Record &record) const { return matches(RecordView(record)); }

private:
    struct Criterion
    {
        FieldSlot field;
        StoredTextFinder finder; // the text as typed
    };
    std::vector<Criterion> m_criteria; // the counted ones
    int m_filled = 0;
};
