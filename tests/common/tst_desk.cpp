// What every window of the program shares on the desktop: Qt's own texts in Italian, buttons
// pressed by Enter and showing their focus, dialog borders, hints and captions shown whole.
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/QtTranslations.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestDesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallQtTranslations()); }

    // The notice, question and plain boxes the program shows: every button in Italian.
    void messageBoxButtonsSpeakItalian_data()
    {
        QTest::addColumn<int>("box"); // 0 notice, 1 question, 2 plain message
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("notice OK") << 0 << int(QMessageBox::Ok) << QStringLiteral("OK");
        QTest::newRow("notice Cancel") << 0 << int(QMessageBox::Cancel) << QStringLiteral("Annulla");
        QTest::newRow("question Yes") << 1 << int(QMessageBox::Yes) << QStringLiteral("Sì");
        QTest::newRow("question No") << 1 << int(QMessageBox::No) << QStringLiteral("No");
        QTest::newRow("plain OK") << 2 << int(QMessageBox::Ok) << QStringLiteral("OK");
    }
    void messageBoxButtonsSpeakItalian()
    {
        QFETCH(int, box);
        QFETCH(int, button);
        QFETCH(QString, text);
        const QString message = QStringLiteral("Attenzione: prova.");
        std::unique_ptr<QMessageBox> b = box == 0   ? MakeNoticeBox(NoticeKind::Warning, message)
                                         : box == 1 ? MakeQuestionBox(message)
                                                    : MakePlainMessageBox(message);
        QAbstractButton *found = b->button(QMessageBox::StandardButton(button));
        QVERIFY(found);
        QCOMPARE(found->text().remove(QLatin1Char('&')), text);
        QCOMPARE(b->text(), message);
    }

    // The file-open dialog drawn by Qt itself speaks Italian too.
    void fileDialogSpeaksItalian()
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    }

    void installingTwiceKeepsOneCatalogue()
    {
        QVERIFY(InstallQtTranslations());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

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
};

QTEST_MAIN(TestDesk)
#include "tst_desk.moc"
