/*
 * Gives the customer and supplier search, re-contact and export windows their shared behaviour.
 * Each stores the archive file name and resolves it in the program folder. The searches take their
 * criteria from two fixed lists, and the re-contact window fills its list each time it is shown.
 */
#include "registries/RegistryWindows.h"

#include "common/FieldTable.h"
#include "common/data/ListLines.h"
#include "common/data/ProgramFolder.h"

// Built once on the first call as a function-local static, so every customer search shares one
// list and the reference stays valid for the whole run.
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

// Six control names recur from the customer list. txtComuneRes keeps its name but shows the
// supplier card's caption, Città.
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

// ---------------------------------------------------------------------------------------------

TRegistrySearchWindow::TRegistrySearchWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                                             const std::vector<SearchCriterion> &criteria, const QString &fileName)
    : TSearchWindow(owner, caption, design, criteria), m_fileName(fileName)
{
}

// The folder text and the file name are joined as they are, with no separator added.
QString TRegistrySearchWindow::archivePath() const { return ProgramFolder() + m_fileName; }

// Both registries word the count alike through RegistryCountText.
QString TRegistrySearchWindow::countText(int lines) const { return RegistryCountText(lines); }

// ---------------------------------------------------------------------------------------------

TRecontactWindow::TRecontactWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                                   const QString &fileName)
    : TListWindow(owner, caption, design), m_fileName(fileName)
{
}

QString TRecontactWindow::archivePath() const { return ProgramFolder() + m_fileName; }

// The list is filled each time the window is shown rather than when it is built, after the base
// class's showing has run.
void TRecontactWindow::FormShow()
{
    TListWindow::FormShow();
    fillList();
    // Focus goes to the find box last, once the list holds its lines.
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------

TRegistryExportWindow::TRegistryExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide,
                                             const QString &fileName)
    : TExportWindow(owner, design, guide), m_fileName(fileName)
{
}

// Same lookup as the other two windows: program folder followed by the archive file name.
QString TRegistryExportWindow::archivePath() const { return ProgramFolder() + m_fileName; }
