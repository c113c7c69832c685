// What every window of the program shares on the desktop: Qt's own texts in Italian, buttons
// pressed by Enter and showing their focus, dialog borders, hints and captions shown whole.
#include "common/Dialogs.h"
#include "common/QtTranslations.h"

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
};

QTEST_MAIN(TestDesk)
#include "tst_desk.moc"
