#pragma once
// Year menu: the year typed opens that year's archive in the editor.
#include "common/Controls.h"
#include "common/Forms.h"

class TfrmMenuFatture : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmMenuFatture(QWidget *parent = nullptr);
    void FormClose() override;
    void cmdApriClick();

    TEdit *txtAnno = nullptr;
    QPushButton *cmdApri = nullptr;
    QPushButton *cmdEsci = nullptr;
    QLabel *lblMemory = nullptr;
};

extern TfrmMenuFatture *frmMenuFatture;
