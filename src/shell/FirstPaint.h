#pragma once
// The moment a window first reaches the screen: its first paint has been drawn and flushed.
// Header-only, so that the empty window of tools/startup-time.sh measures the same moment.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace first_paint_detail {

class Watcher : public QObject
{
public:
    Watcher(QWidget *w, std::function<void()> then) : QObject(w), m_then(std::move(then)) { w->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_fired) {
            m_fired = true;
            // Queued: it runs once the paint now starting has been drawn and flushed.
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(m_then), Qt::QueuedConnection);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_fired = false;
};

} // namespace first_paint_detail

// Runs then on the event loop's turn after w's first paint (once; never when w goes first).
inline void AfterFirstPaint(QWidget *w, std::function<void()> then) { new first_paint_detail::Watcher(w, std::move(then)); }

// Start-up timing (tools/startup-time.sh): with VELMORA_EXIT_WHEN_SHOWN set in the environment,
// the program ends with exit code 0 as soon as w has first been painted.
inline bool ExitWhenShownRequested() { return qEnvironmentVariableIsSet("VELMORA_EXIT_WHEN_SHOWN"); }
inline void ExitOnceShownWhenRequested(QWidget *w)
{
    if (ExitWhenShownRequested())
        AfterFirstPaint(w, [] { QCoreApplication::exit(0); });
}
