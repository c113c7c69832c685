#pragma once
// The look of the shell's maximised menus: a white content panel kept centred on a
// blue-to-white gradient, and the placement of the small fixed windows.
#include "common/Forms.h"

class TMenuForm : public TMainForm
{
    Q_OBJECT
public:
    TMenuForm(const QString &caption, int panelWidth, int panelHeight, QWidget *parent = nullptr);
    QWidget *panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *m_panel;
};

// Centres a window on its screen.
void CenterOnScreen(QWidget *w);
