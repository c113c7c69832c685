#pragma once
// A long-lived area window whose own unit is not built yet: it shows its title, returns to the
// main menu when closed, and keeps the place the window set gives it.
#include "common/Forms.h"

#include <QPushButton>

class TAreaPlaceholder : public TMainForm
{
    Q_OBJECT
public:
    TAreaPlaceholder(const char *name, const QString &caption, QWidget *parent);
    void FormClose() override;

    QPushButton *cmdEsci = nullptr;
};
