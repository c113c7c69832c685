/*
 * Runs the invoice summary window for a year, a month or a quarter on the shared list window. The
 * constructor adds the four total labels to the results page and, for a month or quarter, a
 * selection frame on top holding a choice list and the archive's year. A showing either builds the
 * year summary at once or waits for Visualizza. build() reads the archive through SummariseArchive
 * into m_summary, fills the list and calls showSummary, which copies the title, totals and count
 * into the labels. If the read fails, the design summary and an empty list come back.
 */
#include "invoice_services/SummaryWindow.h"

#include "common/Dialogs.h"
#include "common/data/Messages.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/data/Pictures.h"

#include <QTimer>

namespace {

// The selection frame covers this whole area, and its help and exit icons are placed from its
// bottom-right corner.
constexpr int Width = 1016, Height = 713;

QString Caption(SummaryPeriod period)
{
    switch (period) {
    case SummaryPeriod::Year: return QStringLiteral(" Velmora - Riepilogo annuale fatture proforma emesse");
    case SummaryPeriod::Month: return QStringLiteral(" Velmora - Riepilogo mensile fatture proforma emesse");
    case SummaryPeriod::Quarter: return QStringLiteral(" Velmora - Riepilogo trimestrale fatture proforma emesse");
    }
    return QString();
}

// Before any summary: the design title, "0,00" four times and the count of none.
SummaryResult DesignSummary(SummaryPeriod period)
{
    SummaryResult r;
    r.title = SummaryDesignTitle(period);
    r.totalTexts.fill(QStringLiteral("0,00"));
    r.countText = SummaryDesignCount;
    return r;
}

} // namespace

// The window starts with the design summary, so the labels hold placeholder values until a build
// succeeds.
TSummaryWindow::TSummaryWindow(QWidget *owner, SummaryPeriod period, const YearArchive &archive)
    : TListWindow(owner, Caption(period), InvoiceSearchList(), ListPage::Summary), m_archive(archive), m_period(period),
      m_summary(DesignSummary(period))
{
    const QFont plain(QStringLiteral("Verdana"), 10);
    const QFont bold(QStringLiteral("Verdana"), 10, QFont::Bold);
    const QString blue = QStringLiteral("#1B3F8B");

    // The results page: the summary page of the list window, the four totals under the list.
    const SummaryPage page =
        makeSummaryPage(QStringLiteral("Tipologia riepilogo:"), QStringLiteral("Stampa riepilogo"), [this] { imgGuidaClick(); });
    lblTipologia = page.lblTipologia;
    titTipologia = page.titTipologia;
    panInfo = page.panInfo;
    imgGuida = page.imgGuida;
    btnEsci = page.btnEsci;
    const struct
    {
        QLabel **caption, **total;
        const char *captionName, *totalName;
        QString text;
    } totals[] = {
        {&infTotImponibile, &lblTotImponibile, "infTotImponibile", "lblTotImponibile", QStringLiteral("Imponibile:")},
        {&infTotImposta, &lblTotImposta, "infTotImposta", "lblTotImposta", QStringLiteral("Imposta:")},
        {&infTotEsente, &lblTotEsente, "infTotEsente", "lblTotEsente", QStringLiteral("Esente:")},
        {&infTotale, &lblTotale, "infTotale", "lblTotale", QStringLiteral("TOTALE:")},
    };
    // Each caption is 96 pixels wide and each total 129, and every pair starts 243 pixels after
    // the previous one: 30, 273, 516 and 759.
    int x = 30;
    for (const auto &t : totals) {
        *t.caption = MakeSummaryText(panContainer, t.captionName, {x, 554, 96, 26}, t.text, plain);
        *t.total = MakeSummaryText(panContainer, t.totalName, {x + 96, 554, 129, 26}, QString(), bold);
        (*t.total)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        x += 243;
    }

    // The choice of the month or quarter comes first.
    if (period != SummaryPeriod::Year) {
        const bool month = period == SummaryPeriod::Month;
        panSelezione = new QFrame(this);
        panSelezione->setObjectName(QStringLiteral("panSelezione"));
        panSelezione->setGeometry(0, 0, Width, Height);
        centrePage(panSelezione);
        QLabel *picture = MakeLabel(panSelezione, "imgTitolo", 60, 60, 120, 120, QString());
        picture->setPixmap(AreaDrawing(AreaPicture::Proforma, 120));
        MakeSummaryText(panSelezione, "lblTitolo", {220, 70, 740, 40},
                        month ? QStringLiteral("Riepilogo mensile fatture proforma")
                              : QStringLiteral("Riepilogo trimestrale fatture proforma"),
                        QFont(QStringLiteral("Arial"), 22, QFont::Bold), blue);
        lblApri = MakeSummaryText(panSelezione, "lblApri", {220, 130, 740, 28},
                                  month ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                        : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
                                  QFont(QStringLiteral("Arial"), 13));
        cboSelezione = new QComboBox(panSelezione);
        cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
        cboSelezione->setGeometry(220, 180, 480, 48);
        cboSelezione->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
        // The row index of the choice list is the entry index passed to build, so the list order
        // must stay the same as the builder's entries.
        cboSelezione->addItems(month ? SummaryMonthEntries() : SummaryQuarterEntries());
        // The year of the archive handed by the opener, over the design text "ANNO".
        lblAnno = MakeSummaryText(panSelezione, "lblAnno", {720, 176, 240, 56}, QStringLiteral("ANNO"),
                                  QFont(QStringLiteral("Verdana"), 28, QFont::Bold), blue);
        // Visualizza reads the year back from this label, trimmed.
        lblAnno->setText(archive.year);
        btnVisualizza = MakeButton(panSelezione, "btnVisualizza", 220, 256, 200, 44, QStringLiteral("Visualizza"));
        btnVisualizza->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        icoGuida = MakePictureButton(panSelezione, "icoGuida", Width - 140, Height - 80, 52, 52,
                                     QStringLiteral("Guida all'utilizzo del software"), [this] { imgGuidaClick(); });
        icoGuida->setPixmap(IconDrawing(IconPicture::Guida, 52));
        icoEsci = MakePictureButton(panSelezione, "icoEsci", Width - 76, Height - 80, 52, 52, QStringLiteral("Chiudi il riepilogo"),
                                    [this] { btnEsciClick(); });
        icoEsci->setPixmap(IconDrawing(IconPicture::Esci, 52));
        connect(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
        // The results stay hidden until Visualizza succeeds.
        panContainer->hide();
    }
    // The labels are filled with the design summary here.
    showSummary();
}

void TSummaryWindow::FormShow()
{
    TListWindow::FormShow();
    if (m_period == SummaryPeriod::Year) {
        // An archive of another kind is summarised with an empty year, which matches only records
        // whose year part is blank.
        if (!build(m_archive.kind == DocumentKind::Invoice ? m_archive.year : QString(), 0)) {
            // No summary to show: the window closes once it is up, never showing an empty one.
            QTimer::singleShot(0, this, [this] { closeForm(); });
            return;
        }
        txtTrova->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Every showing starts again from the first month or quarter with the results hidden.
    cboSelezione->setCurrentIndex(0);
    panContainer->hide();
    panSelezione->show();
    cboSelezione->setFocus(Qt::OtherFocusReason);
}

void TSummaryWindow::btnVisualizzaClick()
{
    if (!build(Trim(lblAnno->text()), cboSelezione->currentIndex()))
        return; // the choice stays on screen
    panSelezione->hide();
    panContainer->show();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// On success the list and labels take the new summary and the method returns true, even when the
// summary has no entries. On failure the design summary and an empty list replace the old ones
// before the message, so no stale results remain.
bool TSummaryWindow::build(const QString &year, int entry)
{
    try {
        m_summary = SummariseArchive(archivePath(), m_period, year, entry);
    } catch (const ArchiveError &e) {
        m_summary = DesignSummary(m_period);
        setEntries(ListEntries());
        showSummary();
        PlainMessage(ArchiveFailureText(e));
        return false;
    }
    setEntries(m_summary.entries);
    showSummary();
    // The notice comes after the labels are updated, so it appears over the new totals.
    if (m_summary.leftOut > 0)
        NoticeDialog(NoticeKind::Warning, SummaryLeftOutNotice(m_summary.leftOut));
    return true;
}

void TSummaryWindow::showSummary()
{
    titTipologia->setText(m_summary.title);
    // The label order follows TotalFields, so totalTexts index 3 goes to the TOTALE label.
    QLabel *const labels[SummaryTotalCount] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (int i = 0; i < SummaryTotalCount; ++i)
        labels[i]->setText(m_summary.totalTexts[std::size_t(i)]);
    panInfo->setText(m_summary.countText);
}

// The shared list window calls this hook when its list has nothing to show.
void TSummaryWindow::tellEmptyList() { NoticeDialog(NoticeKind::Information, ListEmptyNotice); }

void TSummaryWindow::imgGuidaClick() { ShowGuide(this, GuideRiepiloghi()); }
