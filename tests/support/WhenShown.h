#pragma once
// Acts on a window once it is shown, from the event loop that shows it: the act runs in the turn
// of the loop right after the window's show() has returned (the window is there but not yet made
// active by the window system; an act that needs it active waits for that itself, with
// QTest::qWaitForWindowActive). A test drives a modal window this way, never from a timer.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class WhenShown : public QObject
{
public:
    // matches picks the windows counted; act (if any) is handed the first of them shown.
    WhenShown(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> act = {})
        : m_matches(std::move(matches)), m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }

    // How many matching windows were shown while this lived.
    int shown = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->isWindow() || !m_matches(w))
            return false;
        if (++shown == 1 && m_act)
            QMetaObject::invokeMethod(
                this,
                [this, w = QPointer<QWidget>(w)] {
                    if (w)
                        m_act(w);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    std::function<bool(QWidget *)> m_matches;
    std::function<void(QWidget *)> m_act;
};
