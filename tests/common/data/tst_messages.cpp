// How a message names a character: between double quotes where it shows as a sign of its own,
// by its code where it would not be seen or would be seen as something else.
#include "common/data/Messages.h"

#include <QTest>

class TestMessages : public QObject
{
    Q_OBJECT
private slots:
    void characterInMessage_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("named");
        const auto u = [](char32_t c) {
            return c < 0x10000 ? QString(QChar(char16_t(c))) : QString(QChar::highSurrogate(c)) + QChar(QChar::lowSurrogate(c));
        };
        // Seen: the character itself.
        QTest::newRow("a Polish letter") << u(0x141) << QString::fromUtf8("\"Ł\"");
        QTest::newRow("a Greek letter") << u(0x3A9) << QString::fromUtf8("\"Ω\"");
        QTest::newRow("a sign outside the basic plane") << u(0x1F600) << "\"" + u(0x1F600) + "\"";
        QTest::newRow("a dash") << u(0x2015) << "\"" + u(0x2015) + "\"";
        // Not seen, or seen as a break or a blank: its code.
        QTest::newRow("line separator") << u(0x2028) << "U+2028";
        QTest::newRow("paragraph separator") << u(0x2029) << "U+2029";
        QTest::newRow("em space") << u(0x2003) << "U+2003";
        QTest::newRow("ideographic space") << u(0x3000) << "U+3000";
        QTest::newRow("zero-width space") << u(0x200B) << "U+200B";
        QTest::newRow("right-to-left mark") << u(0x200F) << "U+200F";
        QTest::newRow("byte order mark") << u(0xFEFF) << "U+FEFF";
        QTest::newRow("a C1 control") << u(0x80) << "U+0080";
        QTest::newRow("a combining accent") << u(0x301) << "U+0301";
        QTest::newRow("private use") << u(0xE000) << "U+E000";
        QTest::newRow("unassigned") << u(0x0378) << "U+0378";
        QTest::newRow("a format character outside the basic plane") << u(0xE0001) << "U+E0001";
        QTest::newRow("a surrogate alone") << QString(QChar(0xD800)) << "U+D800";
    }
    void characterInMessage()
    {
        QFETCH(QString, character);
        QFETCH(QString, named);
        QCOMPARE(CharacterInMessage(character), named);
    }

    // The save refusal names the character so, and keeps its words around it.
    void unstorableCharacterWarning_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("named");
        QTest::newRow("seen") << QString::fromUtf8("Ł") << QString::fromUtf8("il carattere \"Ł\", che");
        QTest::newRow("a line separator") << QString(QChar(0x2028)) << QString::fromUtf8("il carattere U+2028, che");
    }
    void unstorableCharacterWarning()
    {
        QFETCH(QString, character);
        QFETCH(QString, named);
        const QString text = UnstorableCharacterWarning(QStringLiteral("Via e numero civico"), character);
        QVERIFY(text.startsWith(QStringLiteral("Attenzione: il campo \"Via e numero civico\" contiene ") + named));
        QVERIFY(text.endsWith(QString::fromUtf8("Sostituire il carattere e ripetere l'operazione: nessun dato è stato salvato.")));
        // Only the message's own line breaks (LF CR LF CR) are in it.
        QCOMPARE(text.count(QChar(0x2028)) + text.count(QChar(0x2029)), 0);
        QCOMPARE(text.count(QStringLiteral("\n\r\n\r")), 1);
    }

    // A cause follows its message after an empty line written with the message's own line
    // breaks; none without a cause.
    void failureCauseFollowsTheMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("told");
        const QString cause = QStringLiteral("Impossibile scrivere il file \"Numerazione.ini\": file troppo grande");
        QTest::newRow("one line") << "Attenzione: errore." << cause << "Attenzione: errore.\r\n\r\n" + cause;
        QTest::newRow("lines broken LF CR") << "Attenzione: errore.\n\r\n\rRiprovare." << cause
                                            << "Attenzione: errore.\n\r\n\rRiprovare.\n\r\n\r" + cause;
        QTest::newRow("lines broken CR LF") << "Attenzione: errore.\r\n\r\nRiprovare." << cause
                                            << "Attenzione: errore.\r\n\r\nRiprovare.\r\n\r\n" + cause;
        QTest::newRow("no cause") << "Attenzione: errore.\r\n\r\nRiprovare." << QString()
                                  << "Attenzione: errore.\r\n\r\nRiprovare.";
    }
    void failureCauseFollowsTheMessage()
    {
        QFETCH(QString, message);
        QFETCH(QString, cause);
        QFETCH(QString, told);
        QCOMPARE(WithFailureCause(message, cause), told);
    }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
