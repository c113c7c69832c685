#pragma once
// Inventory menu: an optional product category, then the inventory summary.
#include "common/Controls.h"
#include "shared_dialogs/MenuForm.h"

class TfrmMenuRiepilogo : public TMenuForm
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);
    void FormShow() override;
    void FormClose() override;
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void imgGuidaClick();

    TEdit *txtTipologia = nullptr;
    QPushButton *btnVisualizza = nullptr;
    QLabel *lblAttendere = nullptr; // shown while the summary is built; the summary hides it
    QLabel *imgGuida = nullptr;
    QLabel *imgEsci = nullptr;
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;
