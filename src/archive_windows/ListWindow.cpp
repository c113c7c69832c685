/*
 * Builds the list windows' pages in code and runs their commands. The TListWindow constructor lays
 * out the results page (find box, record list, buttons) at fixed pixel places. fillList reads the
 * lines through ReadArchiveList and hands them to setEntries, which also refits a summary list's
 * font. A picking window catches double-clicks on the list's viewport, reads the record by the
 * number its line carries and passes it to the pick handler. makeSummaryPage reshapes the same
 * controls into a larger page and stores their design rectangles, which resizeEvent and setEntries
 * replay through fitSummaryPage; TSearchWindow puts a criteria page over the results page until a
 * complete search.
 */
#include "archive_windows/ListWindow.h"

#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/Messages.h"
#include "archive_windows/data/ListReport.h"
#include "report/ReportOutput.h"
#include "shared_dialogs/data/Pictures.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontInfo>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// The ordinary list page's size; a summary page has its own 1016 x 713 design, used in
// makeSummaryPage and fitSummaryPage.
constexpr int WindowWidth = 862, WindowHeight = 560;
constexpr int ListItemWidth = 1600;

const QString InstructionStyle = QStringLiteral("color: #00008B; font-family: Verdana; font-size: 9pt;");

// A frameless panel over the whole 862 x 560 window, with no caption, used as one page.
QFrame *Page(QWidget *parent, const char *name)
{
    return MakePanel(parent, name, 0, 0, WindowWidth, WindowHeight, QString());
}

QLabel *Instruction(QWidget *parent, const char *name, int y, const QString &text)
{
    QLabel *l = MakeLabel(parent, name, 30, y, 802, 20, text);
    l->setStyleSheet(InstructionStyle);
    return l;
}

// The list's font for lines drawn in room pixels: the design font when the longest line (its
// trailing blanks aside) fits in it, or when no size down to about 10 points makes it fit;
// otherwise the largest such size.
QFont FittedListFont(const QFont &design, const ListEntries &lines, int room)
{
    // A run of '0's as long as the longest trimmed line is measured, not the line itself; in a
    // fixed-width font every character is as wide as '0'.
    const QString sample(LongestTrimmedLine(lines), QLatin1Char('0'));
    if (QFontMetrics(design).horizontalAdvance(sample) <= room)
        return design;
    // The smallest size tried; below it the design font is kept even though the line overflows.
    constexpr int SmallestPixels = 13;
    // Steps down one pixel at a time from just below the design size: where the design font is 16
    // pixels, sizes 15, 14 and 13 are tried in that order.
    for (int pixels = QFontInfo(design).pixelSize() - 1; pixels >= SmallestPixels; --pixels) {
        QFont f = design;
        f.setPixelSize(pixels);
        if (QFontMetrics(f).horizontalAdvance(sample) <= room)
            return f;
    }
    // No size down to the smallest fits, so the full design size is kept rather than the smallest
    // one.
    return design;
}

QPushButton *Button(QWidget *parent, const char *name, int x, int y, const QString &text)
{
    QPushButton *b = MakeButton(parent, name, x, y, 100, 30, text);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The results page

TListWindow::TListWindow(QWidget *owner, const QString &caption, const ListDesign &design, ListPage page)
    : TDialogForm(owner, caption, WindowWidth, WindowHeight), m_design(design), m_page(page)
{
    panContainer = Page(this, "panContainer");
    lblRigo01 = Instruction(panContainer, "lblRigo01", 20, ListFindLine1);
    lblRigo02 = Instruction(panContainer, "lblRigo02", 42, ListFindLine2);

    txtTrova = MakeEdit(panContainer, "txtTrova", 30, 72, 690, 30);
    txtTrova->setStyleSheet(FieldFontStyle);
    btnTrova = Button(panContainer, "btnTrova", 731, 72, QStringLiteral("Trova"));
    // Only a picking page wires Enter in txtTrova to btnTrova; a summary page leaves the find
    // box's keys alone.
    if (page == ListPage::Picking)
        WireEnterKeyChain({{txtTrova, btnTrova}});

    lstRecords = new TRecordList(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setGeometry(30, 114, 801, 330);
    QFont courier(QStringLiteral("Courier New"), 12);
    // The monospace hint keeps any substitute for Courier New fixed-width, which the column lines
    // and FittedListFont depend on.
    courier.setStyleHint(QFont::Monospace);
    lstRecords->setFont(courier);
    lstRecords->setStyleSheet(QStringLiteral("QListView { color: black; }"));
    // Mouse events of a scroll area reach its viewport, not the list, so the filter goes there;
    // summary pages never install it, so their double-clicks pick nothing.
    if (page == ListPage::Picking)
        lstRecords->viewport()->installEventFilter(this);

    lblRigo03 = MakeLabel(panContainer, "lblRigo03", 30, 450, 802, 20, ListPickHint);
    lblRigo03->setStyleSheet(QStringLiteral("color: #DC143C; font-family: Verdana; font-size: 9pt;"));
    btnChiudi = Button(panContainer, "btnChiudi", 620, 510, QStringLiteral("Chiudi"));
    btnStampa = Button(panContainer, "btnStampa", 731, 510, QStringLiteral("Stampa"));
    // Tab runs find box, Trova, list, Chiudi, Stampa.
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnChiudi);
    setTabOrder(btnChiudi, btnStampa);

    connect(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TListWindow::FormShow()
{
    // The finder's memory of the last match is cleared, so the first Trova after showing starts
    // afresh.
    m_finder.reset();
    txtTrova->clear();
}

bool TListWindow::fillList(const QStringList &criteria)
{
    ArchiveList list = ReadArchiveList(m_design, archivePath(), criteria);
    // Stored before completeness is checked, so the counts describe what was actually read, even
    // when the read stopped part way.
    m_filledCriteria = list.filledCriteria;
    m_leftOut = list.leftOut;
    // The lines read before any failure are shown either way.
    setEntries(std::move(list.entries));
    if (!list.complete)
        PlainMessage(ArchiveFailureText(false, list.failure));
    return list.complete;
}

void TListWindow::setEntries(ListEntries entries)
{
    lstRecords->setEntries(std::move(entries), ListItemWidth);
    // Both bars always show, which also keeps the width fitSummaryPage subtracts for the vertical
    // bar constant.
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Refitted on every new set of lines, since the longest line may have changed; does nothing
    // outside a summary page.
    fitSummaryPage();
}

void TListWindow::btnTrovaClick()
{
    const ListFinder::Result r = m_finder.findNext(entries(), lstRecords->currentRow(), txtTrova->text());
    // An empty list gets the notice through the virtual tellEmptyList, which a window may replace;
    // otherwise the row ListFinder returns becomes current.
    if (r.outcome == ListFinder::Outcome::EmptyList) {
        tellEmptyList();
        return;
    }
    lstRecords->setCurrentRow(r.row);
}

void TListWindow::tellEmptyList() { PlainMessage(ListEmptyNotice); }

void TListWindow::btnStampaClick()
{
    // The report is built and printed inside OutputOrReportFailure, which is given the text to
    // show if printing fails.
    OutputOrReportFailure(QStringLiteral("la stampa dell'elenco non è riuscita."), [this] {
        std::unique_ptr<Report> report = MakeListReport();
        // Title and trailing lines come from virtual methods, so a window can change both without
        // changing how the list is printed.
        FillListReport(*report, printTitle(), lines(), printTrailingLines());
        PrintReport(*report); // a cancelled print dialog prints nothing
    });
}

void TListWindow::lstRecordsDblClick()
{
    // The record number is read from the current line's item, so the pick does not depend on the
    // line's text; a number of 0 or below skips the read.
    const int number = lstRecords->recordAt(lstRecords->currentRow());
    if (number > 0 && picks()) {
        // An empty record shaped by the design's layout, filled by ReadArchiveRecord.
        Record record(*m_design.layout);
        QString failure;
        if (ReadArchiveRecord(archivePath(), number, record, &failure))
            pickRecord(record, number);
        else
            PlainMessage(ArchiveFailureText(false, failure));
    }
    // The window closes in every case: after a pick, after a failed read, and with nothing picked.
    closeForm();
}

void TListWindow::done(int result)
{
    // Every close through done empties the list.
    lstRecords->clear();
    TDialogForm::done(result);
}

bool TListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The line under the pointer is the one picked (the first click selected it already).
        const QModelIndex under = lstRecords->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        // A double-click below the last line keeps the current row, so lstRecordsDblClick then
        // acts on whatever line was selected before.
        if (under.isValid())
            lstRecords->setCurrentRow(under.row());
        lstRecordsDblClick();
        // Returning true consumes the double-click, so the list view's own double-click handling
        // never runs as well.
        return true;
    }
    return TDialogForm::eventFilter(watched, event);
}

QLabel *MakeSummaryText(QWidget *parent, const char *name, QRect place, const QString &text, const QFont &font,
                        const QString &colour)
{
    QLabel *l = MakeLabel(parent, name, place.x(), place.y(), place.width(), place.height(), text);
    l->setFont(font);
    // With no colour given no style sheet is set, so the label keeps its palette's text colour.
    if (!colour.isEmpty())
        l->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return l;
}

TListWindow::SummaryPage TListWindow::makeSummaryPage(const QString &titleCaption, const QString &printCaption,
                                                      std::function<void()> guide)
{
    Q_ASSERT(m_page == ListPage::Summary);
    // Must match DesignWidth and DesignHeight in fitSummaryPage, which scale the page from these
    // numbers.
    constexpr int Width = 1016, Height = 713;
    // The ordinary title bar over a window the user can size, opened maximised; the close box
    // closes it as "Esci" does.
    setMinimumSize(Width, Height);
    // Any maximum size is lifted so the window can grow past its design size and be maximised.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(Width, Height);
    setWindowState(Qt::WindowMaximized);
    panContainer->setGeometry(0, 0, Width, Height);
    const QFont heading(QStringLiteral("Verdana"), 12, QFont::Bold);
    // Value-initialised, so every pointer starts null.
    SummaryPage page{};
    page.lblTipologia = MakeSummaryText(panContainer, "lblTipologia", {30, 14, 220, 28}, titleCaption, heading);
    page.titTipologia =
        MakeSummaryText(panContainer, "titTipologia", {250, 14, 736, 28}, QString(), heading, QStringLiteral("#1B3F8B"));
    lblRigo01->setGeometry(30, 50, 956, 20);
    lblRigo02->setGeometry(30, 72, 956, 20);
    txtTrova->setGeometry(30, 100, 840, 30);
    btnTrova->setGeometry(886, 100, 100, 30);
    lstRecords->setGeometry(30, 142, 956, 400);
    // The design font is saved before any fitting, so FittedListFont always starts from the full
    // size and not from a size shrunk by an earlier fit.
    m_listFont = lstRecords->font();
    // The pick hint is hidden, since lines on this page open nothing.
    lblRigo03->hide();
    page.panInfo = MakeSummaryText(panContainer, "panInfo", {30, 596, 760, 24}, QString(), QFont(QStringLiteral("Verdana"), 10),
                                   QStringLiteral("#008B8B"));
    page.imgGuida = MakePictureButton(panContainer, "imgGuida", 30, 640, 44, 44, QStringLiteral("Guida all'utilizzo del software"),
                                      std::move(guide));
    page.imgGuida->setPixmap(IconDrawing(IconPicture::Guida, 44));
    btnStampa->setText(printCaption);
    btnStampa->setGeometry(700, 648, 160, 34);
    // The existing Chiudi button is renamed and moved, so it keeps its connection to
    // btnChiudiClick and closes the window.
    page.btnEsci = btnChiudi;
    page.btnEsci->setObjectName(QStringLiteral("btnEsci"));
    page.btnEsci->setText(QStringLiteral("Esci"));
    page.btnEsci->setGeometry(876, 648, 110, 34);
    // Geometries are read after the setGeometry calls above, so each stored rectangle is the
    // control's place on the 1016-wide design.
    for (QWidget *grows : {static_cast<QWidget *>(page.titTipologia), static_cast<QWidget *>(lblRigo01),
                           static_cast<QWidget *>(lblRigo02), static_cast<QWidget *>(txtTrova), static_cast<QWidget *>(lstRecords)})
        m_summaryPlaces.push_back({grows, grows->geometry(), true});
    for (QWidget *moves : {static_cast<QWidget *>(btnTrova), static_cast<QWidget *>(btnStampa), static_cast<QWidget *>(page.btnEsci)})
        m_summaryPlaces.push_back({moves, moves->geometry(), false});
    fitSummaryPage();
    return page;
}

void TListWindow::centrePage(QWidget *page)
{
    // Remembered so every resize centres the page again.
    m_centredPages << page;
    CentreInWindow(page, this);
}

void TListWindow::resizeEvent(QResizeEvent *event)
{
    TDialogForm::resizeEvent(event);
    for (QWidget *page : std::as_const(m_centredPages))
        CentreInWindow(page, this);
    fitSummaryPage();
}

void TListWindow::fitSummaryPage()
{
    // Only a summary page has stored places; other list windows keep their fixed layout and font.
    if (m_summaryPlaces.empty())
        return;
    constexpr int DesignWidth = 1016, DesignHeight = 713;
    // Extra width beyond the design: a 1280-wide window gives grow 264, the list goes from 956 to
    // 1220 pixels and Esci moves from x 876 to 1140.
    const int grow = std::max(0, width() - DesignWidth);
    // The page keeps its 713 height and is centred vertically: an 800-high window puts its top at
    // (800 - 713) / 2 = 43.
    panContainer->setGeometry(0, std::max(0, (height() - DesignHeight) / 2), DesignWidth + grow, DesignHeight);
    for (const PagePlace &p : m_summaryPlaces)
        p.control->setGeometry(p.grows ? p.design.adjusted(0, 0, grow, 0) : p.design.translated(grow, 0));
    // The text room is the list's width less both frame sides, the always-shown vertical scroll
    // bar and 6 pixels more.
    const int room = lstRecords->width() - 2 * lstRecords->frameWidth() - lstRecords->verticalScrollBar()->sizeHint().width() - 6;
    lstRecords->setFont(FittedListFont(m_listFont, entries(), room));
}

void TListWindow::closeEvent(QCloseEvent *event)
{
    // While the summary is shown, the close box's event is refused and the window closes through
    // closeForm, the path Esci takes.
    if (m_page == ListPage::Summary && isVisible()) {
        event->ignore();
        closeForm();
        return;
    }
    TDialogForm::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The criteria page

TSearchWindow::TSearchWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                             const std::vector<SearchCriterion> &table)
    : TListWindow(owner, caption, design)
{
    // The results page stays hidden under the criteria page until a search completes.
    panContainer->hide();
    panAvvio = Page(this, "panAvvio");
    Instruction(panAvvio, "lblInfo01", 20, SearchLine1);
    Instruction(panAvvio, "lblInfo02", 42, SearchLine2);
    Instruction(panAvvio, "lblInfo03", 64, SearchLine3);

    // Two columns of five: caption above, edit below, the focus frame behind it.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The first five criteria go in the left column at x 30, the rest at x 446, 74 pixels
        // apart: criterion index 7 sits at x 446, y 248, its edit at y 270.
        const int x = i < 5 ? 30 : 446, y = 100 + int(i % 5) * 74;
        MakeCaption(panAvvio, x, y, 386, table[i].caption, InstructionStyle);
        TEdit *edit = MakeFramedEdit(panAvvio, table[i].name, x, y + 22, 386, 30, 0);
        edit->setStyleSheet(FieldFontStyle);
        // The edits keep the table's order, which criteriaTexts returns and the design's search
        // fields are matched in.
        criteria.push_back(edit);
    }
    WireEnterRing(QList<QWidget *>(criteria.begin(), criteria.end()));

    lblAttendere = MakeLabel(panAvvio, "lblAttendere", 30, 480, 560, 22, SearchWaitText);
    lblAttendere->setStyleSheet(QStringLiteral("color: #008B8B; font-family: Verdana; font-size: 12pt;"));
    lblAttendere->hide();
    btnAnnulla = Button(panAvvio, "btnAnnulla", 620, 510, QStringLiteral("Chiudi"));
    btnCerca = Button(panAvvio, "btnCerca", 731, 510, QStringLiteral("Cerca"));
    // A hidden label holding the number of filled criteria, 0 until the first search.
    lblConta = MakeHiddenLabel(panAvvio, "lblConta", QStringLiteral("0"));
    // The count line belongs to the results page, under the list.
    lblTrovate = MakeLabel(panContainer, "lblTrovate", 30, 474, 560, 22, ListCountText(0));
    lblTrovate->setStyleSheet(QStringLiteral("color: #008B8B; font-family: Verdana; font-size: 10pt;"));

    for (std::size_t i = 0; i + 1 < criteria.size(); ++i)
        setTabOrder(criteria[i], criteria[i + 1]);
    if (!criteria.empty())
        setTabOrder(criteria.back(), btnAnnulla);
    setTabOrder(btnAnnulla, btnCerca);

    // The filter sees btnCerca's press before its click, to show the wait text early.
    btnCerca->installEventFilter(this);
    connect(btnCerca, &QPushButton::clicked, this, [this] { btnCercaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TSearchWindow::FormShow()
{
    TListWindow::FormShow();
    // With no criteria the focus is left where the dialog puts it.
    if (!criteria.empty())
        criteria.front()->setFocus(Qt::OtherFocusReason);
}

QStringList TSearchWindow::criteriaTexts() const
{
    QStringList texts;
    for (const TEdit *e : criteria)
        texts << e->text();
    return texts;
}

void TSearchWindow::btnCercaClick()
{
    const bool complete = fillList(criteriaTexts());
    // Updated even when the search fails.
    lblConta->setText(QString::number(filledCriteria()));
    if (!complete)
        return; // the criteria page stays, the criteria keep their texts
    lblTrovate->setText(countText(lstRecords->count()));
    // The pages swap only after a complete search, and the find box starts empty with the focus.
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TSearchWindow::done(int result)
{
    // The wait text is hidden on every close, so it does not show if the window is opened again.
    lblAttendere->hide();
    TListWindow::done(result);
}

bool TSearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The wait text shows as the button goes down, before the search that follows the click.
    if (watched == btnCerca && event->type() == QEvent::MouseButtonPress) {
        lblAttendere->show();
        // repaint draws the text at once; the search runs inside the click handler, before the
        // event loop could paint it.
        lblAttendere->repaint();
    }
    return TListWindow::eventFilter(watched, event);
}
