#pragma once
// What the print, preview and PDF windows of quotes and invoices share: the page template,
// the logo loaded when the window is shown, the explanation panel, the two buttons and the
// three actions with their failure messages.
#include "common/Forms.h"
#include "quote_services/data/DocumentPage.h"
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

class TDocumentOutputForm : public TDialogForm
{
    Q_OBJECT
public:
    // owner: the editor whose controls the page is filled from; page: the window's template.
    TDocumentOutputForm(QWidget *owner, const OutputWindowLayout &layout, std::unique_ptr<Report> page);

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

protected:
    // Fills the page from the editor's controls as they are now.
    virtual void fillPage() = 0;
    // The editor that opened the window (its owner), whose controls the page is filled from.
    const QWidget *editor() const { return m_editor; }

    // The panel's explanation of the window's action: a heading, a sentence, a coloured bar
    // and which button to press.
    enum class Action { Print, Preview, Pdf }; // in this order: they index the texts
    void explain(Action action, const QColor &bar);

    // The actions. Each fills the page afresh; a failure is reported as "Attenzione: " +
    // failure + the reason, and the window stays open.
    // Prints after the print dialog, then closes (also when the dialog was cancelled).
    void printPage(const QString &failure);
    // Shows the modal preview, then closes.
    void previewPage(const QString &failure);
    // Writes the PDF (a failure leaves any earlier file whole and no partial one), asks
    // whether to open it and, unless the answer is No, opens it and closes.
    void exportPage(const QString &path, const QString &title, const QString &failure);

private:
    // Fills the page and runs the output; closes after it, or reports its failure.
    void outputAndClose(const QString &failure, const std::function<void()> &output);
    static void reportFailure(const QString &failure, const QString &why);
    const QWidget *m_editor;
    std::unique_ptr<Report> m_report;
    QImage m_logo;
};

// The editor's texts read through its field table (edits, combo edits, labels); a field its
// table lacks, or a window without one, gives the empty text.
DocumentPageData ReadDocumentPageData(const QWidget *editor);

// The question asked after a successful export.
QString PdfDoneQuestionText();

// Creates an output window with the editor as owner, shows it modally and destroys it.
template <class Window> void RunOutputWindow(QWidget *editor)
{
    Window window(editor);
    ShowModal(&window);
}
