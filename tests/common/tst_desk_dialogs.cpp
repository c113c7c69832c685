// The dialogs Qt draws itself, as the program shows them: message boxes, the file, print and
// printer-properties dialogs and the copies box speak Italian and show their texts whole.
#include "common/Dialogs.h"
#include "common/QtTranslations.h"
#include "support/PictureFolder.h"
#include "support/ShownWhole.h"
#include "support/WhenShown.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestDeskDialogs : public QObject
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

    // The copies box shows its title "Numero copie da stampare" whole in the title bar.
    void copiesBoxTitleShownWhole()
    {
        const QString caption = QStringLiteral("Numero copie da stampare");
        std::unique_ptr<QInputDialog> box = MakeInputBox(caption, QStringLiteral("Copie:"), QStringLiteral("1"));
        box->show();
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The caption in the title bar's bold face, beside the window icon and three buttons.
        QVERIFY2(box->width() >= QFontMetrics(bold).horizontalAdvance(caption) + 120, qPrintable(QString::number(box->width())));
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(box->labelText(), QStringLiteral("Copie:"));
        QCOMPARE(box->textValue(), QStringLiteral("1"));
        const QStringList cut = CutTexts(box.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The print dialog and the file-open dialog Qt draws itself speak Italian: no English word
    // of theirs is left, and the file dialog starts in the user's home folder.
    void printAndFileDialogsSpeakItalian_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("print dialog") << true;
        QTest::newRow("file dialog") << false;
    }
    void printAndFileDialogsSpeakItalian()
    {
        QFETCH(bool, print);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documenti")));
        QFile file(home.filePath(QStringLiteral("Documenti/preventivo.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QPrinter printer;
        std::unique_ptr<QDialog> dialog;
        if (print) {
            dialog = std::make_unique<QPrintDialog>(&printer);
        } else {
            auto files = MakeOpenFileDialog(QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*.*)|*.*"),
                                            home.path());
            QCOMPARE(files->directory().absolutePath(), QDir(home.path()).absolutePath());
            files->setViewMode(QFileDialog::Detail);
            dialog = std::move(files);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (!print) {
            // The file dialog lists the folder on a thread of its own: the picture and the texts
            // are taken once the file is listed.
            auto *listed = dialog->findChild<QFileSystemModel *>();
            QVERIFY(listed);
            QVERIFY(QTest::qWaitFor([&] {
                const QModelIndex folder = listed->index(home.path());
                return folder.isValid() && listed->rowCount(folder) == 1;
            }));
        }
        PictureFolder pictures;
        pictures.save(dialog.get(), print ? QStringLiteral("print-dialog.png") : QStringLiteral("file-dialog.png"));
        static const QRegularExpression english(QStringLiteral(
            "\\b(Pages?|Folder|File Folder|Print|Printer|Copies|Collate|Reverse|Options|Properties|Cancel|Open|Look in|"
            "Name|Size|Type|Date Modified|Kind|Drive|Files of type|File name|Back|Forward|Parent Directory|Detail View|"
            "List View|Create New Folder|My Computer|Recent Places|All|Current Page|Selection|"
            "Color|Grayscale|Duplex|None|Long side|Short side|Output|Page Set|Odd|Even|Location|Setup|Ink|Paper)\\b"));
        QStringList left;
        for (const QString &text : ShownTexts(dialog.get())) {
            const QString plain = QString(text).remove(QLatin1Char('&'));
            if (english.match(plain).hasMatch())
                left << plain;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        dialog->hide();
    }

    // The print dialog's "Opzioni" tab (printing on both sides) and the printer properties
    // speak Italian too: every tab and every control of theirs, found by its text.
    void printOptionsAndPropertiesSpeakItalian()
    {
        static const QRegularExpression english(QStringLiteral(
            "\\b(Double|Sided|Printing|Off|On|Long|Short|side|binding|Advanced|Job|Options|Page|Setup|Properties|"
            "Printer|Color|Grayscale|Duplex|None|Copies|Collate|Reverse|Output|Settings|Cancel|Paper|Orientation|"
            "Portrait|Landscape|Margins|Size|Source|Width|Height|Pages per sheet|Layout|Banner|Priority|Scheduled)\\b"));
        const auto englishIn = [](const QStringList &texts) {
            QStringList left;
            for (const QString &text : texts) {
                const QString plain = QString(text).remove(QLatin1Char('&'));
                if (english.match(plain).hasMatch())
                    left << plain;
            }
            return left;
        };
        // Every tab's caption, and the texts of every tab page in turn as the current one.
        const auto tabTexts = [](QWidget *root, PictureFolder &pictures, const QString &stem) {
            QStringList texts;
            for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    texts << tabs->tabText(i) << ShownTexts(tabs->widget(i));
                    pictures.save(root, stem + QStringLiteral("-%1.png").arg(i + 1));
                }
            }
            return texts;
        };
        QVERIFY(InstallQtTranslations());
        PictureFolder pictures;
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        QPushButton *more = nullptr;
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text().contains(QStringLiteral(">>")))
                more = b;
        QVERIFY(more);
        QVERIFY2(!more->text().contains(QStringLiteral("Options")), qPrintable(more->text()));
        more->click(); // the options shown
        auto *tabs = dialog.findChild<QTabWidget *>();
        QVERIFY(tabs);
        int options = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (QString(tabs->tabText(i)).remove(QLatin1Char('&')) == QStringLiteral("Opzioni"))
                options = i;
        QVERIFY(options >= 0);
        tabs->setCurrentIndex(options);
        const QStringList optionTexts = ShownTexts(tabs->widget(options));
        pictures.save(&dialog, QStringLiteral("print-dialog-options.png"));
        for (const char *italian : {"Stampa fronte/retro", "Disattivata", "Rilegatura sul lato lungo", "Rilegatura sul lato corto"})
            QVERIFY2(optionTexts.contains(QString::fromUtf8(italian)), qPrintable(optionTexts.join(QStringLiteral(" | "))));
        QStringList left = englishIn(optionTexts + tabTexts(&dialog, pictures, QStringLiteral("print-dialog-tab")));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));

        // The printer properties, a modal dialog of Qt's: looked at and closed from the event
        // loop it runs, never waited on.
        QPushButton *properties = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
        QVERIFY(properties && properties->isEnabled());
        QStringList propertyTexts;
        bool seen = false;
        WhenShown propertiesShown([&](QWidget *w) { return qobject_cast<QDialog *>(w) && w != &dialog; },
                                  [&](QWidget *box) {
                                      seen = QApplication::activeModalWidget() == box;
                                      propertyTexts << box->windowTitle() << ShownTexts(box)
                                                    << tabTexts(box, pictures, QStringLiteral("printer-properties"));
                                      static_cast<QDialog *>(box)->reject();
                                  });
        properties->click();
        QVERIFY(seen);
        QVERIFY2(propertyTexts.contains(QStringLiteral("Proprietà della stampante")), qPrintable(propertyTexts.join(QStringLiteral(" | "))));
        left = englishIn(propertyTexts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        dialog.hide();
    }
};

QTEST_MAIN(TestDeskDialogs)
#include "tst_desk_dialogs.moc"
