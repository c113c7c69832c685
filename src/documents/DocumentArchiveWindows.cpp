/*
 * Builds the three archive windows that quotes and invoices share. Each constructor hands its
 * caption and design to its base window. It then resolves, once, the archive file of the given
 * kind from the year archive, keeps it in m_archivePath and returns it from archivePath(). The
 * search window also gets the ten document criteria, built around the kind's number caption.
 */
#include "documents/DocumentArchiveWindows.h"

// Returns field-name and caption pairs in a fixed order. Only the first caption comes from the
// caller; the other nine are the same for every call.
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

// ---------------------------------------------------------------------------------------------

TDocumentSearchWindow::TDocumentSearchWindow(QWidget *owner, DocumentKind kind, const YearArchive &archive,
                                             const QString &caption, const ListDesign &design,
                                             const QString &numberCaption)
    : TSearchWindow(owner, caption, design, DocumentSearchCriteria(numberCaption)), m_archivePath(archive.pathOf(kind))
{
}

// ---------------------------------------------------------------------------------------------

TDocumentListWindow::TDocumentListWindow(QWidget *owner, DocumentKind kind, const YearArchive &archive,
                                         const QString &caption, const ListDesign &design)
    : TListWindow(owner, caption, design), m_archivePath(archive.pathOf(kind))
{
}

void TDocumentListWindow::FormShow()
{
    // The base window's own show step runs first, so the list is filled only after that setup.
    TListWindow::FormShow();
    fillList();
    // The search box gets the focus after the list is filled, so the user can type there at once.
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------

TDocumentExportWindow::TDocumentExportWindow(QWidget *owner, DocumentKind kind, const YearArchive &archive,
                                             const ExportDesign &design, const GuideTopic &guide)
    : TExportWindow(owner, design, guide), m_archivePath(archive.pathOf(kind))
{
}
