#include "documents/DocumentArchiveWindows.h"

#include "common/data/Text.h"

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

const TDocumentEditor *OpeningEditor(const QWidget *owner, DocumentKind kind)
{
    const auto *editor = qobject_cast<const TDocumentEditor *>(owner);
    return editor && editor->kind() == kind ? editor : nullptr;
}

QString EditorArchivePath(const TDocumentEditor *editor) { return editor ? Trim(editor->lblFile->text()) : QString(); }

// ---------------------------------------------------------------------------------------------

TDocumentSearchWindow::TDocumentSearchWindow(QWidget *owner, DocumentKind kind, const QString &caption,
                                             const ListDesign &design, const QString &numberCaption)
    : TSearchWindow(owner, caption, design, DocumentSearchCriteria(numberCaption)), m_kind(kind), m_editor(OpeningEditor(owner, kind))
{
}

QString TDocumentSearchWindow::archivePath() const { return EditorArchivePath(m_editor); }

bool TDocumentSearchWindow::picks() const { return CallerKey::Parse(lblMemory->text()) == CallerKey::Editor(m_kind); }

// ---------------------------------------------------------------------------------------------

TDocumentListWindow::TDocumentListWindow(QWidget *owner, DocumentKind kind, const QString &caption,
                                         const ListDesign &design)
    : TListWindow(owner, caption, design), m_editor(OpeningEditor(owner, kind))
{
}

QString TDocumentListWindow::archivePath() const { return EditorArchivePath(m_editor); }

void TDocumentListWindow::FormShow()
{
    TListWindow::FormShow();
    fillList();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------

TDocumentExportWindow::TDocumentExportWindow(QWidget *owner, DocumentKind kind, const ExportDesign &design,
                                             const GuideTopic &guide)
    : TExportWindow(owner, design, guide), m_editor(OpeningEditor(owner, kind))
{
}

QString TDocumentExportWindow::archivePath() const { return EditorArchivePath(m_editor); }
