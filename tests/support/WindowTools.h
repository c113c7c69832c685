#pragma once
// Small helpers of the window tests: the focused control, a mouse move over a control and the
// trail of a status hint.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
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

// The pointer over control puts hint into panInfo; the hint stays while the pointer passes over
// edit and goes as soon as it passes over any of the backgrounds. What did not hold, or empty.
inline QString HintTrail(QLabel *panInfo, QWidget *control, const QString &hint, QWidget *edit,
                         const QList<QWidget *> &backgrounds)
{
    SendMouseMove(control);
    if (panInfo->text() != hint)
        return QStringLiteral("shown: ") + panInfo->text();
    SendMouseMove(edit);
    if (panInfo->text() != hint)
        return QStringLiteral("not kept over ") + edit->objectName();
    for (QWidget *background : backgrounds) {
        SendMouseMove(control);
        SendMouseMove(background);
        if (!panInfo->text().isEmpty())
            return QStringLiteral("kept over ") + background->objectName();
    }
    return {};
}

// What a message box does to the window under it: a window of its own takes the focus (the
// focused control hears it go for the window's activation) and, once it goes, gives the focus
// back to the control that had it.
inline void TakeFocusAsMessageBox(QWidget *window)
{
    QWidget box;
    auto *edit = new QLineEdit(&box);
    box.show();
    QApplication::setActiveWindow(&box);
    edit->setFocus(Qt::ActiveWindowFocusReason);
    box.hide();
    QApplication::setActiveWindow(window);
}
