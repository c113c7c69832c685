#pragma once
// Quote year menu: the year typed opens that year's quote archive in the quote editor.
#include "shell/YearMenu.h"

class TfrmMenuPreventivi : public TYearMenuForm
{
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget *parent = nullptr);
    void btnApriPreventiviClick();

    TEdit *txtAnnoPreventivi = nullptr;
    QPushButton *btnApriPreventivi = nullptr;
};

extern TfrmMenuPreventivi *frmMenuPreventivi;
