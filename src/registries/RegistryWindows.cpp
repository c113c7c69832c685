#include "registries/RegistryWindows.h"

#include "common/CardWindow.h"
#include "common/FieldTable.h"
#include "common/data/ListLines.h"
#include "common/data/ProgramFolder.h"
#include "quote_editor/DocumentEditor.h"
#include "shell/CallerWindows.h"

const std::vector<SearchCriterion> &CustomerSearchCriteria()
{
    static const std::vector<SearchCriterion> criteria{
        {"txtCognome", QStringLiteral("Cognome cliente:")},
        {"txtDitta", QStringLiteral("Denominazione Ditta:")},
        {"txtPartitaIva", QStringLiteral("Partita IVA:")},
        {"txtCodFisc", QStringLiteral("Codice fiscale:")},
        {"txtComuneRes", QStringLiteral("Comune di residenza:")},
        {"txtTelCel", QStringLiteral("Tel. cellulare:")},
        {"txtConducente", QStringLiteral("Prodotti e servizi di interesse:")},
        {"txtCodiceDest", QStringLiteral("Codice Destinatario:")},
        {"txtQuestioni", QStringLiteral("Questioni in sospeso:")},
        {"txtNote", QStringLiteral("Note:")},
    };
    return criteria;
}

const std::vector<SearchCriterion> &SupplierSearchCriteria()
{
    static const std::vector<SearchCriterion> criteria{
        {"txtDitta", QStringLiteral("Denominazione Ditta:")},
        {"txtTitolare", QStringLiteral("Titolare o responsabile:")},
        {"txtPartitaIva", QStringLiteral("Partita IVA:")},
        {"txtCodFisc", QStringLiteral("Codice fiscale:")},
        {"txtIndirizzoRes", QStringLiteral("Via / Piazza e numero civico:")},
        {"txtComuneRes", QStringLiteral("Città:")},
        {"txtArticoli", QStringLiteral("Articoli forniti:")},
        {"txtOfferte", QStringLiteral("Offerte e sconti:")},
        {"txtQuestioni", QStringLiteral("Questioni in sospeso:")},
        {"txtNote", QStringLiteral("Note:")},
    };
    return criteria;
}

namespace {

// Texts into the card window's controls, found by the field names of its record.
void FillCallerCardFields(const CallerKey &key, const FieldTexts &texts)
{
    TCardWindow *card = CallerCard(key);
    if (!card)
        return;
    for (const auto &[field, text] : texts)
        if (QWidget *control = card->fieldControl(field))
            SetControlText(control, text);
}

} // namespace

void ApplyRegistryPick(RegistryPick pick, const CallerKey &key, const Record &record, int number)
{
    switch (pick) {
    case RegistryPick::Card:
        ShowOnCallerCard(key, record, number);
        break;
    case RegistryPick::CustomerBlock:
        if (TDocumentEditor *editor = CallerEditor(key))
            editor->FillCustomerBlock(DocumentCustomerOf(record));
        break;
    case RegistryPick::ProductSupplier:
        FillCallerCardFields(key, ProductSupplierOf(record));
        break;
    case RegistryPick::Nothing:
        break;
    }
}

// ---------------------------------------------------------------------------------------------

TRegistrySearchWindow::TRegistrySearchWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                                             const std::vector<SearchCriterion> &criteria, const QString &fileName,
                                             RegistryPick (*route)(const CallerKey &))
    : TSearchWindow(owner, caption, design, criteria), m_fileName(fileName), m_route(route)
{
}

QString TRegistrySearchWindow::archivePath() const { return ProgramFolder() + m_fileName; }

QString TRegistrySearchWindow::countText(int lines) const { return RegistryCountText(lines); }

bool TRegistrySearchWindow::picks() const { return m_route(CallerKey::Parse(lblMemory->text())) != RegistryPick::Nothing; }

void TRegistrySearchWindow::pickRecord(const Record &record, int number)
{
    const CallerKey key = CallerKey::Parse(lblMemory->text());
    ApplyRegistryPick(m_route(key), key, record, number);
}

// ---------------------------------------------------------------------------------------------

TRecontactWindow::TRecontactWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                                   const QString &fileName, CallerWindow card)
    : TListWindow(owner, caption, design), m_fileName(fileName), m_card(card)
{
}

QString TRecontactWindow::archivePath() const { return ProgramFolder() + m_fileName; }

void TRecontactWindow::FormShow()
{
    TListWindow::FormShow();
    fillList();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TRecontactWindow::pickRecord(const Record &record, int number)
{
    ApplyRegistryPick(RegistryPick::Card, CallerKey{m_card, 0}, record, number);
}

// ---------------------------------------------------------------------------------------------

TRegistryExportWindow::TRegistryExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide,
                                             const QString &fileName)
    : TExportWindow(owner, design, guide), m_fileName(fileName)
{
}

QString TRegistryExportWindow::archivePath() const { return ProgramFolder() + m_fileName; }
