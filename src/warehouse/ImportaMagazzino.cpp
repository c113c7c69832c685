/*
 * Extends the product search window into an import dialog: a strip under the list shows the
 * clicked product's code, description and stock, and two buttons import it into a row of the
 * opening editor. A row change reads the product record by its number, fills the detail labels and
 * puts the record number in the hidden lblPosizione. handRowTo must be called before an import can
 * do anything, because importProduct closes the dialog without importing while no valid row or
 * handler is held. ImportProduct does the work, and its outcome decides whether the dialog stays
 * open with a warning or closes, and only an Imported outcome reaches the editor's handler.
 */
#include "warehouse/ImportaMagazzino.h"

#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "common/Dialogs.h"
#include "common/FieldTable.h"
#include "common/FormKit.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/Messages.h"
#include "common/data/Text.h"
#include "warehouse/ProductWindows.h"

#include <QMouseEvent>

namespace {

constexpr int Width = 862, Height = 680;
const QString CaptionText = QStringLiteral("color: #00008B; font-family: Verdana; font-size: 9pt;");
const QString DetailText = QStringLiteral("font-family: Verdana; font-size: 11pt; font-weight: bold; background: white; "
                                          "border: 1px solid #A0A0A0; padding-left: 4px;");

// Puts a caption at y 468 and, below it at y 488, a bold white label 26 pixels high with the given
// x and width, so the three details share one row. The label starts empty and is filled by
// showDetails.
QLabel *Detail(QWidget *parent, const char *name, int x, int w, const QString &caption)
{
    MakeCaption(parent, x, 468, w, caption, CaptionText);
    QLabel *l = MakeLabel(parent, name, x, 488, w, 26, QString());
    l->setStyleSheet(DetailText);
    return l;
}

} // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner)
    : TSearchWindow(owner, QStringLiteral(" Importa articoli da magazzino"), ProductImportList(), ProductSearchCriteria())
{
    setObjectName(QStringLiteral("frmImportaMagazzino"));
    // Both pages grow downwards to make room for the product's details and the two imports.
    setFixedSize(Width, Height);
    // Both panels take the whole enlarged window, and the wait notice and the start page's buttons
    // move below the import row at y 554.
    panAvvio->setGeometry(0, 0, Width, Height);
    panContainer->setGeometry(0, 0, Width, Height);
    lblAttendere->move(30, 600);
    btnAnnulla->move(620, 630);
    btnCerca->move(731, 630);

    lstRecords->setGeometry(30, 114, 801, 290);
    lblRigo03->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
    lblRigo03->move(30, 410);
    lblTrovate->move(30, 434);
    // Code spans 30 to 280, description 296 to 696 and stock 712 to 831. Each starts 16 pixels
    // after the previous one ends, and the stock ends where the list does (30 + 801).
    lblCodice = Detail(panContainer, "lblCodice", 30, 250, QStringLiteral("Codice articolo:"));
    lblDescrizione = Detail(panContainer, "lblDescrizione", 296, 400, QStringLiteral("Descrizione:"));
    lblGiacenza = Detail(panContainer, "lblGiacenza", 712, 119, QStringLiteral("Giacenza attuale:"));
    // The cost starts as "0", so the label holds a number before any product is clicked.
    // showDetails overwrites it.
    lblCosto = MakeHiddenLabel(panContainer, "lblCosto", QStringLiteral("0"));
    lblPosizione = MakeHiddenLabel(panContainer, "lblPosizione");

    MakeCaption(panContainer, 30, 532, 200, QStringLiteral("Quantità da scaricare:"), CaptionText);
    txtQuant = MakeFramedEdit(panContainer, "txtQuant", 30, 554, 140, 30, 6);
    txtQuant->setStyleSheet(QStringLiteral("font-family: Verdana; font-size: 12pt; font-weight: bold;"));
    txtQuant->setText(QStringLiteral("0"));
    btnAggiorna = MakeButton(panContainer, "btnAggiorna", 200, 554, 300, 30, QStringLiteral("Importa articolo e aggiorna giacenza"));
    btnNonAggiornare = MakeButton(panContainer, "btnNonAggiornare", 516, 554, 315, 30,
                                  QStringLiteral("Importa articolo senza aggiornare giacenza"));
    // Chiudi and Stampa take the same places given above to Annulla and Cerca.
    btnChiudi->move(620, 630);
    btnStampa->move(731, 630);

    // Enter in the quantity box moves on to btnAggiorna, and the box uses the DecimalComma key
    // filter.
    WireEnterKeyChain({{txtQuant, btnAggiorna, KeyFilter::DecimalComma}});
    SetNumberLeavingRule(txtQuant, ImportQuantityExitText);

    setTabOrder(lstRecords, txtQuant);
    setTabOrder(txtQuant, btnAggiorna);
    setTabOrder(btnAggiorna, btnNonAggiornare);
    setTabOrder(btnNonAggiornare, btnChiudi);

    // Any change of current row loads the details, and a double-click reaches the same method
    // through eventFilter.
    connect(lstRecords, &TRecordList::currentRowChanged, this, [this] { lstRecordsClick(); });
    connect(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
    connect(btnNonAggiornare, &QPushButton::clicked, this, [this] { btnNonAggiornareClick(); });
}

QString TfrmImportaMagazzino::archivePath() const { return ProductArchivePath(); }

void TfrmImportaMagazzino::showDetails(const ProductDetails &details)
{
    lblCodice->setText(details.codice);
    lblDescrizione->setText(details.descrizione);
    lblGiacenza->setText(details.giacenza);
    lblCosto->setText(details.costo);
}

void TfrmImportaMagazzino::lstRecordsClick()
{
    // A row with no record number (0 or less), or a record that cannot be read, leaves every label
    // and lblPosizione as the last successful click set them.
    const int number = ListLineLookup(entries(), lstRecords->currentRow());
    Record product(ProductLayout());
    if (number <= 0 || !ReadArchiveRecord(archivePath(), number, product))
        return;
    showDetails(ProductDetailsOf(product));
    lblPosizione->setText(QString::number(number));
}

bool TfrmImportaMagazzino::eventFilter(QObject *watched, QEvent *event)
{
    // The double-click is consumed (true is returned), so TSearchWindow::eventFilter never
    // receives it. A double-click on empty space selects nothing and loads nothing.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex under = lstRecords->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (under.isValid()) {
            lstRecords->setCurrentIndex(under);
            lstRecordsClick();
        }
        return true; // only the import buttons and "Chiudi" close the dialog
    }
    return TSearchWindow::eventFilter(watched, event);
}

void TfrmImportaMagazzino::btnAggiornaClick() { importProduct(true); }

void TfrmImportaMagazzino::btnNonAggiornareClick() { importProduct(false); }

void TfrmImportaMagazzino::importProduct(bool takeFromStock)
{
    // The record number comes from the list's selected row, not from lblPosizione. A current row
    // that is not selected gives 0 and therefore the warning.
    const int row = lstRecords->currentRow();
    const int number = lstRecords->isRowSelected(row) ? lstRecords->recordAt(row) : 0;
    if (number <= 0) {
        NoticeDialog(NoticeKind::Warning, ImportNoSelectionWarning);
        return;
    }
    // Without a row to fill nothing is imported: the stock is taken only for a row that will
    // be filled.
    if (m_row < 1 || m_row > DocumentRowCount || !m_onRow) {
        closeForm();
        return;
    }
    // takeFromStock is true from btnAggiorna and false from btnNonAggiornare. The quantity is
    // passed as typed, and ImportProduct decides whether it is a number.
    const ImportResult result = ImportProduct(archivePath(), number, lstRecords->lineText(row), takeFromStock, txtQuant->text());
    // Only AboveStock and NotStorable return and keep the dialog open. Every other outcome reaches
    // closeForm: ArchiveFailure after its message, and NoProduct or NotANumber silently.
    switch (result.outcome) {
    case ImportOutcome::AboveStock:
        NoticeDialog(NoticeKind::Warning, ImportAboveStockWarning);
        return; // the dialog stays with its list, selection and quantity
    case ImportOutcome::NotStorable:
        NoticeDialog(NoticeKind::Warning, result.warning);
        return; // the same: nothing was written
    case ImportOutcome::Imported:
        showDetails(result.details);
        // The editor receives the same row number it handed in through handRowTo, together with
        // the row ImportProduct built.
        m_onRow(m_row, result.row);
        break;
    case ImportOutcome::ArchiveFailure:
        PlainMessage(ArchiveFailureText(result.damaged, result.failure));
        break;
    case ImportOutcome::NoProduct:
    case ImportOutcome::NotANumber:
        break; // nothing imported
    }
    closeForm();
}

void TfrmImportaMagazzino::setQuantity(const QString &quantity)
{
    // A blank or whitespace-only quantity leaves the box's current text, which is "0" unless it
    // was already changed.
    if (!Trim(quantity).isEmpty())
        SetControlText(txtQuant, Trim(quantity));
}

void TfrmImportaMagazzino::handRowTo(int row, RowHandler handler)
{
    // A later call replaces both the row and the handler.
    m_row = row;
    m_onRow = std::move(handler);
}
