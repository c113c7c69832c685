// The real progress dialog behind a long task: none for a task that ends at once; for a long
// one, after the delay, a modal dialog in Italian whose bar follows the task while the windows
// keep painting; "Annulla" (or Escape) asks the task to stop and the call returns once it has.
#include "common/Dialogs.h"
#include "common/QtTranslations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

// Counts the progress dialogs shown while it lives.
class ShownDialogs : public QObject
{
public:
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QProgressDialog *>(o))
            ++shown;
        return false;
    }
};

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
        ShownDialogs dialogs;
        bool ran = false;
        RunWithProgressDialog(QStringLiteral("Copia dell'allegato in corso…"), [&](TaskProgress &p) {
            p.report(1, 1);
            ran = true;
        });
        QVERIFY(ran);
        QCOMPARE(dialogs.shown, 0);
        QVERIFY(!VisibleProgressDialog());
    }

    // Stopped by the button or by Escape: either way the task is asked to stop (a dialog that
    // only went away would leave the task running and the windows open to clicks).
    void longTaskShowsTheDialogAndStopsOnAnnulla_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Annulla clicked") << false;
        QTest::newRow("Escape") << true;
    }
    void longTaskShowsTheDialogAndStopsOnAnnulla()
    {
        QFETCH(bool, escape);
        ShownDialogs dialogs;
        Painted window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int paintsBefore = window.paints;

        QElapsedTimer clock;
        qint64 shownAfter = -1;
        int paintsWhileRunning = 0;
        QString label, button, title;
        bool modal = false;
        int barValue = -1;
        // Watches from the window's thread while the task runs; presses "Annulla" once the bar
        // has followed the task.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            window.update();
            QProgressDialog *d = VisibleProgressDialog();
            if (!d)
                return;
            if (shownAfter < 0) {
                shownAfter = clock.elapsed();
                label = d->findChild<QLabel *>()->text();
                button = d->findChild<QPushButton *>()->text();
                title = d->windowTitle();
                modal = QApplication::activeModalWidget() == d;
            }
            barValue = d->findChild<QProgressBar *>()->value();
            if (barValue < 500)
                return;
            paintsWhileRunning = window.paints - paintsBefore;
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d->findChild<QPushButton *>(), Qt::LeftButton);
        });
        watch.start(20);

        int reports = 0;
        bool stopped = false;
        clock.start();
        RunWithProgressDialog(QStringLiteral("Copia dell'allegato in corso…"), [&](TaskProgress &p) {
            // Half the work done at once, then waiting for "Annulla" (given up after 30 s).
            p.report(500, 1000);
            for (int i = 0; i < 3000 && !p.cancelled(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                ++reports;
            }
            stopped = p.cancelled();
        });
        const qint64 returnedAfter = clock.elapsed();
        watch.stop();

        QVERIFY(stopped);
        QVERIFY2(shownAfter >= ProgressDialogDelayMs, qPrintable(QString::number(shownAfter)));
        QVERIFY(returnedAfter >= shownAfter);
        QCOMPARE(dialogs.shown, 1);
        QCOMPARE(label, QString::fromUtf8("Copia dell'allegato in corso…"));
        QCOMPARE(button, QStringLiteral("Annulla"));
        QCOMPARE(title, QStringLiteral("Velmora"));
        QVERIFY(modal);
        QCOMPARE(barValue, 500);
        QVERIFY2(paintsWhileRunning > 0, "the window did not paint while the task ran");
        QVERIFY(!VisibleProgressDialog());
        QVERIFY(reports < 3000);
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

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
