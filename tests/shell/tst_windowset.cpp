// The window set a test program keeps: what one case leaves in it is gone for the next case, as
// if the set had just been created.
#include "common/Forms.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/RevenueChart.h"
#include "invoice_services/Statistiche.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Password.h"
#include "support/ShellFiles.h"
#include "support/WindowSetFixture.h"
#include "warehouse/Magazzino.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <functional>

namespace {

QString NameOrNone(const QWidget *w) { return w ? w->objectName() : QStringLiteral("<none>"); }

// What the twelve long-lived windows show, control by control, by their names: texts, check
// boxes, shown and enabled controls, titles.
QStringList ShownBySet()
{
    QStringList out;
    const QList<QWidget *> windows = {frmPassword, frmAvvio, frmCambiaPassword, frmClienti, frmMagazzino, frmMenuFatture,
                                      frmStatistiche, frmFatture, frmMenuRiepilogo, frmFornitori, frmMenuPreventivi,
                                      frmPreventivi};
    for (QWidget *window : windows) {
        out << window->objectName() + QStringLiteral(" title=") + window->windowTitle();
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            QString line = window->objectName() + QLatin1Char('.') + w->objectName();
            if (auto *e = qobject_cast<QLineEdit *>(w))
                line += QStringLiteral(" text=") + e->text();
            else if (auto *l = qobject_cast<QLabel *>(w))
                line += QStringLiteral(" text=") + l->text();
            else if (auto *c = qobject_cast<QComboBox *>(w))
                line += QStringLiteral(" text=") + c->currentText();
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
                line += QStringLiteral(" checked=") + QString::number(b->isChecked());
            line += QStringLiteral(" shown=") + QString::number(w->isVisibleTo(window));
            line += QStringLiteral(" enabled=") + QString::number(w->isEnabled());
            out << line;
        }
    }
    return out;
}

// One thing a case can leave behind: how to read it and how to leave it changed.
struct LeftState
{
    const char *name;
    std::function<QString()> read;
    std::function<void()> change;
};

const QList<LeftState> &LeftStates()
{
    static const QList<LeftState> states = {
        {"typed text", [] { return frmPassword->txtPassword->text(); },
         [] { frmPassword->txtPassword->setText(QStringLiteral("vetrina")); }},
        {"state label", [] { return frmFatture->lblFile->text(); },
         [] { frmFatture->lblFile->setText(QStringLiteral("/tmp/2023.fat")); }},
        {"window title", [] { return frmPreventivi->windowTitle(); },
         [] { frmPreventivi->setWindowTitle(QStringLiteral(" Velmora - Emissione preventivi anno 2023")); }},
        {"check box", [] { return QString::number(frmFatture->chkSaldata->isChecked()); },
         [] { frmFatture->chkSaldata->setChecked(!frmFatture->chkSaldata->isChecked()); }},
        {"control shown", [] { return QString::number(frmMenuRiepilogo->lblAttendere->isVisibleTo(frmMenuRiepilogo)); },
         [] { frmMenuRiepilogo->lblAttendere->setVisible(!frmMenuRiepilogo->lblAttendere->isVisibleTo(frmMenuRiepilogo)); }},
        {"button enabled", [] { return QString::number(frmPassword->cmdOK->isEnabled()); },
         [] { frmPassword->cmdOK->setEnabled(!frmPassword->cmdOK->isEnabled()); }},
        {"focus on showing", [] { return NameOrNone(frmCambiaPassword->focusWidget()); },
         [] {
             ShowForm(frmCambiaPassword);
             frmCambiaPassword->txtConferma->setFocus();
         }},
        {"chart kind", [] { return QString::number(int(frmStatistiche->ChartStats->kind())); },
         [] { frmStatistiche->ChartStats->setKind(RevenueChartKind::Pie); }},
        {"window shown", [] { return QString::number(frmPassword->isVisible()); }, [] { ShowForm(frmPassword); }},
        {"program ended", [] { return QString::number(ApplicationTerminated()); }, [] { TerminateApplication(); }},
    };
    return states;
}

} // namespace

class TestWindowSet : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { DestroyWindowSet(); }

    void nextCaseFindsTheSetAsCreated_data()
    {
        QTest::addColumn<int>("state");
        for (int i = 0; i < LeftStates().size(); ++i)
            QTest::newRow(LeftStates().at(i).name) << i;
    }
    void nextCaseFindsTheSetAsCreated()
    {
        QFETCH(int, state);
        const LeftState &s = LeftStates().at(state);
        QString first;
        {
            WindowSetFixture f(QDate(2026, 3, 5));
            first = s.read();
            s.change();
            QVERIFY2(s.read() != first, "the case changed nothing");
        }
        WindowSetFixture next(QDate(2026, 3, 5));
        QCOMPARE(s.read(), first);
    }

    // A window active when its case ended is made active again when the next case shows it, so
    // its focus is where the window puts it.
    void windowShownAgainIsActive()
    {
        for (int round = 0; round < 2; ++round) {
            WindowSetFixture f(QDate(2026, 3, 5));
            ShowForm(frmPassword);
            frmPassword->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frmPassword));
            QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(frmPassword));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(frmPassword->txtPassword));
        }
    }

    // After a case that changed many things, in another program folder, the kept set shows what
    // a set created at that moment shows.
    void keptSetShowsWhatAFreshSetShows()
    {
        {
            WindowSetFixture f(QDate(2026, 3, 5));
            for (const LeftState &s : LeftStates())
                s.change();
        }
        WindowSetFixture next(QDate(2026, 3, 5));
        const QStringList kept = ShownBySet();
        DestroyWindowSet();
        CreateWindowSet();
        HideShownWindows();
        QCOMPARE(kept, ShownBySet());
    }

    // The year and inventory menus, the cards, the document editors and the chart go back to the
    // main menu when closed, in a set created afresh too (the window named is the main menu there
    // is now).
    void closingShowsTheMainMenu_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("freshSet");
        for (const char *name : {"frmClienti", "frmFornitori", "frmMagazzino", "frmPreventivi", "frmFatture",
                                 "frmStatistiche", "frmMenuPreventivi", "frmMenuFatture", "frmMenuRiepilogo"})
            for (bool fresh : {false, true})
                QTest::addRow("%s%s", name, fresh ? ", fresh set" : "") << QString::fromLatin1(name) << fresh;
    }
    void closingShowsTheMainMenu()
    {
        QFETCH(QString, window);
        QFETCH(bool, freshSet);
        WindowSetFixture f(QDate(2026, 3, 5));
        if (freshSet) {
            DestroyWindowSet();
            CreateWindowSet();
        }
        const QMap<QString, QWidget *> byName = {{"frmClienti", frmClienti},
                                                 {"frmFornitori", frmFornitori},
                                                 {"frmMagazzino", frmMagazzino},
                                                 {"frmPreventivi", frmPreventivi},
                                                 {"frmFatture", frmFatture},
                                                 {"frmStatistiche", frmStatistiche},
                                                 {"frmMenuPreventivi", frmMenuPreventivi},
                                                 {"frmMenuFatture", frmMenuFatture},
                                                 {"frmMenuRiepilogo", frmMenuRiepilogo}};
        QWidget *w = byName.value(window);
        QVERIFY(w);
        ShowForm(w);
        QVERIFY(!frmAvvio->isVisible());
        w->close();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!w->isVisible());
    }

    // A correct password opens the main menu, and the password change closes back onto the login
    // with its field emptied, in a set created afresh too.
    void loginMovesOnWithinTheSet_data()
    {
        QTest::addColumn<bool>("freshSet");
        QTest::newRow("kept set") << false;
        QTest::newRow("fresh set") << true;
    }
    void loginMovesOnWithinTheSet()
    {
        QFETCH(bool, freshSet);
        WindowSetFixture f(QDate(2026, 3, 5));
        QVERIFY(InstallInitialStore());
        if (freshSet) {
            DestroyWindowSet();
            CreateWindowSet();
        }
        ShowForm(frmPassword);
        frmPassword->txtPassword->setText(QStringLiteral("qualcosa"));
        frmPassword->btnCambiaPasswordClick();
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
        frmCambiaPassword->close();
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmCambiaPassword->isVisible());
        QCOMPARE(frmPassword->txtPassword->text(), QString());

        frmPassword->txtPassword->setText(QStringLiteral("vetrinaolmosud"));
        frmPassword->cmdOKClick();
        QVERIFY(f.dialogs.calls.isEmpty());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
    }

    // The set is the one the first fixture created, kept from case to case.
    void theSetIsKept()
    {
        const QWidget *before = nullptr;
        {
            WindowSetFixture f(QDate(2026, 3, 5));
            before = frmPassword;
        }
        WindowSetFixture next(QDate(2026, 3, 5));
        QCOMPARE(static_cast<const QWidget *>(frmPassword), before);
    }
};

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
