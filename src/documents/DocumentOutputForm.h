#pragma once
// The print, preview and PDF windows of quotes and invoices: one output form for both kinds,
// given the kind's page (its template and its fill) and the document it prints, as the editor
// that opens it reads it from its controls. The form keeps the page template, the logo loaded
// when the window is shown, the explanation panel, the two buttons and the three actions with
// their failure messages.
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "documents/data/DocumentPage.h"
#include "report/data/Report.h"

#include <QImage>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

// Where the window's parts stand (pixels, client area).
struct OutputWindowLayout
{
    QString caption;
    int width = 0, height = 0;
    int panelHeight = 0; // the white panel at (18, 18), as wide as the window less 36
    int buttonTop = 0;
    int annullaWidth = 0; // "Annulla" at the left edge, 18 in
    int actionLeft = 0, actionWidth = 0;
    QString actionText;
};

// A kind's page: the template it builds and the fill that puts a document's texts and the logo
// into it (BuildQuotePage and FillQuotePage, BuildInvoicePage and InvoicePageFill).
struct DocumentPageKind
{
    std::unique_ptr<Report> (*build)();
    void (*fill)(Report &page, const DocumentPageData &data, const QImage &logo);
};

class TDocumentOutputForm : public TDialogForm
{
    Q_OBJECT
public:
    // owner: the editor that opens the window; document: its texts as they stood then.
    TDocumentOutputForm(QWidget *owner, const DocumentPageKind &page, const DocumentPageData &document,
                        const OutputWindowLayout &layout);

    void FormShow() override;
    void btnAnnullaClick() { closeForm(); }
    virtual void btnStampaClick() = 0;

    Report &repDocumento() { return *m_report; }
    // The picture printed in the logo box.
    const QImage &logo() const { return m_logo; }

    QFrame *shpSfondo = nullptr;
    QLabel *imgLogo = nullptr; // hidden: the logo of the page
    QLabel *imgTemp = nullptr; // hidden: the built-in logo
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;

    // The document the window prints.
    const DocumentPageData &document() const { return m_document; }

protected:
    // The panel's explanation of the window's action: a heading, a sentence, a coloured bar
    // and which button to press.
    enum class Action { Print, Preview, Pdf }; // in this order: they index the texts
    void explain(Action action, const QColor &bar);

    // The actions. Each fills the page afresh with the document; a failure is reported as "Attenzione: " +
    // failure + the reason, and the window stays open.
    // Prints after the print dialog, then closes (also when the dialog was cancelled).
    void printPage(const QString &failure);
    // Shows the modal preview, then closes.
    void previewPage(const QString &failure);
    // Writes the PDF (a failure leaves any earlier file whole and no partial one), asks
    // whether to open it and, unless the answer is No, opens it and closes.
    void exportPage(const QString &path, const QString &title, const QString &failure);

private:
    // The kind's fill from the document and the logo loaded when the window was shown.
    void fillPage();
    // Fills the page and runs the output; closes after it, or reports its failure.
    void outputAndClose(const QString &failure, const std::function<void()> &output);
    static void reportFailure(const QString &failure, const QString &why);
    const DocumentPageKind m_page;
    const DocumentPageData m_document;
    std::unique_ptr<Report> m_report;
    QImage m_logo;
};

// The texts of an editor's document read through its field table (edits, combo edits, labels),
// untrimmed; a field the table lacks gives the empty text.
DocumentPageData ReadDocumentPageData(const FieldControls &table);

// The question asked after a successful export.
QString PdfDoneQuestionText();

// Creates an output window with the editor as owner and the document it prints, shows it
// modally and destroys it.
template <class Window> void RunOutputWindow(QWidget *editor, const DocumentPageData &document)
{
    Window window(editor, document);
    ShowModal(&window);
}
