#pragma once
// The about box of the main menu, with the maker's e-mail link.
#include "common/Forms.h"

#include <QLabel>
#include <QPushButton>

class TfrmInfo : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner);
    void lnkWebClick();

    QLabel *imgLogo = nullptr;
    QLabel *imgEmail = nullptr;
    QLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;
};
