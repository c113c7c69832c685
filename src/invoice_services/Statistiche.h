#pragma once
// The yearly revenue chart: the year typed, the grand totals of that year's invoices summed
// month by month and rounded to whole euros, drawn as bars or as a pie and printed. A
// long-lived window: the invoice year menu shows it, closing it shows the main menu.
#include "common/Controls.h"
#include "shared_dialogs/MenuForm.h"

#include <QLabel>
#include <QPushButton>
#include <array>

class TRevenueChart;

class TfrmStatistiche : public TMenuForm
{
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *parent = nullptr);
    void FormShow() override;
    void FormClose() override;
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void imgGuidaClick();

    // The year panel.
    QWidget *panAvvio = nullptr;
    TEdit *txtAnno = nullptr;
    QLabel *lblApri = nullptr;
    QPushButton *btnApri = nullptr;
    QLabel *imgGuida = nullptr;
    QLabel *imgEsci = nullptr;
    QLabel *lblFile = nullptr;
    // The months' values of the last chart drawn, "memGennaio" ... "memDicembre".
    std::array<QLabel *, 12> memMesi{};

    // The chart panel.
    QWidget *panContainer = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *lblRigo04 = nullptr;
    QLabel *lblRigo05 = nullptr;
    QLabel *cmdGuida = nullptr;
    TRevenueChart *ChartStats = nullptr;
    QPushButton *btnTorta = nullptr;
    QPushButton *btnBarre = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnEsci = nullptr;
    TStatusLine *panInfo = nullptr;
};

extern TfrmStatistiche *frmStatistiche;

