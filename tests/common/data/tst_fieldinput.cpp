// What the card fields let through and what they do to their texts: the key filters (the two
// character sets, digits, the decimal comma), the one rule for text brought in at once, and the
// text steps.
#include "common/data/KeyFilter.h"
#include "common/data/Numbers.h"
#include "common/data/Text.h"

#include <QTest>

// Registers the enums so they can be used as QTest data columns and read with QFETCH.
Q_DECLARE_METATYPE(KeyFilter)
Q_DECLARE_METATYPE(TextSteps)
Q_DECLARE_METATYPE(TextRoute)

class TestFieldInput : public QObject
{
    Q_OBJECT
private slots:
    // Every code point from 0x20 to 0xFF is checked against the literal list, so a character added
    // to or missing from either set fails. Characters above 0xFF, such as the euro sign, are
    // covered by the key rows instead.
    void filterSets()
    {
        // The 51 characters of set A, exactly; set B is set A without &.
        const QString setA = QStringLiteral("&/<>\u0080£°ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");
        // Guards the literal itself, so a character lost from the string is caught before the loop
        // uses it.
        QCOMPARE(setA.size(), 51);
        int refusedA = 0, refusedB = 0;
        for (int u = 0x20; u <= 0xFF; ++u) {
            const QChar c(u);
            QCOMPARE(RefusedBySetA(c), setA.contains(c));
            QCOMPARE(RefusedBySetB(c), setA.contains(c) && c != QLatin1Char('&'));
            refusedA += RefusedBySetA(c);
            refusedB += RefusedBySetB(c);
        }
        QCOMPARE(refusedA, 51);
        QCOMPARE(refusedB, 50);
    }

    // Each row gives a key code and the text its key event would carry. `none` stands for
    // characters typed without a key code of their own.
    void keys_data()
    {
        QTest::addColumn<KeyFilter>("filter");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        const int none = Qt::Key_unknown;
        QTest::newRow("A refuses &") << KeyFilter::SetA << int(Qt::Key_Ampersand) << "&" << false;
        QTest::newRow("B lets & through") << KeyFilter::SetB << int(Qt::Key_Ampersand) << "&" << true;
        QTest::newRow("A refuses è") << KeyFilter::SetA << none << "\u00E8" << false;
        QTest::newRow("B refuses è") << KeyFilter::SetB << none << "\u00E8" << false;
        QTest::newRow("A lets ã through") << KeyFilter::SetA << none << "\u00E3" << true;
        QTest::newRow("A lets ß through") << KeyFilter::SetA << none << "\u00DF" << true;
        QTest::newRow("A lets the euro sign through") << KeyFilter::SetA << none << "\u20AC" << true;
        QTest::newRow("A lets letters through") << KeyFilter::SetA << int(Qt::Key_A) << "a" << true;
        // A key that carries no text, such as Home, passes the character sets because there is no
        // character to refuse.
        QTest::newRow("A lets keys without a character through") << KeyFilter::SetA << int(Qt::Key_Home) << "" << true;
        QTest::newRow("digits take a digit") << KeyFilter::Digits << int(Qt::Key_5) << "5" << true;
        QTest::newRow("digits refuse a letter") << KeyFilter::Digits << int(Qt::Key_A) << "a" << false;
        QTest::newRow("digits refuse a blank") << KeyFilter::Digits << int(Qt::Key_Space) << " " << false;
        QTest::newRow("digits refuse the comma") << KeyFilter::Digits << int(Qt::Key_Comma) << "," << false;
        QTest::newRow("decimals take the comma") << KeyFilter::DecimalComma << int(Qt::Key_Comma) << "," << true;
        // The digit filters let the editing keys through: Backspace and Delete, the left and right
        // arrows, Tab, Backtab and Enter.
        QTest::newRow("digits take Backspace") << KeyFilter::Digits << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("digits take Delete") << KeyFilter::Digits << int(Qt::Key_Delete) << "\u007F" << true;
        QTest::newRow("digits take the left arrow") << KeyFilter::Digits << int(Qt::Key_Left) << "" << true;
        QTest::newRow("digits take the right arrow") << KeyFilter::Digits << int(Qt::Key_Right) << "" << true;
        // Other movement keys are refused by the digit filters: Home, End and the up and down
        // arrows.
        QTest::newRow("digits refuse Home") << KeyFilter::Digits << int(Qt::Key_Home) << "" << false;
        QTest::newRow("digits refuse End") << KeyFilter::Digits << int(Qt::Key_End) << "" << false;
        QTest::newRow("digits refuse the up arrow") << KeyFilter::Digits << int(Qt::Key_Up) << "" << false;
        QTest::newRow("digits refuse the down arrow") << KeyFilter::Digits << int(Qt::Key_Down) << "" << false;
        QTest::newRow("digits let Tab through") << KeyFilter::Digits << int(Qt::Key_Tab) << "\t" << true;
        QTest::newRow("decimals let Shift+Tab through") << KeyFilter::DecimalComma << int(Qt::Key_Backtab) << "" << true;
        // A Ctrl shortcut carries a control character as its text, such as 0x01 for Ctrl+A, and
        // passes so that select-all, paste and undo keep working.
        QTest::newRow("digits let Ctrl+A through") << KeyFilter::Digits << int(Qt::Key_A) << "\u0001" << true;
        QTest::newRow("digits let Ctrl+V through") << KeyFilter::Digits << int(Qt::Key_V) << "\u0016" << true;
        QTest::newRow("decimals let Ctrl+Z through") << KeyFilter::DecimalComma << int(Qt::Key_Z) << "\u001A" << true;
        QTest::newRow("digits let Enter through") << KeyFilter::Digits << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("digits refuse the point") << KeyFilter::Digits << int(Qt::Key_Period) << "." << false;
        // A character reached with AltGr still carries its printable text, so it is judged like
        // any other character and refused.
        QTest::newRow("decimals refuse an AltGr character") << KeyFilter::DecimalComma << int(Qt::Key_At) << "@" << false;
        QTest::newRow("any takes all") << KeyFilter::Any << int(Qt::Key_Ampersand) << "&" << true;
    }
    void keys()
    {
        QFETCH(KeyFilter, filter);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // The filter, key code and text all feed one decision, the same as a live key event would.
        QCOMPARE(KeyPassesFilter(filter, key, text), passes);
    }

    // A text put into a field: typed (a key), committed by an input method or brought (a paste,
    // a drop). Control characters go first (a Tab becomes a blank). A number box (one with a
    // number reader) judges a committed or brought text on its whole text after the insertion:
    // taken whole when it fits and reads as a number, refused otherwise, never cut. A digits-only
    // box without one takes whole digits that fit. Other fields cut to the room, then refuse a
    // typed or committed text outside Windows-1252 or with a character their filter refuses.
    // Expected "<refused>" where the field stays as it was. "before" is the field's text, the
    // insertion at `at` (-1: the end) in place of `replaced` characters.
    void insertion_data()
    {
        QTest::addColumn<KeyFilter>("filter");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<TextRoute>("route");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Short aliases for the three routes, so each row fits on one line.
        const auto key = TextRoute::Typed, commit = TextRoute::Committed, brought = TextRoute::Brought;
        const QString refused = QStringLiteral("<refused>");
        // A maxLength of 0 means no typing limit. An `at` of -1 is turned into the end of `before`
        // when the row is run.
        const int noLimit = 0, end = -1;
        // One call per row keeps all nine columns in the same order.
        const auto row = [](const char *name, KeyFilter filter, bool number, int maxLength, const QString &before, int at,
                            int replaced, TextRoute route, const QString &text, const QString &expected) {
            QTest::newRow(name) << filter << number << maxLength << before << at << replaced << route << text << expected;
        };
        const auto any = KeyFilter::Any, digits = KeyFilter::Digits, decimal = KeyFilter::DecimalComma;
        // Line breaks, control characters and the room of a text field.
        row("line breaks go before the room is counted", any, false, 2, "", end, 0, brought, "MI\r\n", "MI");
        row("a cell copied from a spreadsheet", any, false, noLimit, "", end, 0, brought, "MILANO\r\nFINE", "MILANOFINE");
        row("cut to the room", any, false, 2, "", end, 0, brought, "MILANO", "MI");
        // A full field gives an empty insertion, not a refusal: the result is an empty string, not
        // an empty optional.
        row("no room: nothing, not refused", any, false, 2, "XY", end, 0, brought, "X", "");
        // Replacing 2 of the 4 characters frees 2 places, so "XYZ" is cut to "XY".
        row("the selection makes room", any, false, 4, "ABCD", 1, 2, brought, "XYZ", "XY");
        // With a room of 1, only "x" is left before the code page is judged, so the later
        // characters never cause a refusal. Compare the same commit with a room of 3 further down.
        row("a commit cut to the room before its code page is judged", any, false, 1, "", end, 0, commit, "x\u00E0\u0105", "x");
        // The emoji is a surrogate pair. A room of 2 would hold only its first half, so the whole
        // character is dropped.
        row("half a character is not kept", any, false, 2, "", end, 0, brought, "a\U0001F600", "a");
        row("control characters: a Tab becomes a blank, the others go", any, false, noLimit, "", end, 0, brought,
            QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c\u000Bd\u000Ce\u001Bf\u007Fg"), "a bcdefg");
        row("control characters: a committed NUL and Tab", any, false, noLimit, "", end, 0, commit,
            QChar(0) + QStringLiteral("x\ty"), "x y");
        // The Tab counts as one blank: "ab cd" cut to a room of 3 gives "ab ".
        row("control characters: a Tab takes the room of a blank", any, false, 3, "", end, 0, brought, "ab\tcd", "ab ");
        row("control characters only: the blank of the Tab", any, false, noLimit, "", end, 0, brought, QStringLiteral("\t") + QChar(0),
            " ");
        // Windows-1252.
        row("a commit outside the code page", any, false, 3, "", end, 0, commit, "x\u00E0\u0105", refused);
        row("a key outside the code page", any, false, noLimit, "", end, 0, key, "\u0105", refused);
        row("a commit in the code page", any, false, noLimit, "", end, 0, commit, "\u00E8\u20AC", "\u00E8\u20AC");
        // Brought text skips the code-page check and goes in unchanged.
        row("a paste outside the code page goes in", any, false, noLimit, "", end, 0, brought, "\u0141\u00F3d\u017A",
            "\u0141\u00F3d\u017A");
        // A digits-only code (a postal code, a VAT number): whole digits that fit, or nothing.
        row("digits: leading zeros pasted", digits, false, 11, "", end, 0, brought, "0012", "0012");
        row("digits: letters, blank, point and comma pasted", digits, false, 11, "", end, 0, brought, "ab 12.3,x", refused);
        row("digits: a postal code with letters", digits, false, 5, "", end, 0, brought, "ab12", refused);
        row("digits: a commit with a dead-key letter", digits, false, 11, "", end, 0, commit, "1\u00E8\u0105", refused);
        row("digits: a commit of digits", digits, false, 11, "", end, 0, commit, "42", "42");
        row("digits: the comma", digits, false, 11, "", end, 0, brought, "12,5", refused);
        // Line breaks are removed first, so only "0012" is judged and it goes in whole.
        row("digits: a line break around digits", digits, false, 11, "", end, 0, brought, "\r\n0012\r\n", "0012");
        // A blank is not a control character, so it stays and the whole paste is refused.
        row("digits: a blank after the digits", digits, false, 11, "", end, 0, brought, "0012 ", refused);
        row("digits: the refused part is not cut away", digits, false, 2, "", end, 0, brought, "12abc", refused);
        // "12" plus "3456" needs 6 places against a room of 5. A digits-only box refuses it rather
        // than cutting it, unlike a text field.
        row("digits: digits longer than the room", digits, false, 5, "12", end, 0, brought, "3456", refused);
        // A typed key into a full box gives an empty insertion, just as a paste does in a full
        // text field.
        row("digits: a key into a full box", digits, false, 2, "12", end, 0, key, "3", "");
        // Decimal comma, no number reader.
        row("decimal: a price with the comma", decimal, false, 10, "", end, 0, brought, "12,50", "12,50");
        row("decimal: the point", decimal, false, 10, "", end, 0, brought, "12.50", refused);
        row("decimal: thousands separator", decimal, false, 10, "", end, 0, brought, "1.234,50", refused);
        row("decimal: a currency after it", decimal, false, 10, "", end, 0, brought, "12,50 EUR", refused);
        row("decimal: a minus sign", decimal, false, 10, "", end, 0, brought, "-5", refused);
        row("decimal: a commit with the comma", decimal, false, 10, "", end, 0, commit, "2,5", "2,5");
        // A number box: the whole text after the insertion must fit and read as a number.
        row("number: a point into a quantity with one place left", decimal, true, 6, "12345", end, 0, brought, "9.5",
            refused);
        // "123459" is exactly 6 characters and reads as a number, so the digit goes in.
        row("number: a digit into a quantity with one place left", decimal, true, 6, "12345", end, 0, brought, "9",
            "9");
        // "1250,75" has 7 characters, one more than the limit of 6. A million ("1000000") fails
        // the same way.
        row("number: decimals longer than a quantity", decimal, true, 6, "", end, 0, brought, "1250,75", refused);
        row("number: a million into a quantity", decimal, true, 6, "", end, 0, brought, "1000000", refused);
        row("number: eleven digits into a price", decimal, true, 10, "", end, 0, brought, "12345678901", refused);
        row("number: a currency after it, with room", decimal, true, 10, "", end, 0, brought, "12,50 EUR", refused);
        row("number: a currency with room for the number only", decimal, true, 10, "12345", end, 0, brought,
            "12,50 EUR", refused);
        row("number: the point", decimal, true, 10, "", end, 0, brought, "12.50", refused);
        row("number: thousands separator", decimal, true, 10, "", end, 0, brought, "1.234,50", refused);
        // The reader accepts blanks around the number, and they are kept as brought.
        row("number: blanks around", decimal, true, 15, "", end, 0, brought, " 7,1 ", " 7,1 ");
        row("number: an exponent", decimal, true, 15, "", end, 0, brought, "1e3", "1e3");
        // With a reader, the whole text decides for brought text, so a sign and a comma pass even
        // in a digits box.
        row("number: a sign into a digits box", digits, true, 10, "", end, 0, brought, "-0,4", "-0,4");
        row("number: a price", decimal, true, 10, "", end, 0, brought, "12,50", "12,50");
        row("number: leading zeros", digits, true, 10, "", end, 0, brought, "0012", "0012");
        row("number: line breaks around", decimal, true, 10, "", end, 0, brought, "\r\n12,50\r\n", "12,50");
        row("number: a Tab inside", decimal, true, 10, "", end, 0, brought, "1\t2", refused);
        // A box holding only blanks counts as readable, as "or blank" in the reader's name allows.
        row("number: blanks only, the empty box", decimal, true, 10, "", end, 0, brought, "   ", "   ");
        // Inserting at 1 gives "1 2", which does not read as a number.
        row("number: a blank between digits", decimal, true, 10, "12", 1, 0, brought, " ", refused);
        row("number: a text the leaving rule cannot read", digits, true, 10, "", end, 0, brought, "1,2,3", refused);
        // The decimals are judged together with the existing whole part: "12,5" reads as a number.
        row("number: the decimals after the typed whole part", decimal, true, 10, "12", end, 0, brought, ",5", ",5");
        row("number: a second comma", decimal, true, 10, "1,2", end, 0, brought, ",5", refused);
        // Inserting at 0 gives "-1250". Appending gives "1250-", which is refused.
        row("number: a sign in front", decimal, true, 10, "1250", 0, 0, brought, "-", "-");
        row("number: a sign after the digits", decimal, true, 10, "1250", end, 0, brought, "-", refused);
        // The whole text is replaced, so only "9,5" is judged.
        row("number: over the selection", decimal, true, 6, "12345", 0, 5, brought, "9,5", "9,5");
        // Replacing "345" in "12,345" gives "12,a", which is not a number.
        row("number: over part of the selection", decimal, true, 6, "12,345", 3, 3, brought, "a", refused);
        row("number: a commit judged whole", decimal, true, 15, "", end, 0, commit, " 7,1 ", " 7,1 ");
        // "1234567" would need 7 places. A commit to a number box is refused whole, never cut.
        row("number: a commit too long", decimal, true, 6, "12345", end, 0, commit, "67", refused);
        // Text made only of line breaks leaves nothing to insert, which gives an empty result
        // rather than a refusal.
        row("number: nothing brought", decimal, true, 6, "12", end, 0, brought, "\r\n", "");
        // A typed key still goes through the key filter, so 'e' is refused even though a pasted
        // "1e3" passes.
        row("number: keys keep their filter", decimal, true, 10, "", end, 0, key, "e", refused);
        row("number: a key into a full box", decimal, true, 2, "12", end, 0, key, "3", "");
        // The character sets bind what is typed only.
        row("set A: a commit of an accented letter", KeyFilter::SetA, false, 50, "", end, 0, commit, "\u00E8", refused);
        row("set A: a commit of a letter it lets through", KeyFilter::SetA, false, 50, "", end, 0, commit, "\u00E3",
            "\u00E3");
        row("set A: a pasted accented name", KeyFilter::SetA, false, 50, "", end, 0, brought, "Nicol\u00F2", "Nicol\u00F2");
        row("set B: a commit of &", KeyFilter::SetB, false, 50, "", end, 0, commit, "&", "&");
    }
    void insertion()
    {
        QFETCH(KeyFilter, filter);
        QFETCH(bool, number);
        QFETCH(int, maxLength);
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(int, replaced);
        QFETCH(TextRoute, route);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // A row with a number reader gets ReadsAsNumberOrBlank. Every other row gets no reader,
        // and an `at` of -1 becomes the end of `before`.
        const InsertionSite site{filter, number ? ReadsAsNumberOrBlank : nullptr, maxLength, before,
                                 at < 0 ? int(before.size()) : at, replaced};
        const std::optional<QString> got = GuardedInsertion(site, text, route);
        // An empty optional means the field stays as it was, shown by the "<refused>" marker.
        QCOMPARE(got.value_or(QStringLiteral("<refused>")), expected);
    }

    // A number box judges a paste or a commit by the text it will hold once left: its leaving
    // rule runs over the whole text after the insertion, and the result must fit the typing limit
    // and the record field and read back as a number. Boxes: a document row's quantity (six
    // characters, blanks kept, up to four decimals), a card's amount (fifteen, four decimals, at
    // least two), a card's whole number (fifteen), the stock dialog's box (no typing limit, the
    // card's fifteen-character stock field), a box with a reader and no leaving rule. "before" is
    // the box's text, the insertion at `at` (-1: the end) in place of `replaced` characters.
    void numberBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<TextRoute>("route");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "<refused>": the box stays as it was
        // Short aliases for the two routes used in these rows.
        const auto brought = TextRoute::Brought, commit = TextRoute::Committed;
        const int end = -1;
        const auto row = [](const char *name, const char *box, const char *before, int at, int replaced, TextRoute route,
                            const char *text, const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(box) << QString::fromLatin1(before) << at << replaced << route
                                << QString::fromLatin1(text) << QString::fromLatin1(expected);
        };
        // Written out in full, 1e6 is 1000000, 7 characters against a quantity's 6, while 1e5 is
        // 100000, which fits. A commit is judged the same way.
        row("quantity: a million written short", "quantity", "", end, 0, brought, "1e6", "<refused>");
        row("quantity: a million committed", "quantity", "", end, 0, commit, "1e6", "<refused>");
        row("quantity: a hundred thousand written short", "quantity", "", end, 0, brought, "1e5", "1e5");
        // The exponent joins the typed digits, so the box would hold "12e6", twelve million, which
        // is too long once written out.
        row("quantity: an exponent after typed digits", "quantity", "12", end, 0, brought, "e6", "<refused>");
        row("quantity: written short over the selection", "quantity", "12345", 0, 5, brought, "1e5", "1e5");
        row("quantity: 1e15 is written with an exponent", "quantity", "", end, 0, brought, "1e15", "<refused>");
        row("quantity: 1e300", "quantity", "", end, 0, brought, "1e300", "<refused>");
        row("quantity: a sign", "quantity", "", end, 0, brought, "-0,4", "-0,4");
        row("quantity: blanks around", "quantity", "", end, 0, brought, " 7,1 ", " 7,1 ");
        row("quantity: blanks only", "quantity", "", end, 0, brought, "   ", "   ");
        // 1e-5 is below the quantity's four decimals and becomes 0, which still reads as a number,
        // so the text is kept as brought.
        row("quantity: too small to keep, 0", "quantity", "", end, 0, brought, "1e-5", "1e-5");
        row("amount: a thousand written short", "amount", "", end, 0, brought, "1e3", "1e3");
        row("amount: blanks around", "amount", "", end, 0, brought, " 7,1 ", " 7,1 ");
        // An amount gets at least two decimals: 1e11 is 12 digits plus ",00", 15 characters, while
        // 1e12 gives 16 and is refused.
        row("amount: fifteen characters once completed", "amount", "", end, 0, brought, "1e11", "1e11");
        row("amount: sixteen characters once completed", "amount", "", end, 0, brought, "1e12", "<refused>");
        // Fifteen digits plus ",00" make 18 characters, more than the 15 allowed.
        row("amount: fifteen digits get two decimals more", "amount", "", end, 0, brought, "999999999999999", "<refused>");
        row("amount: 1e15 completed is no number", "amount", "", end, 0, brought, "1e15", "<refused>");
        row("amount: 1e300", "amount", "", end, 0, brought, "1e300", "<refused>");
        row("amount: 1e300 committed", "amount", "", end, 0, commit, "1e300", "<refused>");
        // -0,4 rounds to 0 for a whole number, which is accepted.
        row("whole: a sign rounded to 0", "whole", "", end, 0, brought, "-0,4", "-0,4");
        // 1e14 is 1 followed by 14 zeros, 15 digits, which fits. 1e15 needs 16.
        row("whole: fifteen digits written short", "whole", "", end, 0, brought, "1e14", "1e14");
        row("whole: 1e15", "whole", "", end, 0, brought, "1e15", "<refused>");
        // The stock box has no typing limit, so the card's 15-character field is the only bound.
        row("stock: fifteen digits", "stock", "", end, 0, brought, "123456789012345", "123456789012345");
        row("stock: sixteen digits, longer than the field", "stock", "", end, 0, brought, "1234567890123456", "<refused>");
        row("stock: a digit more than the field holds", "stock", "12345678901234", end, 0, brought, "56", "<refused>");
        // With the sign, "-123456789012345" is 16 characters, one more than the field holds.
        row("stock: fifteen digits and a sign", "stock", "", end, 0, brought, "-123456789012345", "<refused>");
        row("stock: fourteen digits and a sign", "stock", "", end, 0, brought, "-12345678901234", "-12345678901234");
        // With no leaving rule the text is judged as brought, so "1e3" goes in unchanged.
        row("no leaving rule: kept as brought", "no rule", "", end, 0, brought, "1e3", "1e3");
    }
    void numberBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(int, replaced);
        QFETCH(TextRoute, route);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Every box starts as a decimal-comma box with a reader and no typing limit, and the
        // branches below change only what differs.
        InsertionSite site{KeyFilter::DecimalComma, ReadsAsNumberOrBlank, 0, before, at < 0 ? int(before.size()) : at,
                           replaced};
        if (box == QLatin1String("quantity")) {
            site.maxLength = 6;
            site.leaves = NormalizeNumberText;
        } else if (box == QLatin1String("amount")) {
            site.maxLength = 15;
            // The lambda fixes the amount's decimals at 4, so NormalizeAmountText fits the
            // one-argument leaving rule.
            site.leaves = [](const QString &t) { return NormalizeAmountText(t, 4); };
        } else if (box == QLatin1String("whole")) {
            site.filter = KeyFilter::Digits;
            site.maxLength = 15;
            site.leaves = NormalizeIntegerText;
        } else if (box == QLatin1String("stock")) {
            site.filter = KeyFilter::Digits;
            // The stock box sets the record field's room and leaves maxLength at 0.
            site.fieldRoom = 15;
            site.leaves = NormalizeIntegerText;
        } else {
            site.maxLength = 10;
        }
        // The result is checked through the same marker as in insertion().
        const std::optional<QString> got = GuardedInsertion(site, text, route);
        QCOMPARE(got.value_or(QStringLiteral("<refused>")), expected);
    }

    // Which modifiers make a key a shortcut rather than a character.
    void shortcutModifiers()
    {
        // Ctrl alone, or Ctrl with Shift, turns a key into a shortcut.
        QVERIFY(IsShortcutModifiers(Qt::ControlModifier));
        QVERIFY(IsShortcutModifiers(Qt::ControlModifier | Qt::ShiftModifier));
        // Adding Alt or Meta to Ctrl means a character, not a shortcut. Alt alone or no modifier
        // is also not a shortcut.
        QVERIFY(!IsShortcutModifiers(Qt::ControlModifier | Qt::AltModifier)); // AltGr on some systems
        QVERIFY(!IsShortcutModifiers(Qt::ControlModifier | Qt::MetaModifier));
        QVERIFY(!IsShortcutModifiers(Qt::AltModifier));
        QVERIFY(!IsShortcutModifiers(Qt::NoModifier));
    }

    void textSteps_data()
    {
        QTest::addColumn<TextSteps>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << TextSteps::None << " ab " << " ab ";
        // Trim removes blanks and control characters, such as the tab and the line break, from
        // both ends.
        QTest::newRow("trim: blanks and control characters") << TextSteps::Trim << "\t ab c \r\n" << "ab c";
        // A no-break space is not removed, so the trim does not cover every Unicode space.
        QTest::newRow("trim keeps a no-break space") << TextSteps::Trim << "\u00A0ab" << "\u00A0ab";
        // Only ASCII letters are upper-cased: "à" stays as it is, and the blanks are kept because
        // no trim is asked for.
        QTest::newRow("upper-case: ASCII only") << TextSteps::UpperCase << " àbc " << " àBC ";
        // The combined step trims and then upper-cases, giving an ASCII value with no blanks
        // around it.
        QTest::newRow("trim and upper-case") << TextSteps::TrimUpperCase << " rssmra " << "RSSMRA";
    }
    void textSteps()
    {
        QFETCH(TextSteps, steps);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ApplyTextSteps(text, steps), expected);
    }
};

// Runs the slots under a full application object, unlike QTEST_GUILESS_MAIN.
QTEST_MAIN(TestFieldInput)
#include "tst_fieldinput.moc"
