#pragma once
// The invoice summaries of the year open in the invoice editor: the whole year, or one month or
// one quarter chosen first. One window for the three periods: the list of the invoices (a list
// window without picking), the four sums with "€ ", the count, find-next, the print with the
// totals after the list, and the help. The editor's buttons "M", "T" and "A" open it, the
// editor as its owner: the window reads that editor's archive and year.
#include "archive_windows/ListWindow.h"
#include "invoice_services/data/Summaries.h"

#include <QComboBox>

class TDocumentEditor;

class TSummaryWindow : public TListWindow
{
    Q_OBJECT
public:
    TSummaryWindow(QWidget *owner, SummaryPeriod period);
    SummaryPeriod period() const { return m_period; }
    // The invoice archive open in the editor that opened the window.
    QString archivePath() const override;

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
    QLabel *lblAnno = nullptr; // the year, written by the caller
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

    const TDocumentEditor *m_editor;
    SummaryPeriod m_period;
    SummaryResult m_summary;
};

// Opens a summary with the editor as owner, modally, and destroys it; the month's and the
// quarter's are handed the editor's year in their lblAnno.
template <class Window> void RunSummaryWindow(QWidget *editor, const QString &year = QString())
{
    Window window(editor);
    if (window.lblAnno)
        window.lblAnno->setText(year);
    ShowModal(&window);
}
