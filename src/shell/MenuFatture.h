#pragma once
// Invoice year menu: the year typed opens that year's invoice archive in the invoice editor;
// the chart block opens the revenue chart.
#include "shell/YearMenu.h"

class TfrmMenuFatture : public TYearMenuForm
{
    Q_OBJECT
public:
    explicit TfrmMenuFatture(QWidget *parent = nullptr);
    void btnApriFattureClick();
    void btnApriRiepStatsClick();

    TEdit *txtAnnoFatture = nullptr;
    QPushButton *btnApriFatture = nullptr;
    QPushButton *btnApriRiepStats = nullptr;
};

extern TfrmMenuFatture *frmMenuFatture;
