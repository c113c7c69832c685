#pragma once
// Placeholder of the window until its own unit is built: it shows, carries the state its
// callers write and returns to the main menu.
#include "common/Forms.h"

#include <QLabel>
#include <QPushButton>

class TfrmFornitori : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);
    void FormClose() override;

    QPushButton *cmdEsci = nullptr;
};

extern TfrmFornitori *frmFornitori;
