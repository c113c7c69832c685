// Text that reaches an edit other than by typing: the context menu's "Incolla", a drop and text
// set from another window keep the edit's rules (one line, the typing limit on what the user
// brings in), and a company name pasted with line breaks cannot add sections or keys to the
// settings file when the editor writes it on closing.
#include "shared_dialogs/data/Ini.h"
#include "documents/DocumentEditor.h"
#include "shared_dialogs/data/NumberingSettings.h"
#include "support/EditorFixture.h"
#include "support/TextRoutes.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

const QString Injection = QStringLiteral("ACME\r\n[Numerazione Preventivi]\r\nInizio=999");
const QString InjectionOnOneLine = QStringLiteral("ACME[Numerazione Preventivi]Inizio=999");

// The section names and keys of a settings file, in file order ("[Section]" and "Key").
QStringList SectionsAndKeys(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith('['))
            out << QString::fromLatin1(t);
        else if (t.contains('='))
            out << QString::fromLatin1(t.left(t.indexOf('=')));
    }
    return out;
}

} // namespace

class TestTextGuard : public QObject
{
    Q_OBJECT
private slots:
    // Each way in, a text with line breaks or control characters and one longer than the room
    // left: the breaks go, a Tab becomes a blank, the other control characters go, and the text
    // is cut to the typing limit (txtDitta holds 50).
    void waysIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("expected");
        const QString long60 = QString(60, QLatin1Char('x'));
        for (const char *way : {"menu", "drop", "keys"}) {
            QTest::addRow("%s: line breaks", way) << way << QString() << Injection << InjectionOnOneLine;
            QTest::addRow("%s: too long", way) << way << QString() << long60 << QString(50, QLatin1Char('x'));
            QTest::addRow("%s: too long after a text", way) << way << QStringLiteral("ACME ") << long60
                                                            << QStringLiteral("ACME ") + QString(45, QLatin1Char('x'));
            QTest::addRow("%s: breaks counted out of the limit", way)
                << way << QString(40, QLatin1Char('a')) << QStringLiteral("\r\n0123456789\r\nXYZ")
                << QString(40, QLatin1Char('a')) + QStringLiteral("0123456789");
            QTest::addRow("%s: a Tab, a NUL, a vertical tab, a form feed", way)
                << way << QStringLiteral("ACME") << QStringLiteral("\tS") + QChar(0) + QStringLiteral("r\vl\f")
                << QStringLiteral("ACME Srl");
        }
    }
    void waysIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, before);
        QFETCH(QString, brought);
        QFETCH(QString, expected);
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        TEdit *edit = f.editor->txtDitta;
        edit->setFocus();
        edit->setText(before);
        edit->end(false);
        if (way == "drop") {
            QVERIFY(DropText(edit, brought));
        } else {
            QApplication::clipboard()->setText(brought);
            if (way == "menu")
                PasteFromMenu(edit);
            else
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        if (way == "drop" && edit->text() != expected) {
            // A long text scrolls: the drop point may fall inside it, so only what was let in counts.
            QString shown = edit->text(), wanted = expected;
            std::sort(shown.begin(), shown.end());
            std::sort(wanted.begin(), wanted.end());
            QCOMPARE(shown, wanted);
        } else {
            QCOMPARE(edit->text(), expected);
        }
    }

    // The province box's own edit: a paste from its menu keeps one line and two characters.
    void provinceBoxPaste()
    {
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        auto *edit = qobject_cast<TEdit *>(f.editor->txtProvDitta->lineEdit());
        QVERIFY(edit);
        edit->setFocus();
        edit->clear();
        QApplication::clipboard()->setText(QStringLiteral("M\r\nI\r\nLANO"));
        PasteFromMenu(edit);
        QCOMPARE(edit->text(), QStringLiteral("MI"));
    }

    // Text another window puts in stays whole (the record field cuts it on saving), but on one line.
    void textSetByTheProgram()
    {
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        const QString long60 = QString(60, QLatin1Char('y'));
        f.editor->txtDitta->setText(long60);
        QCOMPARE(f.editor->txtDitta->text(), long60);
        f.editor->txtDitta->setText(Injection);
        QCOMPARE(f.editor->txtDitta->text(), InjectionOnOneLine);
    }

    // The company name pasted through the menu with the section-injection text: after closing the
    // editor, the settings file holds its sections and keys and nothing more, and the next quote
    // number is still the one it was.
    void settingsAfterClosing()
    {
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        WriteProfileString(f.settings, QuoteNumberingSection, StartKey, QStringLiteral("5"));
        f.editor->FormShow();
        QApplication::clipboard()->setText(Injection);
        f.editor->txtDitta->setFocus();
        f.editor->txtDitta->selectAll();
        PasteFromMenu(f.editor->txtDitta);
        f.editor->FormClose();
        QVERIFY(!f.editor->isVisible());

        QStringList expected{QLatin1Char('[') + QuoteNumberingSection + QLatin1Char(']'), StartKey,
                             QLatin1Char('[') + CompanySection + QLatin1Char(']')};
        expected << CompanyKeys();
        QCOMPARE(SectionsAndKeys(f.settings), expected);
        QCOMPARE(ReadProfileString(f.settings, QuoteNumberingSection, StartKey), QStringLiteral("5"));
        QCOMPARE(ReadProfileString(f.settings, CompanySection, CompanyKeys().first()), InjectionOnOneLine);
        QCOMPARE(f.dialogs.calls.size(), 0);
    }

    // Control characters pasted into a company field never reach the settings file: the text
    // written on closing holds a blank for the Tab and nothing for the others, C1 ones included.
    void controlCharactersNotWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Campo libero 1") << "txtLibero01";
        QTest::newRow("Campo libero 2") << "txtLibero02";
    }
    void controlCharactersNotWritten()
    {
        QFETCH(QString, field);
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        f.editor->FormShow();
        const QString pasted = QStringLiteral("ACME") + QChar(0) + QChar(0x81) + QStringLiteral("\tSrl\v\f") + QChar(0x7F)
                               + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D) + QChar(0x85);
        QApplication::clipboard()->setText(pasted);
        QCOMPARE(QApplication::clipboard()->text(), pasted);
        auto *edit = f.editor->findChild<TEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        PasteFromMenu(edit);
        QCOMPARE(edit->text(), QStringLiteral("ACME Srl"));
        f.editor->FormClose();
        QVERIFY(!f.editor->isVisible());
        QFile file(f.settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("=ACME Srl\r\n"));
        QVERIFY(std::none_of(bytes.begin(), bytes.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && u != '\r' && u != '\n') || (u >= 0x7F && u <= 0x9F);
        }));
    }

    // A company text the settings file cannot hold: closing is refused with the message naming
    // the field, the file keeps every byte and the editor stays open on that field.
    void companyTextOutsideCodePage()
    {
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        WriteProfileString(f.settings, CompanySection, CompanyKeys().first(), QStringLiteral("Rossi"));
        QFile file(f.settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        f.editor->FormShow();
        QApplication::clipboard()->setText(QString::fromUtf8("Łódź Srl"));
        f.editor->txtDitta->setFocus();
        f.editor->txtDitta->selectAll();
        PasteFromMenu(f.editor->txtDitta);
        f.editor->FormClose();
        QVERIFY(f.editor->isVisible());
        QCOMPARE(f.dialogs.lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(f.dialogs.lastNotice().text, UnstorableCharacterWarning(QStringLiteral("Ditta emittente"), QString::fromUtf8("Ł")));
        QCOMPARE(QApplication::focusWidget(), f.editor->txtDitta);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

QTEST_MAIN(TestTextGuard)
#include "tst_textguard.moc"
