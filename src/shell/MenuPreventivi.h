#pragma once
// Year menu: the year typed opens that year's archive in the editor.
#include "common/Controls.h"
#include "common/Forms.h"

class TfrmMenuPreventivi : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget *parent = nullptr);
    void FormClose() override;
    void cmdApriClick();

    TEdit *txtAnno = nullptr;
    QPushButton *cmdApri = nullptr;
    QPushButton *cmdEsci = nullptr;
    QLabel *lblMemory = nullptr;
};

extern TfrmMenuPreventivi *frmMenuPreventivi;
