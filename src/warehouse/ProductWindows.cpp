/*
 * Gives the warehouse windows their shared product file path, the program folder joined with
 * ProductFileName, and the ten product search criteria, each a control name with its caption.
 */
#include "warehouse/ProductWindows.h"

#include "common/data/CardRecords.h"
#include "common/data/ProgramFolder.h"

QString ProductArchivePath() { return ProgramFolder() + ProductFileName; }

const std::vector<SearchCriterion> &ProductSearchCriteria()
{
    // Built once on first call, so every caller receives the same vector in the same order.
    static const std::vector<SearchCriterion> criteria{
        {"txtCodice", QStringLiteral("Codice articolo:")},
        {"txtTipologia", QStringLiteral("Tipologia:")},
        {"txtMarca", QStringLiteral("Marca:")},
        {"txtModello", QStringLiteral("Modello:")},
        {"txtDescrizione", QStringLiteral("Descrizione:")},
        {"txtAccessori", QStringLiteral("Accessori:")},
        {"txtFornitore", QStringLiteral("Fornitore:")},
        {"txtDocumento", QStringLiteral("Estremi documento di acquisto:")},
        {"txtCollocazione", QStringLiteral("Collocazione in magazzino:")},
        {"txtNote", QStringLiteral("Note:")},
    };
    return criteria;
}
