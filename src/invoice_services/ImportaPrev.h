#pragma once
// The import of a quote into the pro-forma invoice on screen: the year step, then the search
// of that year's quote archive with the ten criteria, and the double-click that hands the
// picked quote where the invoice editor that opened it says: it copies it in with
// ImportQuoteIntoEditor. Nothing is written to a file: the invoice takes the quote's data
// when the user saves it.
#include "common/Controls.h"
#include "archive_windows/ListWindow.h"

class TDocumentEditor;

class TfrmImportaPrev : public TSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmImportaPrev(QWidget *owner);

    QString archivePath() const override;
    // Shown on the year step with the current year.
    void FormShow() override;
    // "Apri": a four-digit year opens the criteria page over that year's quote archive;
    // anything else warns with YearDigitsWarning and keeps the year step.
    void btnApriClick();
    void btnCloseClick() { closeForm(); }

    QFrame *panAnno = nullptr;
    QLabel *lblTitolo = nullptr, *lblInfo01 = nullptr, *lblInfo02 = nullptr, *lblInfoAnno = nullptr;
    TEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr, *btnClose = nullptr, *btnNoCerca = nullptr;
    QLabel *lblFile = nullptr; // the quote archive of the year opened
};

// Copies a quote record into the invoice editor's controls: exactly the fields of
// QuoteImportFields, each set as a loaded record sets it; nothing else of the editor changes,
// the company block's edited mark included (a block typed into before the import is written on
// closing, with the imported payment, bank, IBAN and VAT rate).
void ImportQuoteIntoEditor(TDocumentEditor *invoiceEditor, const Record &quote);
