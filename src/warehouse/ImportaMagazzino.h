#pragma once
// The import of a product into an item row of the quote or invoice editor: the ten criteria
// over "Magazzino.pro", the import lines, a click that shows the product's code, description and
// stock, and the two imports, with and without taking the quantity from the product's stock.
// The editor that opens the dialog hands it the row to fill, the row's quantity and where the
// imported row goes. A dialog given no row imports nothing: the stock is lowered only for a row
// that is then filled.
#include "archive_windows/ListWindow.h"
#include "warehouse/data/ProductImport.h"

#include <functional>

class TfrmImportaMagazzino : public TSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *owner);
    QString archivePath() const override;

    // Given by the opening editor: the row to fill (1..30) and where an imported row goes, with
    // that row's number.
    using RowHandler = std::function<void(int row, const ImportedRow &imported)>;
    void handRowTo(int row, RowHandler handler);
    // Given by the opening editor: the row's quantity, trimmed into the quantity box; a blank one
    // leaves the box's "0".
    void setQuantity(const QString &quantity);

    // A line clicked (or selected): its product's details; a failure to read it changes nothing.
    void lstRecordsClick();
    // "Importa articolo e aggiorna giacenza": the quantity taken from the stock of the product
    // picked, then its code, description and price into the row, and the dialog closes. Without
    // a selection, with a quantity above the stock, or with a new stock or value the product's
    // record cannot keep, a warning and the dialog stays.
    void btnAggiornaClick();
    // "Importa articolo senza aggiornare giacenza": the row filled, the product file only read.
    void btnNonAggiornareClick();

    QLabel *lblCodice = nullptr, *lblDescrizione = nullptr, *lblGiacenza = nullptr;
    QLabel *lblCosto = nullptr;     // hidden, "0" at first
    QLabel *lblPosizione = nullptr; // hidden: the record number of the product clicked
    TEdit *txtQuant = nullptr;
    QPushButton *btnAggiorna = nullptr, *btnNonAggiornare = nullptr;

protected:
    // No double-click pick (the dialog is handed no pick): a line is picked by the import
    // buttons. A double-click on a line does what a click does: the dialog stays open with its
    // details.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void importProduct(bool takeFromStock);
    void showDetails(const ProductDetails &details);

    int m_row = 0;
    RowHandler m_onRow;
};
