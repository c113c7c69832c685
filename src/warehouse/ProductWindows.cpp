#include "warehouse/ProductWindows.h"

#include "common/CardRecords.h"
#include "common/CardWindow.h"
#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "warehouse/Magazzino.h"

QString ProductArchivePath() { return ProgramFolder() + ProductFileName; }

const std::vector<SearchCriterion> &ProductSearchCriteria()
{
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

bool ShowRecordOnCard(QWidget *card, const Record &record, int number)
{
    auto *window = dynamic_cast<TCardWindow *>(card);
    if (!window) {
        NotYetAvailable();
        return false;
    }
    window->ShowCardRecord(record, number);
    return true;
}

bool ShowProductOnCard(const Record &product, int number) { return ShowRecordOnCard(frmMagazzino, product, number); }
