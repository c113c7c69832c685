/*
 * Implements the document search, list and export windows shared by quotes and invoices. Each
 * window keeps a pointer to its editor and asks it for the archive path on every call, by trimming
 * the editor's lblFile text. This way the windows follow whichever archive the editor shows. Picks
 * go back to the editor through its ShowDocumentRecord, together with the record number.
 */
#include "quote_services/DocumentArchiveWindows.h"

#include "common/Text.h"

// The field names must match the design's search fields in this order; only the first caption
// comes from the caller.
std::vector<SearchCriterion> DocumentSearchCriteria(const QString &numberCaption)
{
    return {
        {"txtNumFatt", numberCaption},
        {"txtData", QStringLiteral("Data emissione (gg/mm/aaaa):")},
        {"txtCliente", QStringLiteral("Cliente:")},
        {"txtViaCliente", QStringLiteral("Via e numero civico:")},
        {"txtCittaCliente", QStringLiteral("Città:")},
        {"txtPagamento", QStringLiteral("Pagamento:")},
        {"txtIvaCliente", QStringLiteral("Partita IVA:")},
        {"txtCodFiscCliente", QStringLiteral("Codice fiscale:")},
        {"txtRiferimenti", QStringLiteral("Riferimenti:")},
        {"txtNote", QStringLiteral("Note:")},
    };
}

namespace {
// Dereferences the editor on every call, so the editor must stay valid for as long as the window
// lives.
QString EditorArchive(const TDocumentEditor *editor) { return Trim(editor->lblFile->text()); }
} // namespace

// ---------------------------------------------------------------------------------------------

TDocumentSearchWindow::TDocumentSearchWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                                             const QString &numberCaption, const QString &callerKey,
                                             TDocumentEditor *editor)
    : TSearchWindow(owner, caption, design, DocumentSearchCriteria(numberCaption)), m_callerKey(callerKey),
      m_editor(editor)
{
}

QString TDocumentSearchWindow::archivePath() const { return EditorArchive(m_editor); }

// Only the label side is trimmed: spaces around the written key still match, while m_callerKey is
// compared exactly as given.
bool TDocumentSearchWindow::picks() const { return Trim(lblMemory->text()) == m_callerKey; }

void TDocumentSearchWindow::pickRecord(const Record &record, int number) { m_editor->ShowDocumentRecord(record, number); }

// ---------------------------------------------------------------------------------------------

TDocumentListWindow::TDocumentListWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                                         TDocumentEditor *editor)
    : TListWindow(owner, caption, design), m_editor(editor)
{
}

QString TDocumentListWindow::archivePath() const { return EditorArchive(m_editor); }

// The base FormShow runs first, and the list is filled again on every show.
void TDocumentListWindow::FormShow()
{
    TListWindow::FormShow();
    fillList();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TDocumentListWindow::pickRecord(const Record &record, int number) { m_editor->ShowDocumentRecord(record, number); }

// ---------------------------------------------------------------------------------------------

TDocumentExportWindow::TDocumentExportWindow(QWidget *owner, const ExportDesign &design, const GuideTopic &guide,
                                             TDocumentEditor *editor)
    : TExportWindow(owner, design, guide), m_editor(editor)
{
}

QString TDocumentExportWindow::archivePath() const { return EditorArchive(m_editor); }
