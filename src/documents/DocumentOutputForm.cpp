/*
 * Serves as the shared base for one document's print, preview or PDF window. The constructor
 * builds the kind's page template once, lays out a white panel, two hidden logo labels and the two
 * buttons, and wires the buttons, with the action button going through the virtual btnStampaClick.
 * FormShow reloads the logo. A subclass calls explain to word the panel and, from btnStampaClick,
 * runs one of printPage, previewPage or exportPage. Each of these refills the template from the
 * copied document and the current logo, then outputs. Success closes the window, and failure
 * reports the reason and leaves it open.
 */
#include "documents/DocumentOutputForm.h"

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "common/data/Messages.h"
#include "archive_windows/data/PdfWriter.h"
#include "report/ReportOutput.h"
#include "shared_dialogs/data/LogoFile.h"
#include "shared_dialogs/data/Pictures.h"
#include "shared_dialogs/data/Links.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The template is built here only once, and each action overwrites its texts. m_logo starts as the
// built-in picture, so a fill before the first FormShow still has a logo.
TDocumentOutputForm::TDocumentOutputForm(QWidget *owner, const DocumentPageKind &page, const DocumentPageData &document,
                                         const OutputWindowLayout &layout)
    : TDialogForm(owner, layout.caption, layout.width, layout.height), m_page(page), m_document(document),
      m_report(page.build()), m_logo(DefaultLogoImage())
{
    SetSteelBlueBackground(this);

    shpSfondo = new QFrame(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    // The panel keeps an 18-pixel margin on each side, so a window 500 wide gets a panel 464 wide.
    shpSfondo->setGeometry(18, 18, layout.width - 36, layout.panelHeight);
    shpSfondo->setStyleSheet(QStringLiteral("QFrame#shpSfondo { background: white; border: 1px solid #9AAFC4; }"));

    // imgTemp keeps the built-in picture for good, while imgLogo is replaced on each showing.
    imgTemp = MakeHiddenLabel(this, "imgTemp");
    imgTemp->setPixmap(QPixmap::fromImage(m_logo));
    imgLogo = MakeHiddenLabel(this, "imgLogo");
    imgLogo->setPixmap(QPixmap::fromImage(m_logo));

    btnAnnulla = MakeButton(this, "btnAnnulla", 18, layout.buttonTop, layout.annullaWidth, 28, QStringLiteral("Annulla"));
    btnStampa = MakeButton(this, "btnStampa", layout.actionLeft, layout.buttonTop, layout.actionWidth, 28,
                           layout.actionText);
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFont(QFont(QStringLiteral("Verdana"), 9));
        b->setCursor(Qt::PointingHandCursor);
    }
    setTabOrder(btnAnnulla, btnStampa);
    // Both buttons go through lambdas, so btnStampaClick resolves to the subclass's override at
    // click time.
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

void TDocumentOutputForm::FormShow()
{
    // Read once per showing; a missing or unreadable "Logo.bmp" gives the built-in picture.
    m_logo = LoadLogoOrDefault();
    // This keeps the hidden label in step with m_logo, which fillPage prints.
    imgLogo->setPixmap(QPixmap::fromImage(m_logo));
}

void TDocumentOutputForm::explain(Action action, const QColor &bar)
{
    struct Explanation
    {
        const char *heading, *sentence, *instruction;
    };
    // The array is indexed by int(Action), so its entries must stay in the enum's order Print,
    // Preview, Pdf, and a new action needs a text at its matching position.
    static const Explanation explanations[] = {
        {"Stampa documento",
         "Questa operazione provvederà a stampare su carta il documento con i dati immessi nei campi di testo.",
         "Premere il pulsante Stampa per dare avvio alla stampa su carta oppure premere Annulla per annullare "
         "l'operazione."},
        {"Anteprima di stampa",
         "Questa operazione consente di visualizzare in anteprima i dati che appariranno in stampa.",
         "Fare clic su Mostra anteprima per visualizzare il documento sullo schermo prima di eseguire la stampa su "
         "carta."},
        {"Esporta in PDF",
         "Questa operazione provvederà a esportare in formato PDF il documento con i dati immessi nei campi di testo.",
         "Premere il pulsante Crea PDF per esportare il documento in un file PDF oppure fare clic su Annulla se si "
         "desidera annullare l'operazione."},
    };
    const Explanation &e = explanations[int(action)];
    // The texts are decoded as UTF-8 because they contain accented letters such as "provvederà".
    const QString heading = QString::fromUtf8(e.heading), sentence = QString::fromUtf8(e.sentence),
                  instruction = QString::fromUtf8(e.instruction);
    // Every label is inset 14 pixels from each side of the panel. The hint fills the rest of the
    // height below 116 and leaves 10 at the bottom, so a panel 200 high gives a hint 74 high.
    const int w = shpSfondo->width();
    auto *title = MakeLabel(shpSfondo, "icoInf01", 14, 10, w - 28, 24, heading);
    title->setStyleSheet(QStringLiteral("font: bold 12pt 'Verdana'; color: #1F4E79;"));
    auto *text = MakeLabel(shpSfondo, "lblInfo01", 14, 38, w - 28, 58, sentence);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *line = new QFrame(shpSfondo);
    line->setObjectName(QStringLiteral("shpSepara"));
    line->setGeometry(14, 102, w - 28, 6);
    // The bar fades from the given colour at the left to white at the right.
    line->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 white);")
                            .arg(bar.name()));
    auto *hint = MakeLabel(shpSfondo, "icoInf02", 14, 116, w - 28, shpSfondo->height() - 126, instruction);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TDocumentOutputForm::fillPage() { m_page.fill(*m_report, m_document, m_logo); }

void TDocumentOutputForm::reportFailure(const QString &failure, const QString &why) { ReportOutputFailure(failure, why); }

// The fill runs inside AttemptOutput together with the output, so a failure while filling is
// caught and reported just like a failure while printing. The window closes only when both
// succeed.
void TDocumentOutputForm::outputAndClose(const QString &failure, const std::function<void()> &output)
{
    QString why;
    if (!AttemptOutput([&] {
            fillPage();
            output();
        }, &why)) {
        reportFailure(failure, why);
        return;
    }
    closeForm();
}

void TDocumentOutputForm::printPage(const QString &failure)
{
    outputAndClose(failure, [this] { PrintReport(*m_report); }); // a cancelled print dialog prints nothing
}

void TDocumentOutputForm::previewPage(const QString &failure)
{
    // The preview gets this window as its parent.
    outputAndClose(failure, [this] { ShowReportPreview(*m_report, this); });
}

// This does not use outputAndClose, because success here depends on ExportPdf's own result and not
// only on AttemptOutput. exported stays false if anything before ExportPdf fails, so both kinds of
// failure take the reporting branch with why filled in.
void TDocumentOutputForm::exportPage(const QString &path, const QString &title, const QString &failure)
{
    QString why;
    bool exported = false;
    AttemptOutput([&] {
        fillPage();
        // The writer takes the prepared report, so prepare must run after the fill and before
        // prepared() is read. The title also becomes the PDF subject.
        m_report->prepare();
        PdfExportSettings settings;
        settings.title = title;
        settings.subject = title;
        exported = ExportPdf(m_report->prepared(), path, settings, &why);
    }, &why);
    if (!exported) {
        reportFailure(failure, why + QStringLiteral("\n\nSe il file è aperto in un altro programma, chiuderlo e riprovare."));
        return;
    }
    // Answering No leaves the window open even though the file was written.
    if (!QuestionDialog(PdfDoneQuestionText()))
        return;
    // The path is quoted so that spaces in it reach the shell as one argument.
    ShellOpen(QuotedPath(path));
    closeForm();
}

QString PdfDoneQuestionText() { return PdfDoneQuestion; }

DocumentPageData ReadDocumentPageData(const FieldControls &table)
{
    // The lambda holds table by reference, which only works because it is used within this call.
    return DocumentPageDataFrom([&table](const QString &field) { return FieldText(table, field); });
}
