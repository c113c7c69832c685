/*
 * Draws the menu window: a fixed-size white rounded panel, recentred on every resize, over a
 * vertical blue-to-white gradient with a soft shadow behind the panel. The minimum window size
 * leaves a 10-pixel margin round the panel.
 */
#include "shared_dialogs/MenuForm.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

TMenuForm::TMenuForm(const QString &caption, int panelWidth, int panelHeight, QWidget *parent)
    : TMainForm(caption, true, parent), m_panel(new QWidget(this))
{
    m_panel->setObjectName(QStringLiteral("panContenuto"));
    m_panel->setFixedSize(panelWidth, panelHeight);
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(QStringLiteral("#panContenuto { background-color: white; border: 1px solid #B8CCEB; border-radius: 14px; }"));
    setMinimumSize(panelWidth + 20, panelHeight + 20);
}

void TMenuForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x2F, 0x6F, 0xD0));
    g.setColorAt(0.55, QColor(0xB8, 0xD2, 0xF4));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
    // A soft shadow around the panel.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF r = QRectF(m_panel->geometry()).translated(0, 4);
    // Eight rounded rectangles, each 1.5 pixels wider than the next and shifted 4 pixels down, are
    // painted at alpha 10, so up to eight layers overlap next to the panel and the shadow fades
    // outward.
    for (int i = 8; i >= 1; --i) {
        p.setBrush(QColor(20, 50, 110, 10));
        p.drawRoundedRect(r.adjusted(-i * 1.5, -i * 1.5, i * 1.5, i * 1.5), 14 + i * 1.5, 14 + i * 1.5);
    }
}

void TMenuForm::resizeEvent(QResizeEvent *e)
{
    TMainForm::resizeEvent(e);
    m_panel->move(qMax(0, (width() - m_panel->width()) / 2), qMax(0, (height() - m_panel->height()) / 2));
}

void CenterOnScreen(QWidget *w)
{
    if (QScreen *s = w->screen())
        w->move(s->availableGeometry().center() - w->rect().center());
}
