#pragma once
// The invoice summaries of the year open in the invoice editor: the whole year, or one month or
// one quarter chosen first. One window for the three periods: the list of the invoices (a list
// window without picking), the four sums with "€ ", the count, find-next, the print with the
// totals after the list, and the help. The editor's buttons "M", "T" and "A" open it, the
// editor as its owner, handing it the invoice archive open in it and that archive's year.
#include "archive_windows/ListWindow.h"
#include "common/data/DocumentRecord.h"
#include "invoice_services/data/Summaries.h"

#include <QComboBox>

class TSummaryWindow : public TListWindow
{
    Q_OBJECT
public:
    // archive: the invoice archive the window sums (an archive of quotes gives it none) and its
    // year, which the month's and the quarter's show in their lblAnno.
    TSummaryWindow(QWidget *owner, SummaryPeriod period, const YearArchive &archive);
    SummaryPeriod period() const { return m_period; }
    QString archivePath() const override { return m_archive.pathOf(DocumentKind::Invoice); }

    // The year's summary is built when the window is shown; the month's and the quarter's
    // start on the choice of the period.
    void FormShow() override;
    // "Visualizza": the summary of the period chosen, then the results page.
    void btnVisualizzaClick();
    void imgGuidaClick();
    void btnEsciClick() { closeForm(); }
    // What the window shows: the summary built last (before any, the design texts).
    const SummaryResult &summary() const { return m_summary; }

    // The results page (with the list window's find box, list and print button).
    QLabel *lblTipologia = nullptr;
    QLabel *titTipologia = nullptr;
    QLabel *infTotImponibile = nullptr, *infTotImposta = nullptr, *infTotEsente = nullptr, *infTotale = nullptr;
    QLabel *lblTotImponibile = nullptr, *lblTotImposta = nullptr, *lblTotEsente = nullptr, *lblTotale = nullptr;
    QLabel *panInfo = nullptr;
    QPushButton *btnEsci = nullptr;
    QLabel *imgGuida = nullptr;
    // The choice of the month or quarter (not in the year's window, which has no choice).
    QFrame *panSelezione = nullptr;
    QLabel *lblApri = nullptr;
    QComboBox *cboSelezione = nullptr;
    QLabel *lblAnno = nullptr; // the year handed by the opener
    QPushButton *btnVisualizza = nullptr;
    QLabel *icoEsci = nullptr;
    QLabel *icoGuida = nullptr;

protected:
    QString printTitle() const override { return m_summary.printTitle(); }
    QStringList printTrailingLines() const override { return m_summary.printTrailingLines(); }
    void tellEmptyList() override;

private:
    // Builds the summary of the year (and the entry chosen); false, after telling that the
    // archive cannot be read, when it fails.
    bool build(const QString &year, int entry);
    void showSummary();

    YearArchive m_archive;
    SummaryPeriod m_period;
    SummaryResult m_summary;
};

// Opens a summary with the editor as owner and the archive it hands, modally, and destroys it; the
// month's and the quarter's show the archive's year in their lblAnno.
template <class Window> void RunSummaryWindow(QWidget *editor, const YearArchive &archive)
{
    Window window(editor, archive);
    ShowModal(&window);
}
