// The real progress dialog behind a long task: none for a task that ends at once; for a long
// one, after the delay, a modal dialog in Italian whose bar follows the task while the windows
// keep painting; whatever makes the dialog go asks the task to stop, and the call returns once
// it has, the windows taking no input meanwhile.
#include "common/Dialogs.h"
#include "common/QtTranslations.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <qpa/qwindowsysteminterface.h>
#include <thread>

namespace {

bool IsProgressDialog(QWidget *w) { return qobject_cast<QProgressDialog *>(w); }

QProgressDialog *VisibleProgressDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QProgressDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// A window that counts its paintings.
class Painted : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallQtTranslations()); }

    void quickTaskShowsNoDialog()
    {
        WhenShown dialogs(IsProgressDialog);
        bool ran = false;
        RunWithProgressDialog(QStringLiteral("Copia dell'allegato in corso…"), [&](TaskProgress &p) {
            p.report(1, 1);
            ran = true;
        });
        QVERIFY(ran);
        QCOMPARE(dialogs.shown, 0);
        QVERIFY(!VisibleProgressDialog());
    }

    // Every way the dialog goes away asks the task to stop, whether or not the dialog is the
    // active window yet: Escape that reaches it before it is active, and reject() or done() from
    // code, hide it without "canceled". Until the task has ended, no window takes the user's
    // input: a key the window system brings meanwhile waits for the task's end.
    void everyWayTheDialogGoesStopsTheTask_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("waitActive");
        QTest::newRow("Annulla clicked") << QStringLiteral("annulla") << true;
        QTest::newRow("Escape before the dialog is active") << QStringLiteral("escape") << false;
        QTest::newRow("Escape once the dialog is active") << QStringLiteral("escape") << true;
        QTest::newRow("close button") << QStringLiteral("close") << true;
        QTest::newRow("reject() from code") << QStringLiteral("reject") << false;
        QTest::newRow("done() from code") << QStringLiteral("done") << true;
    }
    void everyWayTheDialogGoesStopsTheTask()
    {
        QFETCH(QString, way);
        QFETCH(bool, waitActive);
        Painted window;
        window.resize(200, 100);
        auto *edit = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();

        QElapsedTimer clock;
        qint64 shownAfter = -1;
        bool activeWhenActing = false;
        bool paintedWhileShown = false;
        QString label, button, title;
        bool modal = false;
        int barValue = -1;
        // Acts once the dialog is there, in the turn of the event loop right after its show(),
        // before the window system has made it active, or once it is active.
        WhenShown dialogs(IsProgressDialog, [&](QWidget *shownDialog) {
            auto *d = static_cast<QProgressDialog *>(shownDialog);
            shownAfter = clock.elapsed();
            if (waitActive) {
                if (!QTest::qWaitForWindowActive(d))
                    return;
                const int paints = window.paints;
                window.update();
                paintedWhileShown = QTest::qWaitFor([&] { return window.paints > paints; });
            }
            activeWhenActing = d->isActiveWindow();
            label = d->findChild<QLabel *>()->text();
            button = d->findChild<QPushButton *>()->text();
            title = d->windowTitle();
            modal = QApplication::activeModalWidget() == d;
            barValue = d->findChild<QProgressBar *>()->value();
            if (way == QLatin1String("annulla"))
                QTest::mouseClick(d->findChild<QPushButton *>(), Qt::LeftButton);
            else if (way == QLatin1String("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else if (way == QLatin1String("close"))
                d->close();
            else if (way == QLatin1String("reject"))
                d->reject();
            else
                d->done(QDialog::Accepted);
        });

        // After the stop, the task goes on a while: it has the window system bring a key to the
        // window, lets the window's loop turn a few times, and only then ends.
        QString textWhileEnding = QStringLiteral("unread");
        std::atomic<int> turns{0};
        QObject turner;
        std::function<void()> turn = [&] {
            if (++turns < 4)
                QMetaObject::invokeMethod(&turner, turn, Qt::QueuedConnection);
            else
                textWhileEnding = edit->text();
        };
        bool stopped = false;
        clock.start();
        RunWithProgressDialog(QStringLiteral("Copia dell'allegato in corso…"), [&](TaskProgress &p) {
            // Half the work done at once, then waiting to be stopped (given up after 30 s).
            p.report(500, 1000);
            for (int i = 0; i < 3000 && !p.cancelled(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            stopped = p.cancelled();
            if (!stopped)
                return;
            QMetaObject::invokeMethod(&turner, [&] {
                QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    window.windowHandle(), QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                turn();
            }, Qt::QueuedConnection);
            for (int i = 0; i < 3000 && turns < 4; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });

        QVERIFY2(stopped, "the task was not asked to stop");
        QCOMPARE(activeWhenActing, waitActive);
        QVERIFY2(shownAfter >= ProgressDialogDelayMs, qPrintable(QString::number(shownAfter)));
        QCOMPARE(dialogs.shown, 1);
        QCOMPARE(label, QString::fromUtf8("Copia dell'allegato in corso…"));
        QCOMPARE(button, QStringLiteral("Annulla"));
        QCOMPARE(title, QStringLiteral("Velmora"));
        QVERIFY(modal);
        QCOMPARE(barValue, 500);
        if (waitActive)
            QVERIFY2(paintedWhileShown, "the window did not paint while the dialog was shown");
        QVERIFY(!VisibleProgressDialog());
        QCOMPARE(turns.load(), 4);
        QCOMPARE(textWhileEnding, QString());
        // The key was held back, not lost: it reaches the window once the task has ended.
        QTRY_COMPARE(edit->text(), QStringLiteral("x"));
    }

    void dialogShowsItsTextWhole()
    {
        const QString text = QString::fromUtf8("Copia dell'allegato in corso…");
        std::unique_ptr<QProgressDialog> d = MakeProgressDialog(text);
        d->show();
        QLabel *label = d->findChild<QLabel *>();
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
        QVERIFY(d->width() >= TitleBarRoom(QStringLiteral("Velmora")));
        QVERIFY(d->findChild<QPushButton *>()->width() >= d->findChild<QPushButton *>()->fontMetrics().horizontalAdvance(QStringLiteral("Annulla")));
    }
};

// The window system's own keys must wait in its queue while the program's loop takes no input,
// as they do on a desktop; the offscreen platform holds them back so only without GLib's loop.
int main(int argc, char **argv)
{
    qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    TestProgressDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_progressdialog.moc"
