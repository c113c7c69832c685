/*
 * Runs the yearly revenue chart window as two panels on one menu form. On the year panel the user
 * types a year, and Apri reads that year's invoice archive into twelve monthly grand-total sums.
 * These sums are copied into hidden labels and handed to the chart, and then the chart panel
 * replaces the year panel. The chart panel switches the chart between bars and pie and prints it:
 * first a confirmation, then a copy count, then the printer dialog. If the archive cannot be read,
 * the year panel stays; unreadable totals are only counted, and the count is reported after the
 * chart is on screen.
 */
#include "invoice_services/Statistiche.h"

#include "common/Dialogs.h"
#include "common/data/DocumentRecord.h"
#include "common/FormKit.h"
#include "common/data/RecordFile.h"
#include "common/data/Numbers.h"
#include "common/data/Text.h"
#include "invoice_services/RevenueChart.h"
#include "report/ReportOutput.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/data/Pictures.h"

#include <QPrinter>

// The single long-lived instance, which menus elsewhere show and hide; it is null until it is
// created.
TfrmStatistiche *frmStatistiche = nullptr;

namespace {
// Both panels fill the whole form, and the help, exit and bottom-row controls are placed from
// these sizes, so changing them moves those controls too.
constexpr int kPanelWidth = 995;
constexpr int kPanelHeight = 692;

// Each panel covers the same full area, so only the panel that is shown is seen; the code keeps
// exactly one of the two visible.
QWidget *MakePanel(QWidget *parent, const char *name)
{
    auto *p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    return p;
}

// A label with its own font that wraps long text inside the given box instead of cutting it.
QLabel *MakeText(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text, const QFont &font)
{
    QLabel *l = MakeLabel(parent, name, x, y, w, h, text);
    l->setFont(font);
    l->setWordWrap(true);
    return l;
}
} // namespace

TfrmStatistiche::TfrmStatistiche(QWidget *parent)
    : TMenuForm(QStringLiteral(" Velmora - Statistiche fatturato"), kPanelWidth, kPanelHeight, parent)
{
    setObjectName(QStringLiteral("frmStatistiche"));
    const QFont plain(QStringLiteral("Arial"), 11);
    const QFont bold(QStringLiteral("Arial"), 11, QFont::Bold);

    // The year panel.
    panAvvio = MakePanel(panel(), "panAvvio");
    QLabel *imgFattura = MakeLabel(panAvvio, "imgFattura", 60, 60, 160, 160, QString());
    imgFattura->setPixmap(IconDrawing(IconPicture::Chart, 160));
    QLabel *heading = MakeText(panAvvio, "lblIntestazione", 260, 70, 680, 44, QStringLiteral("Statistiche fatturato"),
                               QFont(QStringLiteral("Arial"), 24, QFont::Bold));
    heading->setStyleSheet(QStringLiteral("color: #1B3F8B;"));
    lblApri = MakeText(panAvvio, "lblApri", 260, 130, 680, 30, QStringLiteral("Indicare l'anno solare e premere Apri."),
                       QFont(QStringLiteral("Arial"), 14));
    txtAnno = MakeEdit(panAvvio, "txtAnno", 260, 180, 200, 64, 4);
    txtAnno->setFont(QFont(QStringLiteral("Verdana"), 28, QFont::Bold));
    txtAnno->setAlignment(Qt::AlignCenter);
    btnApri = MakeButton(panAvvio, "btnApri", 480, 180, 160, 64, QStringLiteral("Apri"));
    btnApri->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    imgGuida = MakePictureButton(panAvvio, "imgGuida", kPanelWidth - 140, kPanelHeight - 80, 52, 52,
                                 QStringLiteral("Guida all'utilizzo del software"), [this] { imgGuidaClick(); });
    imgGuida->setPixmap(IconDrawing(IconPicture::Guida, 52));
    imgEsci = MakePictureButton(panAvvio, "imgEsci", kPanelWidth - 76, kPanelHeight - 80, 52, 52,
                                QStringLiteral("Torna al menu principale"), [this] { FormClose(); });
    imgEsci->setPixmap(IconDrawing(IconPicture::Esci, 52));
    lblFile = MakeHiddenLabel(panAvvio, "lblFile");
    // These object names are indexed in step with memMesi, so index 0 is January and index 11 is
    // December; each hidden label starts at "0" until a chart is opened.
    static const char *const months[12] = {"memGennaio", "memFebbraio", "memMarzo",     "memAprile",  "memMaggio",   "memGiugno",
                                           "memLuglio",  "memAgosto",   "memSettembre", "memOttobre", "memNovembre", "memDicembre"};
    for (std::size_t i = 0; i < memMesi.size(); ++i)
        memMesi[i] = MakeHiddenLabel(panAvvio, months[i], QStringLiteral("0"));

    // The year field only takes digits, and Enter moves focus to Apri; Apri's own click handler is
    // connected separately just below.
    WireEnterKeyChain({{txtAnno, btnApri, KeyFilter::Digits}}, Qt::OtherFocusReason); // Enter moves to "Apri" without pressing it
    connect(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });

    // The chart panel.
    panContainer = MakePanel(panel(), "panContainer");
    lblTitolo = MakeText(panContainer, "lblTitolo", 20, 14, 880, 30, QString(), QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    lblTitolo->setStyleSheet(QStringLiteral("color: #1B3F8B;"));
    lblRigo04 = MakeText(panContainer, "lblRigo04", 20, 48, 880, 22,
                         QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun "
                                        "mese dell'anno in base alle fatture proforma emesse."),
                         QFont(QStringLiteral("Arial"), 9));
    lblRigo05 = MakeText(panContainer, "lblRigo05", 20, 70, 880, 22,
                         QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per "
                                        "mandarlo in stampa."),
                         QFont(QStringLiteral("Arial"), 9));
    // This help button on the chart panel opens the same guide as the year panel's help picture.
    cmdGuida = MakePictureButton(panContainer, "cmdGuida", kPanelWidth - 68, 20, 44, 44, QString(), [this] { imgGuidaClick(); });
    cmdGuida->setPixmap(IconDrawing(IconPicture::Guida, 44));
    ChartStats = new TRevenueChart(panContainer);
    // The chart keeps a 14-pixel margin on each side: 995 - 28 = 967 pixels wide, and it starts
    // below the two description lines.
    ChartStats->setGeometry(14, 100, kPanelWidth - 28, 500);
    btnTorta = MakeButton(panContainer, "btnTorta", 14, 612, 230, 36, QStringLiteral("Visualizza grafico a torta"));
    btnBarre = MakeButton(panContainer, "btnBarre", 254, 612, 230, 36, QStringLiteral("Visualizza grafico a barre"));
    btnStampa = MakeButton(panContainer, "btnStampa", 494, 612, 180, 36, QStringLiteral("Stampa grafico"));
    btnEsci = MakeButton(panContainer, "btnEsci", kPanelWidth - 134, 612, 120, 36, QStringLiteral("Esci"));
    for (QPushButton *b : {btnTorta, btnBarre, btnStampa, btnEsci})
        b->setFont(bold);
    panInfo = MakeStatusLine(panContainer, "panInfo", 14, 656, kPanelWidth - 28, 26, QStringLiteral("Grafico statistico incassi mensili."),
                             plain);

    SetStatusHints(panInfo,
                   {{btnBarre, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali.")},
                    {btnTorta, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale.")},
                    {btnStampa, QStringLiteral("Stampa il grafico corrente.")},
                    {btnEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
                    {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")}});
    // The chart view gets its mouse moves on its viewport, so the viewport is listed together with
    // the form and the panel; moving over any of them clears the hint.
    ClearHintsOnMouseMove(panInfo, {this, panContainer, ChartStats->viewport()});

    connect(btnBarre, &QPushButton::clicked, this, [this] { btnBarreClick(); });
    connect(btnTorta, &QPushButton::clicked, this, [this] { btnTortaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnEsci, &QPushButton::clicked, this, [this] { FormClose(); });
    // The form starts on the year panel, and FormShow enforces the same state on every later
    // showing.
    panContainer->hide();
}

// Every showing starts on the year panel with the current year; the chart's kind, its title
// and the months' values stay as the last chart left them.
void TfrmStatistiche::FormShow()
{
    txtAnno->setText(CurrentYearText());
    // With no points left, the chart is empty until Apri loads a year again.
    ChartStats->clearPoints();
    panContainer->hide();
    panAvvio->show();
    txtAnno->setFocus();
}

void TfrmStatistiche::FormClose() { ShowClosingTarget(); }

// The order matters: the year is checked first, then the path and title are set, then the archive
// is read; the panels swap only after a successful read.
void TfrmStatistiche::btnApriClick()
{
    const std::optional<QString> year = AcceptedYear(txtAnno->text());
    if (!year) {
        NoticeDialog(NoticeKind::Warning, YearDigitsWarning);
        txtAnno->setFocus();
        return;
    }
    // The archive path is kept in a hidden label and read back trimmed for the read just below.
    lblFile->setText(YearArchivePath(*year, DocumentKind::Invoice));
    lblTitolo->setText(RevenueChartTitle(*year));
    // An invoice whose grand total is not a number is left out and counted in a notice; an
    // archive that cannot be read is reported, and the year panel stays.
    std::array<RevenueMonth, 12> months;
    int leftOut = 0;
    try {
        // leftOut receives the number of invoices whose grand total could not be read as a number.
        months = RevenueChartMonths(Trim(lblFile->text()), *year, &leftOut);
    } catch (const ArchiveError &e) {
        NoticeDialog(NoticeKind::Warning, ArchiveFailureText(e));
        return;
    }
    // The hidden labels take the rounded values that the chart shows, not the raw sums.
    for (std::size_t i = 0; i < months.size(); ++i)
        memMesi[i]->setText(FloatToStr(months[i].value));
    ChartStats->setPoints(months);
    ChartStats->show();
    panAvvio->hide();
    panContainer->show();
    // The notice comes after the panel switch, so it appears over the chart that has just been
    // drawn.
    if (leftOut > 0)
        NoticeDialog(NoticeKind::Warning, RevenueChartLeftOutNotice(leftOut));
}

void TfrmStatistiche::btnBarreClick() { ChartStats->setKind(RevenueChartKind::Bars); }

void TfrmStatistiche::btnTortaClick() { ChartStats->setKind(RevenueChartKind::Pie); }

void TfrmStatistiche::btnStampaClick()
{
    // Printing needs a yes to the question, then a copy count, then the printer dialog; backing
    // out of any step prints nothing.
    if (!QuestionDialog(RevenueChartPrintQuestion))
        return;
    // The input box starts at one copy.
    QString answer = QStringLiteral("1");
    if (!InputBox(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), answer))
        return;
    // A blank or non-numeric answer counts as one copy, and a number too large for an int gives no
    // value; for example, "2147483648" is rejected.
    const std::optional<int> copies = ChartCopiesAnswer(answer);
    if (!copies) {
        NoticeDialog(NoticeKind::Warning, QStringLiteral("Attenzione: il numero di copie indicato è troppo grande."));
        return;
    }
    // An answer of "0" is accepted but ends the print without any dialog.
    if (*copies == 0)
        return; // nothing to print
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Statistiche incassi mensili"));
    // The count is preset so the printer dialog shows it, and the user may change it there.
    printer.setCopyCount(*copies);
    if (!PrintDialog(&printer))
        return;
    // The chart is printed once per copy the dialog holds, so the printer makes one copy of each.
    const int printed = printer.copyCount();
    printer.setCopyCount(1);
    // The chart is wider than it is tall, so the page is turned to landscape before painting.
    printer.setPageOrientation(QPageLayout::Landscape);
    // Any failure while painting is reported with this text instead of escaping from the click
    // handler.
    OutputOrReportFailure(QStringLiteral("la stampa del grafico non è riuscita."), [&] {
        PaintCopiesOnPrinter(printer, printed, [this](QPainter &p, const QRectF &page) { ChartStats->paintChart(p, page); });
    });
}

void TfrmStatistiche::imgGuidaClick() { ShowGuide(this, GuideStatistiche()); }
