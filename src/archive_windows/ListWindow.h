#pragma once
// The list windows: a list of one fixed-width line per record in "Courier New" 12, the find
// box "Trova", the printed list, and the pick of a line by double-click. A window is made of
// data: its ListDesign (which records, which line, sorted or not, the printed title), the
// archive it reads and what a pick does with the picked record.
//
// TListWindow is the results page alone (the flagged-record lists); TSearchWindow puts the
// page of the ten criteria before it (the search windows and the quote import).
//
// Every item of the list carries the number of the record it stands for, so a pick brings
// exactly that record, never another one with the same line. A failure to read the archive
// while filling shows ArchiveAccessError with its cause, and the list keeps the lines read
// before it.
#include "common/Controls.h"
#include "common/Forms.h"
#include "common/RecordList.h"
#include "archive_windows/data/ListDesigns.h"
#include "common/data/Record.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <vector>

// The texts of the results page shared by every list window.
inline const QString ListFindLine1 = QStringLiteral(
    "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova.");
inline const QString ListFindLine2 = QStringLiteral(
    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");
inline const QString ListPickHint = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
// The texts of the criteria page.
inline const QString SearchLine1 = QStringLiteral(
    "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare e premere il pulsante Cerca.");
inline const QString SearchLine2 = QStringLiteral("Lasciare in bianco tutti gli altri campi.");
inline const QString SearchLine3 = QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.");
inline const QString SearchWaitText = QStringLiteral("Ricerca schede in corso. Attendere...");

// A text of a summary page: a label in a font and a colour (none: the style's).
QLabel *MakeSummaryText(QWidget *parent, const char *name, QRect place, const QString &text, const QFont &font,
                        const QString &colour = QString());

// What a list window's lines are for: picked by a double-click (Enter in the find box presses
// "Trova"), or a summary's (makeSummaryPage), whose lines open nothing and whose find box has no
// key handling of its own.
enum class ListPage { Picking, Summary };

class TListWindow : public TDialogForm
{
    Q_OBJECT
public:
    // 862 x 560, centred; the results page panContainer holds every control.
    TListWindow(QWidget *owner, const QString &caption, const ListDesign &design, ListPage page = ListPage::Picking);

    const ListDesign &design() const { return m_design; }
    // Where a picked record goes (with its 1-based record number), given by the window that opens
    // this one; none: the window offers no pick, and a double-click only closes it.
    using PickHandler = std::function<void(const Record &, int)>;
    void handPicksTo(PickHandler handler) { m_onPick = std::move(handler); }
    // Whether a double-click picks: only where the opener said where picks go.
    bool picks() const { return bool(m_onPick); }
    // The full path of the archive the window reads (trimmed).
    virtual QString archivePath() const = 0;

    // Shown: the find memory and txtTrova are emptied.
    void FormShow() override;
    // Reads the list from the archive (criteria: a search's ten texts). A failure shows
    // ArchiveAccessError with its cause and keeps the lines read before it; false then.
    bool fillList(const QStringList &criteria = QStringList());
    // Puts the lines into the list, each line carrying its record number; the line width
    // becomes 1600 and the scroll bars show.
    void setEntries(ListEntries entries);
    const ListEntries &entries() const { return lstRecords->entries(); }
    // The number of counted criteria of the last fill.
    int filledCriteria() const { return m_filledCriteria; }
    // The records the last fillList left out because its design could not judge them.
    int leftOutRecords() const { return m_leftOut; }
    // The lines in list order, decoded (the printed list).
    QStringList lines() const { return ListEntryLines(entries()); }

    // "Trova": the next line holding the text typed, as ListFinder finds it; an empty list
    // gives ListEmptyNotice (tellEmptyList).
    void btnTrovaClick();
    // "Stampa": the list printed with its title and trailing lines, after the print dialog; a
    // failure is reported.
    void btnStampaClick();
    // Double-click: the record of the selected line is read and picked, then the window
    // closes; with no line selected it just closes.
    void lstRecordsDblClick();
    void btnChiudiClick() { closeForm(); }

    QFrame *panContainer = nullptr;
    QLabel *lblRigo01 = nullptr, *lblRigo02 = nullptr, *lblRigo03 = nullptr;
    TEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    TRecordList *lstRecords = nullptr;
    QPushButton *btnChiudi = nullptr;
    QPushButton *btnStampa = nullptr;

protected:
    // What a pick does with the picked record (number: 1-based): hands it to the opener.
    void pickRecord(const Record &record, int number)
    {
        if (m_onPick)
            m_onPick(record, number);
    }
    // The printed title (the design's) and the lines printed after the list (none).
    virtual QString printTitle() const { return m_design.printTitle; }
    virtual QStringList printTrailingLines() const { return QStringList(); }
    // What "Trova" says over an empty list (ListEmptyNotice as a plain message).
    virtual void tellEmptyList();
    // Closing empties the list.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The close box of a summary closes it; other list windows have none.
    void closeEvent(QCloseEvent *event) override;
    // A summary's results page takes the window's width (fitSummaryPage), its other pages stay
    // centred in the maximised window.
    void resizeEvent(QResizeEvent *event) override;

    // The results page of a summary list (the inventory, the invoice summaries; a window made
    // with ListPage::Summary): a window that opens maximised with the ordinary title bar (close,
    // minimise, maximise), its 1016 x 713 pages centred in it (centrePage adds a page of the
    // window's own) save the results page, which takes the window's width (fitSummaryPage), with
    // a title line above the find box, room under the list for the totals
    // (from y 554), the count line, the guide picture at the foot, the print button with its own
    // caption and "Esci" in place of "Chiudi". A line opens nothing: a double-click neither
    // picks nor closes. Enter in the find box does nothing of its own, and the title bar's
    // close box closes the window as "Esci" does.
    struct SummaryPage
    {
        QLabel *lblTipologia, *titTipologia; // the title's caption and text
        QLabel *panInfo;                     // the count line
        QLabel *imgGuida;
        QPushButton *btnEsci;
    };
    SummaryPage makeSummaryPage(const QString &titleCaption, const QString &printCaption, std::function<void()> guide);
    void centrePage(QWidget *page);

private:
    // A summary's results page at the window's width, centred from top to bottom: the title, the
    // instructions, the find box and the list grow with the window, the buttons on the right keep
    // their distance from its right edge, the rest keeps its place. Where the longest line does
    // not fit the list in its design font it is drawn a little smaller, while that makes it fit.
    void fitSummaryPage();
    struct PagePlace
    {
        QWidget *control;
        QRect design;
        bool grows; // otherwise it moves with the right edge
    };
    std::vector<PagePlace> m_summaryPlaces;
    QFont m_listFont; // the list's design font
    const ListDesign &m_design;
    PickHandler m_onPick;
    ListFinder m_finder;
    int m_filledCriteria = 0;
    int m_leftOut = 0;
    const ListPage m_page;
    QList<QWidget *> m_centredPages; // a summary's pages
};

// One criterion edit of a search window: its name and caption; the field it is matched
// against is the design's search field of the same place.
struct SearchCriterion
{
    const char *name;
    QString caption;
};

class TSearchWindow : public TListWindow
{
    Q_OBJECT
public:
    // criteria: the ten edits in the order of the design's search fields; they make a closed
    // Enter ring in that order.
    TSearchWindow(QWidget *owner, const QString &caption, const ListDesign &design,
                  const std::vector<SearchCriterion> &criteria);

    // Shown on the criteria page with the focus in the first criterion.
    void FormShow() override;
    // "Cerca": counts the filled criteria into lblConta, lists the matching records and turns
    // to the results page with the count line; a read failure stays on the criteria page.
    void btnCercaClick();
    void btnAnnullaClick() { closeForm(); }
    // The ten texts as typed.
    QStringList criteriaTexts() const;
    // The count line of the results page after a search: "Il presente elenco contiene N schede."
    // (ListCountText) unless a window says otherwise.
    virtual QString countText(int lines) const { return ListCountText(lines); }

    QFrame *panAvvio = nullptr;
    std::vector<TEdit *> criteria;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnCerca = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblTrovate = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Creates a list or export window with owner as its owner and the values it works on (an archive,
// ...) handed to its constructor, hands a list window where its picks go (none: it offers no
// pick), shows it modally and destroys it.
template <class Window, class... Values>
void RunArchiveWindow(QWidget *owner, TListWindow::PickHandler onPick = {}, const Values &...values)
{
    Window window(owner, values...);
    if constexpr (std::is_base_of_v<TListWindow, Window>)
        window.handPicksTo(std::move(onPick));
    ShowModal(&window);
}
