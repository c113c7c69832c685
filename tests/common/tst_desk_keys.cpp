// Keys, focus, borders and menus every window of the program shares on the desktop: buttons
// pressed by Enter and showing their focus, fixed dialog borders, right-click menus in the
// desktop's normal font.
#include "common/Controls.h"
#include "common/QtTranslations.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_services/Statistiche.h"
#include "quote_editor/DatiVeicolo.h"
#include "quote_editor/Preventivi.h"
#include "shared_dialogs/CodFisc.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/Logo.h"
#include "shared_dialogs/Numerazione.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/MenuPreventivi.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

class TestDeskKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallQtTranslations()); }

    // A focused button is pressed by Enter, the keypad's Enter and the space bar, in a dialog as
    // in a long-lived window; Enter on another control presses no button.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("pressed");
        for (bool dialog : {false, true}) {
            const char *where = dialog ? "dialog" : "window";
            QTest::addRow("%s Return", where) << dialog << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
            QTest::addRow("%s keypad Enter", where) << dialog << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
            QTest::addRow("%s Space", where) << dialog << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
            QTest::addRow("%s Ctrl+Return", where) << dialog << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        }
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(bool, inDialog);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, pressed);
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        window->resize(300, 120);
        QPushButton *first = MakeButton(window.get(), "cmdPrimo", 10, 10, 120, 36, QStringLiteral("Primo"));
        QPushButton *button = MakeButton(window.get(), "cmdApri", 150, 10, 120, 36, QStringLiteral("Apri"));
        int firstClicks = 0, clicks = 0;
        connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        button->setFocus();
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks, pressed);
        QCOMPARE(firstClicks, 0); // never the dialog's default button
    }

    // The focused button looks different from itself unfocused, although the focus came by a
    // call (as an Enter chain moves it), not by Tab.
    void focusedButtonShowsIt()
    {
        QWidget window;
        window.resize(300, 120);
        QPushButton *button = MakeButton(&window, "cmdApri", 10, 10, 120, 36, QStringLiteral("Apri"));
        QPushButton *other = MakeButton(&window, "cmdChiudi", 150, 10, 120, 36, QStringLiteral("Chiudi"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        const QImage unfocused = button->grab().toImage();
        button->setFocus();
        QVERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        QVERIFY(focused != unfocused);
        other->setFocus();
        QCOMPARE(button->grab().toImage(), unfocused);
    }

    // The dialogs and the two fixed long-lived windows (login, password change): a title bar
    // without minimise, maximise or close buttons, and a size the user cannot change.
    void fixedBorderWindows_data()
    {
        QTest::addColumn<std::function<QWidget *(QWidget *)>>("make");
        using Make = std::function<QWidget *(QWidget *)>;
        QTest::newRow("frmPassword") << Make([](QWidget *) -> QWidget * { return new TfrmPassword; });
        QTest::newRow("frmCambiaPassword") << Make([](QWidget *) -> QWidget * { return new TfrmCambiaPassword; });
        QTest::newRow("frmInfo") << Make([](QWidget *o) -> QWidget * { return new TfrmInfo(o); });
        QTest::newRow("frmSplash") << Make([](QWidget *o) -> QWidget * { return new TfrmSplash(o); });
        QTest::newRow("frmGuida") << Make([](QWidget *o) -> QWidget * { return new TfrmGuida(o); });
        QTest::newRow("frmLogo") << Make([](QWidget *o) -> QWidget * { return new TfrmLogo(o); });
        QTest::newRow("frmNumerazioneFat") << Make([](QWidget *o) -> QWidget * { return new TfrmNumerazioneFat(o); });
        QTest::newRow("frmCodFisc") << Make([](QWidget *o) -> QWidget * { return new TfrmCodFisc(o); });
        QTest::newRow("frmDatiVeicolo") << Make([](QWidget *o) -> QWidget * { return new TfrmDatiVeicolo(o); });
        QTest::newRow("frmDatiFattura") << Make([](QWidget *o) -> QWidget * { return new TfrmDatiFattura(o); });
    }
    void fixedBorderWindows()
    {
        QFETCH(std::function<QWidget *(QWidget *)>, make);
        TempProgramFolder folder;
        QWidget owner;
        std::unique_ptr<QWidget> w(make(&owner));
        w->show();
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint); // only the hints below, no default buttons
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
        for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint})
            QVERIFY2(!(flags & button), qPrintable(QString::number(int(button), 16)));
        QVERIFY(!(flags & Qt::FramelessWindowHint));
        QVERIFY(w->minimumSize() == w->maximumSize());
        QCOMPARE(w->size(), w->minimumSize());
        w->hide();
    }

    // A right-click menu is drawn in the desktop's normal menu font, also over the year boxes'
    // 18 and 28 point figures and the editors' bold field font.
    void contextMenusInTheNormalFont_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("quote year box") << "quotes";
        QTest::newRow("chart year box") << "chart";
        QTest::newRow("editor field") << "editor";
    }
    void contextMenusInTheNormalFont()
    {
        QFETCH(QString, box);
        QVERIFY(InstallNormalMenuFont());
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        QWidget *window = box == "quotes" ? static_cast<QWidget *>(frmMenuPreventivi)
                          : box == "chart" ? static_cast<QWidget *>(frmStatistiche)
                                           : static_cast<QWidget *>(frmPreventivi);
        ShowForm(window);
        TEdit *edit = box == "quotes" ? frmMenuPreventivi->yearBox
                      : box == "chart" ? frmStatistiche->txtAnno
                                       : frmPreventivi->txtIvaCliente;
        QVERIFY(edit->font().pointSizeF() >= 12 || edit->styleSheet().contains(QStringLiteral("12pt")));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(edit, &event);
        QMenu *menu = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                menu = m;
        QVERIFY(menu);
        const QFont normal = QApplication::font("QMenu");
        QCOMPARE(menu->font().pointSizeF(), normal.pointSizeF() > 0 ? normal.pointSizeF() : 9.0);
        QVERIFY(!menu->font().bold());
        QVERIFY(!menu->actions().isEmpty());
        for (QAction *a : menu->actions())
            QVERIFY2(!a->text().contains(QStringLiteral("Copy")) && !a->text().contains(QStringLiteral("Paste")), qPrintable(a->text()));
        menu->close();
        window->hide();
        DestroyWindowSet();
    }
};

QTEST_MAIN(TestDeskKeys)
#include "tst_desk_keys.moc"
