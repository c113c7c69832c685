/*
 * Copies a chosen quote into the invoice editor on screen and provides the window that picks it.
 * The window shows a year page first, then the inherited search page over that year's quote
 * archive. Apri stores the archive path in a hidden label, and archivePath reads that label, so
 * the search always works on the archive last set by Apri.
 */
#include "invoice_services/ImportaPrev.h"

#include "common/data/DocumentRecord.h"
#include "common/FieldTable.h"
#include "common/FormKit.h"
#include "common/data/Messages.h"
#include "common/data/Text.h"
#include "invoice_services/data/QuoteImport.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentArchiveWindows.h"

void ImportQuoteIntoEditor(TDocumentEditor *invoiceEditor, const Record &quote)
{
    // CopyQuoteToInvoice fills a fresh record of the document layout from the quote. Only the
    // fields kept below are then loaded, so nothing else in that record reaches the editor.
    Record invoice(DocumentLayout());
    CopyQuoteToInvoice(quote, invoice);
    const QStringList &imported = QuoteImportFields();
    FieldControls controls;
    // Keeps only the editor's table entries whose field name is in the imported list. A listed
    // field with no control in the editor is simply skipped.
    for (const auto &entry : invoiceEditor->fieldTable())
        if (imported.contains(entry.first))
            controls.push_back(entry);
    // Loads only the filtered controls, so every other control of the editor keeps what the user
    // typed.
    LoadControls(invoice, controls);
}

// The search page, its list of quotes and its criteria labelled "Preventivo n." come from
// TSearchWindow. The year page built here covers the whole window on top of that page.
TfrmImportaPrev::TfrmImportaPrev(QWidget *owner)
    : TSearchWindow(owner, QStringLiteral(" Importa dati da preventivo"), QuoteImportList(),
                    DocumentSearchCriteria(QStringLiteral("Preventivo n.")))
{
    setObjectName(QStringLiteral("frmImportaPrev"));
    panAnno = new QFrame(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    panAnno->setGeometry(0, 0, 862, 560);
    lblTitolo = MakeLabel(panAnno, "lblTitolo", 30, 30, 802, 30, QStringLiteral("Importa dati da archivio annuale preventivi"));
    lblTitolo->setStyleSheet(QStringLiteral("color: #00008B; font-family: Verdana; font-size: 16pt; font-weight: bold;"));
    const QString info = QStringLiteral("color: #00008B; font-family: Verdana; font-size: 10pt;");
    lblInfo01 = MakeLabel(panAnno, "lblInfo01", 30, 80, 802, 22,
                          QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo."));
    lblInfo02 = MakeLabel(panAnno, "lblInfo02", 30, 106, 802, 22,
                          QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo."));
    lblInfoAnno = MakeLabel(panAnno, "lblInfoAnno", 30, 160, 802, 22, QStringLiteral("Indicare l'anno solare e premere Apri."));
    for (QLabel *l : {lblInfo01, lblInfo02, lblInfoAnno})
        l->setStyleSheet(info);
    txtAnno = MakeEdit(panAnno, "txtAnno", 30, 196, 160, 56, 4);
    txtAnno->setStyleSheet(QStringLiteral("font-family: Verdana; font-size: 28pt; font-weight: bold;"));
    btnApri = MakeButton(panAnno, "btnApri", 206, 208, 100, 32, QStringLiteral("Apri"));
    btnClose = MakeButton(panAnno, "btnClose", 620, 510, 100, 30, QStringLiteral("Chiudi"));
    btnNoCerca = MakeButton(panAnno, "btnNoCerca", 731, 510, 100, 30, QStringLiteral("Cerca"));
    btnNoCerca->setEnabled(false);
    // Holds the chosen archive path. It stays empty until Apri accepts a year.
    lblFile = MakeHiddenLabel(panAnno, "lblFile");
    // Enter in the year box moves on to Apri, and the box accepts digits only.
    WireEnterKeyChain({{txtAnno, btnApri, KeyFilter::Digits}});
    connect(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    // Hides the search's start page, so the window opens on the year page.
    panAvvio->hide();
}

// Before any year is accepted the label is empty, so this returns an empty path.
QString TfrmImportaPrev::archivePath() const { return Trim(lblFile->text()); }

void TfrmImportaPrev::FormShow()
{
    TSearchWindow::FormShow();
    // Each showing overwrites the year box with the current year, whatever was typed before.
    txtAnno->setText(CurrentYearText());
    // Selects the first record only when the list has one.
    if (lstRecords->count() > 0)
        lstRecords->setCurrentRow(0);
    txtAnno->setFocus(Qt::OtherFocusReason);
}

void TfrmImportaPrev::btnApriClick()
{
    // With no value the year page stays on screen and no archive is set.
    const std::optional<QString> year = AcceptedYear(txtAnno->text());
    if (!year) {
        NoticeDialog(NoticeKind::Warning, YearDigitsWarning);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The path is set before the search page appears, since archivePath reads this label.
    lblFile->setText(YearArchivePath(*year, DocumentKind::Quote));
    panAvvio->show();
    panContainer->hide();
    panAnno->hide();
    // The constructor's criteria list is not empty, so front is valid here.
    criteria.front()->setFocus(Qt::OtherFocusReason);
}
