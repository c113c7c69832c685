#pragma once
// Small helpers of the window tests: the focused control and a mouse move over a control.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline QString FocusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

inline void SendMouseMove(QWidget *w)
{
    QMouseEvent ev(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}
