// The product card opened from the main menu: its zero texts, "Calcola", "Scorpora" and
// "Calcola valore", the save with its defaults, roundings and the stock-value step, the stored
// bytes against the layout, the stock dialog in both modes, the extra data, the key filters,
// leaving rules and the Enter ring, the web search address, the PDF, and the search, low-stock
// list and export opened from the card.
#include "common/data/Cp1252.h"
#include "archive_windows/ExportWindow.h"
#include "common/FieldTable.h"
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "support/CardFixture.h"
#include "support/DocumentRecords.h"
#include "support/DocumentTestTools.h"
#include "support/ListWindowTools.h"
#include "support/RecordFixtures.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/data/ProductRules.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Types text key by key, each key press with the character it types.
void Type(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        // Below 128 the key code is the upper-case character, because Qt's key codes for letters
        // and digits equal their ASCII codes. Other characters go as Key_unknown and still carry
        // their text, so a filter that reads the event text sees them.
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        // Press and release are both sent, as a real key stroke would send them.
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(key), QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(key), QString(c), Qt::NoModifier);
    }
}

// These are the three boxes that the Calcola and Scorpora rows read back, in this order, joined by
// '|'.
const QString PriceBoxes = QStringLiteral("Prezzo,PercIva,Prezzo_con_Iva");

} // namespace

class TestMagazzino : public QObject
{
    Q_OBJECT

    std::unique_ptr<CardFixture> m_f;
    CardFixture &F() { return *m_f; }
    // The cast holds because open() always builds the fixture for CardKind::Product.
    TfrmMagazzino *C() { return static_cast<TfrmMagazzino *>(m_f->card); }
    bool open()
    {
        // A fixture whose card could not be built reports ok as false. Each test wraps open() in
        // QVERIFY so it stops there.
        m_f = std::make_unique<CardFixture>(CardKind::Product);
        return m_f->ok;
    }
    void click(const char *name) { QTest::mouseClick(F().find(QLatin1String(name)), Qt::LeftButton); }
    QString box(const QString &field) { return ControlText(C()->fieldControl(field)); }
    // Turns a comma-separated list of field names into their box texts joined by '|'. For example,
    // "Codice,Giacenza" on a card with A and 9 gives "A|9", the form of every expected string in
    // the data tables.
    QString boxes(const QString &fields)
    {
        QStringList out;
        for (const QString &f : fields.split(QLatin1Char(',')))
            out << box(f);
        return out.join(QLatin1Char('|'));
    }
    // Runs a modal dialog of type T through script instead of waiting on it.
    template <class T> bool drive(const char *button, const std::function<void(T *)> &script)
    {
        // ran stays false unless a dialog of type T reaches the hook, so QVERIFY(drive<...>(...))
        // fails when the button opens no such dialog.
        bool ran = false;
        // The hook receives each modal dialog. Dialogs of other types pass through untouched.
        SetModalHook([&](QDialog *d) {
            if (auto *w = qobject_cast<T *>(d)) {
                // Showing and activating the dialog lets the key and mouse events of the script
                // reach it. If it never becomes active, the QVERIFY returns from the lambda before
                // ran is set and before the script runs.
                w->show();
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w));
                ran = true;
                script(w);
            }
        });
        // The click opens the dialog, and the hook runs the script before click() returns.
        click(button);
        // The hook is cleared so that dialogs opened later in the same test are no longer driven
        // by this script.
        SetModalHook({});
        return ran;
    }

private slots:
    // Qt Test calls cleanup after each test function, so every test starts from a card that open()
    // has just built.
    void cleanup() { m_f.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    void opensBlank()
    {
        QVERIFY(open());
        QCOMPARE(C()->windowTitle(), QStringLiteral(" Velmora - Magazzino Prodotti"));
        // On a blank card the whole-number boxes show "0" and the amount boxes show "0,00".
        QCOMPARE(boxes(QStringLiteral("Giacenza,Sottoscorta,PercIva,Costo,Valore,Prezzo,Prezzo_con_Iva")),
                 QStringLiteral("0|0|0|0,00|0,00|0,00|0,00"));
        QCOMPARE(FocusedControl(), QStringLiteral("txtCodice"));
        QVERIFY(C()->findChild<QWidget *>(QStringLiteral("cmdAnteprima")) == nullptr); // no preview
        // Each control must exist, and its name is the failure message.
        for (const char *name : {"memConsumo", "memAderenza", "memRumore", "memOnde", "lblCartella", "lblCartellaDesc",
                                 "impFornitore", "btnAggiungi", "btnSottrai", "btnValore", "btnCalcola", "btnScorpora",
                                 "btnPneumatici", "cmdWeb", "cmdSottoscorta"})
            QVERIFY2(F().find<QWidget>(QLatin1String(name)), name);
        // New puts the zero texts back after a load.
        F().set(QStringLiteral("Codice=A|Giacenza=9|Costo=1,00"));
        // Nuovo replaces loaded values with the zero texts, so Codice becomes empty, Giacenza "0"
        // and Costo "0,00".
        click("cmdNuovo");
        QCOMPARE(boxes(QStringLiteral("Codice,Giacenza,Costo")), QStringLiteral("|0|0,00"));
    }

    // The extra data are edited in the dialog of "Altre informazioni": a text the archive cannot
    // hold there is named by that command and the box's caption, and nothing is stored.
    void unstorableExtraDataNamedByItsDialog()
    {
        QVERIFY(open());
        // Rumore is a field of the extra data. The warning names it by the command and the box
        // caption shown to the user, not by the field name.
        F().set(QString::fromUtf8("Codice=A|Rumore=7 \u0105"));
        click("cmdSalva");
        QCOMPARE(F().dialogs.lastNotice().text,
                 UnstorableCharacterWarning(QString::fromUtf8("Altre informazioni \u203A Lunghezza"), QString::fromUtf8("\u0105")));
        // Nothing is written, so the archive still holds no record.
        QCOMPARE(F().count(), 0);
    }

    // The three buttons: the boxes before, the button, the boxes after, the warning and the box
    // then focused. A box that is no number, or a result that cannot be written readably (an
    // amount from 10^15 up, which the general format writes with an exponent), is told and
    // changes no box; such a result is named by the boxes it is computed from.
    void priceButtons_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        // The "Calcola valore" rows read Costo, Giacenza and Valore in this order.
        const QString value = QStringLiteral("Costo,Giacenza,Valore");
        // The result is 10 × (1 + 22/100) = 12,20, written over the old 1. Prezzo keeps its text
        // "10" as typed and is not reformatted.
        QTest::newRow("Calcola 10 at 22") << "Prezzo=10|PercIva=22|Prezzo_con_Iva=1" << "btnCalcola" << PriceBoxes
                                           << "10|22|12,20" << "" << "";
        // A blank price and a blank rate count as zero. The price box is rewritten as "0,00" and
        // the rate box as "0".
        QTest::newRow("Calcola blanks count as zero") << "Prezzo= |PercIva=" << "btnCalcola" << PriceBoxes << "0,00|0|0,00"
                                                      << "" << "";
        // The result gets two decimals and is shown with 16 characters. It is stored cut to 15
        // (see longComputedTextCutWhenStored).
        QTest::newRow("Calcola kept whole past 15") << "Prezzo=1234567890123|PercIva=0" << "btnCalcola" << PriceBoxes
                                                    << "1234567890123|0|1234567890123,00" << "" << "";
        // A text with two commas is no number. The Calcola warning is shown, no box changes and
        // focus goes to the price box.
        QTest::newRow("Calcola bad price") << "Prezzo=1,2,3|PercIva=22|Prezzo_con_Iva=5" << "btnCalcola" << PriceBoxes
                                           << "1,2,3|22|5" << CalcolaWarning << "txtPrezzo";
        // A price with an exponent is refused as input, with the warning for a bad number, not the
        // one for a result too large.
        QTest::newRow("Calcola price 1E15,00") << "Prezzo=1E15,00|PercIva=22|Prezzo_con_Iva=5" << "btnCalcola" << PriceBoxes
                                               << "1E15,00|22|5" << CalcolaWarning << "txtPrezzo";
        // A price result that is too large is named by the two boxes it is computed from.
        const QString priceTooLarge = ResultTooLargeWarning(QStringLiteral("Prezzo"), QStringLiteral("Perc. IVA"));
        // The price, at rate 0, gives a result that counts as 10^15, the smallest amount refused.
        QTest::newRow("Calcola result of 10^15") << "Prezzo=999999999999999,99|PercIva=0|Prezzo_con_Iva=5" << "btnCalcola"
                                                 << PriceBoxes << "999999999999999,99|0|5" << priceTooLarge << "txtPrezzo";
        // 999999999999999 × 1,22 is about 1,22E15, well past the limit.
        QTest::newRow("Calcola result 1,22E15") << "Prezzo=999999999999999|PercIva=22|Prezzo_con_Iva=5" << "btnCalcola"
                                                << PriceBoxes << "999999999999999|22|5" << priceTooLarge << "txtPrezzo";
        // The net is 122 / (1 + 22/100) = 100,00 and is written into Prezzo. "022" is read as 22
        // and left as typed.
        QTest::newRow("Scorpora 122 at 22") << "Prezzo=1|PercIva=022|Prezzo_con_Iva=122" << "btnScorpora" << PriceBoxes
                                            << "100,00|22|122" << "" << "";
        // At rate 0 the net equals the gross, and 122 is rewritten as "122,00".
        QTest::newRow("Scorpora rate 0") << "PercIva=0|Prezzo_con_Iva=122" << "btnScorpora" << PriceBoxes
                                         << "122,00|0|122" << "" << "";
        // A rate that is no number gives the Scorpora warning with focus on the rate box.
        QTest::newRow("Scorpora bad rate") << "Prezzo=7|PercIva=2x|Prezzo_con_Iva=122" << "btnScorpora" << PriceBoxes
                                           << "7|2x|122" << ScorporaWarning << "txtPercIva";
        const QString netTooLarge = ResultTooLargeWarning(QStringLiteral("Prezzo con IVA"), QStringLiteral("Perc. IVA"));
        // With -100 the divisor 1 + (-100)/100 is zero. That is told as a result too large, with
        // focus on the gross box.
        QTest::newRow("Scorpora rate -100") << "Prezzo=7|PercIva=-100|Prezzo_con_Iva=122" << "btnScorpora" << PriceBoxes
                                            << "7|-100|122" << netTooLarge << "txtPrezzo_con_Iva";
        // 999999999999999 / 0,99 is about 1,0101E15, so it is refused.
        QTest::newRow("Scorpora result 1,01010101010101E15") << "Prezzo=7|PercIva=-1|Prezzo_con_Iva=999999999999999"
                                                             << "btnScorpora" << PriceBoxes << "7|-1|999999999999999"
                                                             << netTooLarge << "txtPrezzo_con_Iva";
        // 2,5 × 4 = 10, written into Valore as "10,00".
        QTest::newRow("Calcola valore 2,5 x 4") << "Costo=2,5|Giacenza=4|Valore=" << "btnValore" << value << "2,5|4|10,00"
                                                << "" << "";
        // A negative stock is accepted and gives a negative value: 2 × -5 = -10,00.
        QTest::newRow("Calcola valore negative stock") << "Costo=2|Giacenza=-5" << "btnValore" << value << "2|-5|-10,00" << ""
                                                       << "";
        QTest::newRow("Calcola valore bad cost") << "Costo=1,2,3|Giacenza=4|Valore=9" << "btnValore" << value << "1,2,3|4|9"
                                                 << ValoreWarning << "txtCosto";
        // A cost with an exponent is no number, so Valore keeps 9 and the stock keeps "2".
        QTest::newRow("Calcola valore cost 1E15,00, stock kept") << "Costo=1E15,00|Giacenza=2|Valore=9" << "btnValore" << value
                                                                 << "1E15,00|2|9" << ValoreWarning << "txtCosto";
        const QString valueTooLarge = ResultTooLargeWarning(QStringLiteral("Costo"), QStringLiteral("Giacenza"));
        // 5E14 × 2 is exactly 10^15, the first product refused.
        QTest::newRow("Calcola valore result from 10^15") << "Costo=500000000000000|Giacenza=2|Valore=9" << "btnValore" << value
                                                          << "500000000000000|2|9" << valueTooLarge << "txtCosto";
        QTest::newRow("Calcola valore result 1,5E15") << "Costo=150000000000000|Giacenza=10|Valore=9" << "btnValore" << value
                                                      << "150000000000000|10|9" << valueTooLarge << "txtCosto";
        // 99999999 × 99999999 = 9999999800000001, about 9,9999998E15.
        QTest::newRow("Calcola valore result 9,9999998E15") << "Costo=99999999|Giacenza=99999999|Valore=9" << "btnValore"
                                                            << value << "99999999|99999999|9" << valueTooLarge << "txtCosto";
        // 999999999999999 × 999999 is about 9,99998999999999E20, far past the limit.
        QTest::newRow("Calcola valore result 9,99998999999999E20") << "Costo=999999999999999|Giacenza=999999|Valore=9"
                                                                   << "btnValore" << value << "999999999999999|999999|9"
                                                                   << valueTooLarge << "txtCosto";
    }
    void priceButtons()
    {
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, fields);
        QFETCH(QString, after);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        // Each row runs on a fresh card, so only the boxes named in "before" differ from the zero
        // texts.
        QVERIFY(open());
        F().set(before);
        click(button.toLatin1().constData());
        QCOMPARE(boxes(fields), after);
        // With no warning expected, no notice of any kind may have been shown.
        if (warning.isEmpty()) {
            QCOMPARE(F().dialogs.count(DialogCall::Notice), 0);
        } else {
            // A failure shows exactly one notice, a warning, and moves focus to the box that must
            // be corrected.
            QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
            QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
            QCOMPARE(F().dialogs.lastNotice().text, warning);
            QCOMPARE(FocusedControl(), focus);
        }
    }

    // Save: what the card holds, whether a record is written, what the boxes and the record show.
    void save_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        // These are the numeric boxes that save recomputes or reformats, compared in this order.
        const QString numbers = QStringLiteral("Giacenza,Sottoscorta,Costo,Valore,Prezzo,PercIva,Prezzo_con_Iva");
        // Stock 2,5 is rounded to 3 and the blank minimum becomes 0. Valore is then 2 × 3 = 6,00,
        // so it is computed after the rounding. Prezzo_con_Iva is recomputed from 10 at 22 as
        // 12,20, replacing 122.
        QTest::newRow("computes before storing")
            << "Codice=A1|Giacenza=2,5|Sottoscorta=|Costo=2|Valore=|Prezzo=10|PercIva=22|Prezzo_con_Iva=122" << 1 << numbers
            << "3|0|2|6,00|10|22|12,20" << "" << "";
        // The stock -5 is kept, and Valore becomes 2 × -5 = -10,00. The blank price boxes are
        // stored as their zero texts.
        QTest::newRow("negative stock stays") << "Codice=A1|Giacenza=-5|Costo=2" << 1 << numbers
                                              << "-5|0|2|-10,00|0,00|0|0,00" << "" << "";
        // A code made only of blanks counts as empty. Nothing is written, focus goes to the code
        // box and Giacenza keeps "1".
        QTest::newRow("code of blanks refused") << "Codice=   |Giacenza=1" << 0 << "Giacenza" << "1"
                                                << ProductCodeRequiredWarning << "txtCodice";
        // A refusal writes nothing and changes no box: the blank ones keep their blanks too.
        QTest::newRow("bad stock named") << "Codice=A|Giacenza=abc|Sottoscorta=" << 0 << "Giacenza,Sottoscorta" << "abc|"
                                         << NotANumberSaveWarning(QStringLiteral("Giacenza")) << "txtGiacenza";
        // A bad cost gets the stock-value warning, not the per-field not-a-number one. Valore
        // keeps its old 8,00.
        QTest::newRow("bad cost") << "Codice=A|Giacenza=4|Costo=1,2,3|Valore=8,00" << 0 << "Giacenza,Costo,Valore"
                                  << "4|1,2,3|8,00" << StockValueSaveWarning << "txtCosto";
        // Here the stock "2" is neither rounded nor reformatted, because the refusal comes before
        // any box is changed.
        QTest::newRow("cost 1E15,00, stock kept") << "Codice=A|Giacenza=2|Costo=1E15,00|Valore=8,00" << 0
                                                  << "Giacenza,Costo,Valore" << "2|1E15,00|8,00" << StockValueSaveWarning
                                                  << "txtCosto";
        // A bad price is named by its own field, with focus on the price box.
        QTest::newRow("bad price") << "Codice=A|Prezzo=1,2,3|PercIva=22|Prezzo_con_Iva=9" << 0 << "Prezzo,PercIva,Prezzo_con_Iva"
                                   << "1,2,3|22|9" << NotANumberSaveWarning(QStringLiteral("Prezzo")) << "txtPrezzo";
        // A computed price or value the record cannot keep readably (10^15 or more, written with
        // an exponent) is named by the boxes it is computed from, where it can be corrected.
        const QString valueTooLarge = ResultTooLargeSaveWarning(QStringLiteral("Costo"), QStringLiteral("Giacenza"));
        // 1E308 passes as a stock, but 1E308 × 0,05 = 5E306 cannot be written readably. The
        // warning names Costo and Giacenza.
        QTest::newRow("value 5E306 from a stock of 1E308") << "Codice=A|Giacenza=1E308|Costo=0,05|Valore=1,00" << 0
                                                           << "Giacenza,Costo,Valore" << "1E308|0,05|1,00" << valueTooLarge
                                                           << "txtCosto";
        QTest::newRow("value 1,5E15") << "Codice=A|Giacenza=10|Costo=150000000000000|Valore=1,00" << 0 << "Giacenza,Costo,Valore"
                                      << "10|150000000000000|1,00" << valueTooLarge << "txtCosto";
        QTest::newRow("value 9,99998999999999E20") << "Codice=A|Giacenza=999999|Costo=999999999999999|Valore=1,00" << 0
                                                   << "Giacenza,Costo,Valore" << "999999|999999999999999|1,00" << valueTooLarge
                                                   << "txtCosto";
        // 999999999999999 × 1,22 is refused and named by Prezzo and Perc. IVA.
        QTest::newRow("price with VAT 1,22E15") << "Codice=A|Prezzo=999999999999999|PercIva=22|Prezzo_con_Iva=9" << 0
                                                << "Prezzo,PercIva,Prezzo_con_Iva" << "999999999999999|22|9"
                                                << ResultTooLargeSaveWarning(QStringLiteral("Prezzo"), QStringLiteral("Perc. IVA"))
                                                << "txtPrezzo";
        // "100" has three digits and the rate field holds two, so the save is refused with the
        // field's capacity 2. Prezzo_con_Iva keeps the zero text it had on the blank card.
        QTest::newRow("rate of three digits") << "Codice=A|Prezzo=10|PercIva=100" << 0 << "Prezzo,PercIva,Prezzo_con_Iva"
                                              << "10|100|0,00"
                                              << OversizeNumberWarning(QStringLiteral("Perc. IVA"), QStringLiteral("100"), 2)
                                              << "txtPercIva";
    }
    void save()
    {
        QFETCH(QString, card);
        QFETCH(int, written);
        QFETCH(QString, fields);
        QFETCH(QString, shown);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        QVERIFY(open());
        F().set(card);
        click("cmdSalva");
        // count() is the number of records in the archive: 1 after a written save, 0 after a
        // refusal.
        QCOMPARE(F().count(), written);
        QCOMPARE(boxes(fields), shown);
        // A refusal must show exactly this one warning, with focus on the named box.
        if (!warning.isEmpty()) {
            QCOMPARE(F().dialogs.texts(DialogCall::Notice), QStringList{warning});
            QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
            QCOMPARE(FocusedControl(), focus);
        }
        if (written) {
            // The first record written takes position 1, and the card shows it.
            QCOMPARE(C()->lblPosizione->text(), QStringLiteral("1"));
            // The stored texts of the same fields must equal what the boxes show after the save.
            const Record r = F().record(1);
            QStringList stored;
            for (const QString &f : fields.split(QLatin1Char(',')))
                stored << r.text(f);
            QCOMPARE(stored.join(QLatin1Char('|')), shown);
            // Saved again at once: the same record, the same texts.
            click("cmdSalva");
            QCOMPARE(F().count(), 1);
            QCOMPARE(boxes(fields), shown);
        }
    }

    // Every field at its offset, cut to its capacity, as the layout of "Magazzino.pro" says.
    void storedBytes()
    {
        QVERIFY(open());
        const RecordLayout &layout = ProductLayout();
        // The layout's record is 4874 bytes. With one record saved, the file has the same size.
        QCOMPARE(layout.size(), 4874);
        QStringList assignments;
        // Each field gets its 1-based index as text, so every offset checked below shows which
        // field is stored there.
        for (std::size_t i = 0; i < layout.fields().size(); ++i)
            assignments << layout.fields()[i].name + QStringLiteral("=") + QString::number(i + 1);
        F().set(assignments.join(QLatin1Char('|')));
        // The fields under test are then overwritten. Codice is longer than 30 characters so that
        // the cut shows.
        F().set(QStringLiteral("Codice=Articolo è lungo oltre trenta caratteri xyz|Giacenza=7|Costo=1,5|Prezzo=10|PercIva=22"));
        click("cmdSalva");
        QFile file(F().archive);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 4874);
        // Each field is stored as one length byte followed by that many bytes of text. at() reads
        // the length at the field's offset and returns the text after it.
        const auto at = [&](int offset) { return bytes.mid(offset + 1, quint8(bytes.at(offset))); };
        // Codice is cut to 30 characters, and the è takes one byte in the CP1252 text.
        QCOMPARE(at(0), ToCp1252(QStringLiteral("Articolo è lungo oltre trenta ")));
        QCOMPARE(at(31), QByteArray("2"));     // Tipologia
        QCOMPARE(at(1286), QByteArray("7"));   // Fornitore
        QCOMPARE(at(1639), QByteArray("1,5")); // Costo
        // Valore is computed at save time: 1,5 × 7 = 10,5, stored as "10,50".
        QCOMPARE(at(1655), QByteArray("10,50")); // Valore
        QCOMPARE(at(2173), QByteArray("10"));  // Prezzo
        QCOMPARE(at(2189), QByteArray("22"));  // PercIva
        // Prezzo_con_Iva is computed at save time: 10 × 1,22 = 12,20.
        QCOMPARE(at(2192), QByteArray("12,20")); // Prezzo_con_Iva
        QCOMPARE(at(2459), QByteArray("7"));   // Giacenza
        QCOMPARE(at(2584), QByteArray("23"));  // Onde
        QCOMPARE(at(2615), QByteArray("24"));  // Note
        QCOMPARE(at(3368), QByteArray("27"));  // File03
        QCOMPARE(at(4372), QByteArray("31"));  // Cartella
        QCOMPARE(at(4623), QByteArray("32"));  // CartellaDesc
    }

    // A computed text longer than its box is shown whole and cut to 15 characters when stored.
    void longComputedTextCutWhenStored()
    {
        QVERIFY(open());
        F().set(QStringLiteral("Codice=A|Prezzo=1234567890123|PercIva=0"));
        click("cmdSalva");
        // The box shows the 16-character result whole. The record keeps only its first 15
        // characters.
        QCOMPARE(box(QStringLiteral("Prezzo_con_Iva")), QStringLiteral("1234567890123,00"));
        QCOMPARE(F().record(1).text(QStringLiteral("Prezzo_con_Iva")), QStringLiteral("1234567890123,0"));
    }

    // The stock dialog: mode button, card stock, what is typed or pasted, the button pressed
    // ("total" first or not), the dialog's total and the card's stock after it, and the warning
    // of a total that cannot be computed: told by both buttons, no box changed, the dialog stays
    // (closed then with "Annulla") and the card's stock is not touched.
    void stockDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("totalFirst");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("cardStock");
        QTest::addColumn<QString>("warning");
        // 10 + 5 = 15 goes into the dialog total, and Aggiorna copies it onto the card.
        QTest::newRow("add 10 + 5") << "btnAggiungi" << "10" << "5" << true << "btnAggiorna" << "15" << "15" << "";
        // Subtracting past zero is allowed: 10 - 15 = -5.
        QTest::newRow("subtract below zero") << "btnSottrai" << "10" << "15" << false << "btnAggiorna" << "-5" << "-5" << "";
        // An empty quantity counts as 0, so the total stays 10.
        QTest::newRow("empty quantity") << "btnAggiungi" << "10" << "" << false << "btnAggiorna" << "10" << "10" << "";
        // A stock with decimals is kept as such in the dialog total (3,5), unlike the save, which
        // rounds.
        QTest::newRow("loaded 2,5 + 1") << "btnAggiungi" << "2,5" << "1" << true << "btnAggiorna" << "3,5" << "3,5" << "";
        // An empty card stock counts as 0, so 0 - 3 = -3.
        QTest::newRow("empty card stock") << "btnSottrai" << "" << "3" << false << "btnAggiorna" << "-3" << "-3" << "";
        // A count of 10^15 or more has no whole text of 15 digits: told, and the card keeps its stock.
        QTest::newRow("1e308 added to 0") << "btnAggiungi" << "0" << "1e308" << false << "btnAggiorna" << "0" << "0"
                                          << StockTotalTooLargeWarning;
        // 100000000000000 + 999999999999999 is about 1,1E15, past 15 digits. The total box keeps
        // the card stock.
        QTest::newRow("15 digits + 15 digits") << "btnAggiungi" << "100000000000000" << "999999999999999" << true
                                               << "btnAggiorna" << "100000000000000" << "100000000000000"
                                               << StockTotalTooLargeWarning;
        // Chiudi after Totale leaves the card at 10, although the dialog shows 15.
        QTest::newRow("cancel after total") << "btnAggiungi" << "10" << "5" << true << "btnChiudi" << "15" << "10" << "";
        QTest::newRow("bad quantity") << "btnAggiungi" << "10" << "1,2,3" << true << "btnAggiorna" << "10" << "10"
                                      << StockTotalWarning;
        QTest::newRow("bad quantity minus sign") << "btnSottrai" << "10" << "-" << false << "btnAggiorna" << "10" << "10"
                                                 << StockTotalWarning;
        // A card stock that is no number gives the same warning, and focus goes to the dialog's
        // stock box (see the focus check below).
        QTest::newRow("card stock no number") << "btnAggiungi" << "abc" << "1" << false << "btnAggiorna" << "abc" << "abc"
                                              << StockTotalWarning;
        QTest::newRow("1E308 + 1e308") << "btnAggiungi" << "1E308" << "1e308" << true << "btnAggiorna" << "1E308" << "1E308"
                                       << StockTotalTooLargeWarning;
    }
    void stockDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(bool, totalFirst);
        QFETCH(QString, end);
        QFETCH(QString, total);
        QFETCH(QString, cardStock);
        QFETCH(QString, warning);
        QVERIFY(open());
        // The stock is set on the card before the dialog opens, so the dialog starts from it.
        F().set(QStringLiteral("Giacenza=") + stock);
        QString mode, given;
        QVERIFY(drive<TfrmGiacenza>(button.toLatin1().constData(), [&](TfrmGiacenza *d) {
            mode = d->lblAggiunta->text();
            // These are the three boxes as the dialog opens, before the script changes anything.
            given = d->txtGiacenza->text() + QLatin1Char('|') + d->txtAggiunta->text() + QLatin1Char('|') + d->txtTotale->text();
            // The card's stock shows from its beginning.
            QCOMPARE(d->txtGiacenza->cursorPosition(), 0);
            // setText skips the key filter, the way a paste would, so texts such as "1,2,3" or "-"
            // reach the computation.
            d->txtAggiunta->setText(quantity); // pasted
            // When the total is asked for first, a warning case is told twice, once per button, as
            // the check of the notices below expects.
            if (totalFirst)
                QTest::mouseClick(d->btnTotale, Qt::LeftButton);
            QPushButton *last = d->findChild<QPushButton *>(end);
            QTest::mouseClick(last, Qt::LeftButton);
            QCOMPARE(d->txtTotale->text(), total);
            // A computed total closes the dialog. A warning keeps it open with the typed quantity
            // untouched.
            QCOMPARE(d->isVisible(), !warning.isEmpty());
            if (!warning.isEmpty()) {
                QCOMPARE(d->txtAggiunta->text(), quantity);
                // Focus goes to the box at fault: the dialog's stock box when the card stock "abc"
                // is no number, otherwise the quantity box.
                QCOMPARE(d->focusWidget()->objectName(), stock == QLatin1String("abc") ? "txtGiacenza" : "txtAggiunta");
                QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
            }
        }));
        QCOMPARE(mode, button == QLatin1String("btnAggiungi") ? StockAddCaption : StockSubtractCaption);
        // An empty card stock is shown in the dialog as "0".
        const QString shownStock = stock.isEmpty() ? QStringLiteral("0") : stock;
        // The dialog opens with the stock, a quantity of 0, and a total equal to the stock.
        QCOMPARE(given, shownStock + QStringLiteral("|0|") + shownStock);
        QCOMPARE(box(QStringLiteral("Giacenza")), cardStock);
        // One warning per button pressed: two when Totale came before Aggiorna, otherwise one.
        QCOMPARE(F().dialogs.texts(DialogCall::Notice), warning.isEmpty() ? QStringList() : QStringList(totalFirst ? 2 : 1, warning));
        QCOMPARE(F().count(), 0); // the archive changes at the next save only
    }

    // Typing in the stock dialog: digits only, a 17th key empties the box first, Enter moves on.
    void stockDialogTyping()
    {
        QVERIFY(open());
        QVERIFY(drive<TfrmGiacenza>("btnAggiungi", [&](TfrmGiacenza *d) {
            d->txtAggiunta->setFocus();
            d->txtAggiunta->clear();
            // Only digits pass the filter: comma, point, minus and the letter are dropped, so
            // "1,.-a2" leaves "12".
            Type(d->txtAggiunta, QStringLiteral("1,.-a2"));
            QCOMPARE(d->txtAggiunta->text(), QStringLiteral("12"));
            d->txtAggiunta->clear();
            // Sixteen digits are accepted by the keyboard.
            Type(d->txtAggiunta, QStringLiteral("1234567890123456"));
            QCOMPARE(d->txtAggiunta->text(), QStringLiteral("1234567890123456"));
            // The 17th key empties the box first, so only "7" remains.
            Type(d->txtAggiunta, QStringLiteral("7"));
            QCOMPARE(d->txtAggiunta->text(), QStringLiteral("7"));
            // On a blank card the dialog's stock box shows "0".
            QCOMPARE(d->txtGiacenza->text(), QStringLiteral("0"));
            // Backspace does not empty a full box.
            d->txtGiacenza->setText(QStringLiteral("1234567890123456"));
            // Backspace on a box of 16 characters removes one and does not empty it.
            QTest::keyClick(d->txtGiacenza, Qt::Key_Backspace);
            QCOMPARE(d->txtGiacenza->text().size(), 15);
            d->txtGiacenza->setFocus();
            // Enter moves from the stock to the quantity and from there to Totale.
            QTest::keyClick(d->txtGiacenza, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), d->txtAggiunta);
            QTest::keyClick(d->txtAggiunta, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), d->btnTotale);
            QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
        }));
    }

    void extraData()
    {
        QVERIFY(open());
        // The extra data carry blanks, so the dialog shows that it trims them.
        F().set(QStringLiteral("Codice=A|Consumo= 55 |Aderenza=205|Rumore=|Onde=12/2030|Cartella=c|CartellaDesc=d"));
        QString given;
        QVERIFY(drive<TfrmDatiPneumatici>("btnPneumatici", [&](TfrmDatiPneumatici *d) {
            // The dialog shows the card values trimmed, for example " 55 " as "55".
            given = QStringList{d->txtConsumo->text(), d->txtAderenza->text(), d->txtRumore->text(), d->txtOnde->text()}.join('|');
            d->txtRumore->setText(QStringLiteral("  100  "));
            // Annulla discards the typed "  100  ". The card keeps " 55 " untrimmed and Rumore
            // empty.
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        }));
        QCOMPARE(given, QStringLiteral("55|205||12/2030"));
        QCOMPARE(boxes(QStringLiteral("Consumo,Rumore")), QStringLiteral(" 55 |"));
        QVERIFY(drive<TfrmDatiPneumatici>("btnPneumatici", [&](TfrmDatiPneumatici *d) {
            // Focus starts on the first box of the dialog.
            QCOMPARE(d->focusWidget(), d->txtConsumo);
            QTest::keyClick(d->txtConsumo, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), d->txtAderenza);
            // Each box takes 30 characters from the keyboard, no more; Enter goes on to the next
            // one and from the last to "Applica e chiudi".
            for (TEdit *box : {d->txtConsumo, d->txtAderenza, d->txtRumore, d->txtOnde})
                QCOMPARE(box->userMaxLength(), 30);
            // The yellow frame shown around the focused box exists for the last box too.
            QVERIFY(d->findChild<QFrame *>(QStringLiteral("effOnde")));
            d->txtOnde->setFocus();
            QTest::keyClick(d->txtOnde, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), d->btnApplica);
            d->txtRumore->setText(QStringLiteral("  100  "));
            // Applica writes all four boxes back trimmed, so " 55 " becomes "55" and "  100  "
            // becomes "100".
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        }));
        QCOMPARE(boxes(QStringLiteral("Consumo,Aderenza,Rumore,Onde")), QStringLiteral("55|205|100|12/2030"));
        // This save writes record 1 with the applied extra data.
        click("cmdSalva");
        // Duplicate keeps the extra data and drops the folder fields.
        click("cmdDuplica");
        QCOMPARE(boxes(QStringLiteral("Consumo,Rumore,Cartella,CartellaDesc")), QStringLiteral("55|100||"));
        click("cmdSalva");
        // The duplicate is saved as a new record, so the archive holds two. Record 1 keeps its
        // folder.
        QCOMPARE(F().count(), 2);
        QCOMPARE(F().record(2).text(QStringLiteral("Rumore")), QStringLiteral("100"));
        QCOMPARE(F().record(1).text(QStringLiteral("Cartella")), QStringLiteral("c"));
    }

    void keyFiltersAndLeaving_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        // Cost keeps the comma while typing. On leaving it gets two decimals: 1,2 becomes 1,20.
        QTest::newRow("cost takes the comma") << "Costo" << "1,2" << "1,2" << "1,20";
        // Point, minus and letters are dropped from a cost, and "15" becomes "15,00" on leaving.
        QTest::newRow("cost refuses point, minus, letters") << "Costo" << "1.-a5" << "15" << "15,00";
        // More than four decimals are rounded to four on leaving: 12,34567 becomes 12,3457.
        QTest::newRow("cost four decimals") << "Costo" << "12,34567" << "12,34567" << "12,3457";
        QTest::newRow("stock refuses the comma") << "Giacenza" << "1,5" << "15" << "15";
        // A whole-number box loses its leading zeros on leaving.
        QTest::newRow("stock 007") << "Giacenza" << "007" << "007" << "7";
        QTest::newRow("rate refuses the comma") << "PercIva" << "2,2" << "22" << "22";
        // A lone comma is read as zero and leaves as "0,00".
        QTest::newRow("price with VAT comma alone") << "Prezzo_con_Iva" << "," << "," << "0,00";
        QTest::newRow("text box takes anything") << "Marca" << "B&B #1" << "B&B #1" << "B&B #1";
        // The rate box takes two characters, so the third key is ignored.
        QTest::newRow("rate holds two characters") << "PercIva" << "123" << "12" << "12";
        // The cost box takes 15 characters, so the last two keys of 17 are dropped. The four
        // decimals left are not reformatted.
        QTest::newRow("cost holds fifteen characters") << "Costo" << "1234567890,123456" << "1234567890,1234"
                                                       << "1234567890,1234";
        QTest::newRow("code holds thirty characters") << "Codice" << QString(31, QLatin1Char('x')) << QString(30, QLatin1Char('x'))
                                                      << QString(30, QLatin1Char('x'));
        QTest::newRow("date is free text") << "Data" << "ieri, 3.5" << "ieri, 3.5" << "ieri, 3.5";
    }
    void keyFiltersAndLeaving()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        QVERIFY(open());
        QWidget *w = C()->fieldControl(field);
        w->setFocus();
        // The box is emptied first so that the zero text does not stay in front of what is typed.
        SetControlText(w, QString());
        Type(w, typed);
        QCOMPARE(box(field), shown);
        // Moving focus to Codice is the leaving step that applies the formatting.
        C()->fieldControl(QStringLiteral("Codice"))->setFocus();
        QCOMPARE(box(field), left);
    }

    void negativeStockLeftAlone()
    {
        // -5 written by the stock dialog stays -5 when the box is left.
        QVERIFY(open());
        QWidget *w = C()->fieldControl(QStringLiteral("Giacenza"));
        w->setFocus();
        // SetControlText skips the key filter, which would drop the minus sign.
        SetControlText(w, QStringLiteral("-5"));
        C()->fieldControl(QStringLiteral("Codice"))->setFocus();
        QCOMPARE(box(QStringLiteral("Giacenza")), QStringLiteral("-5"));
    }

    void enterRing()
    {
        QVERIFY(open());
        // The list closes on txtCodice because Enter on txtNote goes back to the first box.
        const QStringList ring{"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione", "txtAccessori",
                               "txtFornitore", "txtRecapiti", "txtData", "txtDocumento", "txtOrdine", "txtGiacenza",
                               "txtSottoscorta", "txtCosto", "txtValore", "txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva",
                               "txtCollocazione", "txtNote", "txtCodice"};
        // Each box has a frame named "eff" plus its name without "txt": txtCodice has effCodice.
        const auto frame = [&](const QString &box) { return F().find(QStringLiteral("eff") + box.mid(3)); };
        F().find(ring.first())->setFocus();
        for (qsizetype i = 1; i < ring.size(); ++i) {
            // The frame of the focused box must be visible before Enter and hidden after focus
            // moves on.
            QVERIFY2(frame(ring.at(i - 1))->isVisible(), qPrintable(ring.at(i - 1)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(FocusedControl(), ring.at(i));
            // The yellow frame follows the focus.
            QVERIFY2(!frame(ring.at(i - 1))->isVisible(), qPrintable(ring.at(i - 1)));
        }
    }

    void webSearch_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("browser"); // whether the desktop opens the page
        // The brand is trimmed and joined to the model with one blank, then percent-encoded: & as
        // %26, the blank as %20, # as %23 and + as %2B.
        QTest::newRow("ampersand, hash, plus") << "Marca= B&B |Modello=#1+2" << "https://www.google.com/search?q=B%26B%20%231%2B2"
                                               << true;
        // An empty model still leaves the joining blank, encoded as %20.
        QTest::newRow("empty model keeps the blank") << "Marca=Pirelli|Modello=" << "https://www.google.com/search?q=Pirelli%20"
                                                     << true;
        // A blank brand opens nothing: a warning is shown and focus goes to the brand box.
        QTest::newRow("no brand") << "Marca= |Modello=X" << "" << true;
        QTest::newRow("no browser") << "Marca=Pirelli|Modello=P7" << "https://www.google.com/search?q=Pirelli%20P7" << false;
    }
    void webSearch()
    {
        QFETCH(QString, card);
        QFETCH(QString, opened);
        QFETCH(bool, browser);
        QVERIFY(open());
        F().set(card);
        // shellAnswers sets what the fake shell reports, so false stands for a desktop where no
        // browser opens the page.
        F().dialogs.shellAnswers = {browser};
        click("cmdWeb");
        if (opened.isEmpty()) {
            QCOMPARE(F().dialogs.count(DialogCall::Shell), 0);
            QCOMPARE(F().dialogs.lastNotice().text, WebBrandWarning);
            QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
            QCOMPARE(FocusedControl(), QStringLiteral("txtMarca"));
        } else {
            // The address is passed to the shell once, in double quotes.
            QCOMPARE(F().dialogs.texts(DialogCall::Shell), QStringList{QLatin1Char('"') + opened + QLatin1Char('"')});
            // Read back from the shell text, the address in encoded form must equal the expected
            // one.
            QCOMPARE(ShellTargetUrl(F().dialogs.texts(DialogCall::Shell).first()).toString(QUrl::FullyEncoded), opened);
            if (browser) {
                QCOMPARE(F().dialogs.count(DialogCall::Notice), 0);
            } else {
                QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
                QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
                // The failure warning writes the address with a plain blank, not in its encoded
                // form.
                QCOMPARE(F().dialogs.lastNotice().text,
                         QString::fromUtf8("Attenzione: non è stato possibile aprire la pagina web "
                                           "https://www.google.com/search?q=Pirelli P7.\r\n\r\nVerificare che sul computer sia "
                                           "installato un browser per la navigazione in Internet."));
            }
        }
    }

    void pdfAndPage()
    {
        QVERIFY(open());
        F().set(QStringLiteral("Codice=ART-9|Marca=Pirelli|Sottoscorta=4|Onde=2030"));
        // A fixed today makes the date line of the PDF known. It is reset right after the export.
        SetTodayForTesting(QDate(2026, 4, 1));
        // The single question after the export is answered no.
        F().dialogs.questionAnswers = {false};
        click("cmdPDF");
        SetTodayForTesting(QDate());
        const QString path = F().folder.path(QStringLiteral("Articolo.pdf"));
        QCOMPARE(F().dialogs.texts(DialogCall::Question), QStringList{PdfDoneQuestion});
        const QString text = PdfText(path);
        for (const char *expected : {"SCHEDA ARTICOLO", "ART-9", "Pirelli", "4 pezzi rimasti", "Scadenza:", "2030",
                                     "Stampa eseguita in data 01/04/2026"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // The export writes no archive: the card is not saved.
        QVERIFY(!QFile::exists(F().archive));
    }

    // The supplier search opened from the card: exactly the supplier picked (among two with the
    // same list line) fills the three supplier fields, and nothing else changes.
    void supplierPick()
    {
        QVERIFY(open());
        // Two suppliers share every field of the list line and differ only in Ordine. "Altro"
        // between them keeps them apart in the file.
        const QString same = QStringLiteral("Ditta=Gomme Rinaldi|Titolare=Luca|Recapito= 0543 1 |Note=uguale");
        WriteArchive(F().folder.path(SupplierFileName),
                     {MakeRecord(SupplierLayout(), same + "|Ordine= per telefono "), MakeRecord(SupplierLayout(), "Ditta=Altro"),
                      MakeRecord(SupplierLayout(), same + "|Ordine=via e-mail")});
        F().set(QStringLiteral("Codice=A1|Fornitore=vecchio|Recapiti=x|Ordine=y|Note=n"));
        const QString opened = Open<TSearchWindow>(F().find(QStringLiteral("impFornitore")), [&](TSearchWindow *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 3);
            // Only the first twin has the Ordine "per telefono", so the check below shows which
            // record was picked, not just which line.
            DoubleClickOneOfTwins(w->lstRecords, 1, 3);
        });
        QCOMPARE(opened, QStringLiteral("frmTrovaFornitori"));
        // Fornitore, Recapiti and Ordine are replaced and trimmed. Codice and the card's Note are
        // not touched.
        QCOMPARE(boxes(QStringLiteral("Codice,Fornitore,Recapiti,Ordine,Note")),
                 QStringLiteral("A1|Gomme Rinaldi|0543 1|per telefono|n"));
    }

    // The card's search, low-stock list and export open over the product file; a pick from the
    // search (exactly the product picked of two with the same line) or from the low-stock list
    // comes back onto this card with its record number.
    void listWindowsFromTheCard_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("picked");
        // picked is the record number expected back on the card. For the export, 0 means that
        // nothing is picked.
        QTest::newRow("search") << "cmdTrova" << "frmTrovaMagazzino" << 3;
        QTest::newRow("low stock") << "cmdSottoscorta" << "frmSottoscorta" << 1;
        QTest::newRow("export") << "cmdEsporta" << "frmExpMagazzino" << 0;
    }
    void listWindowsFromTheCard()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        QFETCH(int, picked);
        QVERIFY(open());
        const QString same = QStringLiteral("Codice=G1|Marca=Rossi|Giacenza=1|Sottoscorta=2");
        // Records 1 and 3 share the list line and differ only in Collocazione. Record 2 has stock
        // 9 against a minimum of 2.
        WriteArchive(F().archive, {MakeRecord(ProductLayout(), same + "|Collocazione=scaffale 1"),
                                   MakeRecord(ProductLayout(), "Codice=H2|Giacenza=9|Sottoscorta=2"),
                                   MakeRecord(ProductLayout(), same + "|Collocazione=scaffale 3")});
        int rows = -1;
        const QString opened = Open<QDialog>(F().find(control), [&](QDialog *d) {
            if (auto *w = qobject_cast<TSearchWindow *>(d))
                QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            if (auto *w = qobject_cast<TListWindow *>(d)) {
                rows = w->lstRecords->count();
                // The twin of row picked is the other of rows 1 and 3, hence 4 - picked.
                DoubleClickOneOfTwins(w->lstRecords, picked, 4 - picked);
                // After the double click the list window is hidden.
                QVERIFY(!w->isVisible());
            }
            if (auto *w = qobject_cast<TExportWindow *>(d)) {
                rows = w->gridModel()->grid().rowCount();
                // The export is closed without a pick, so the card stays as it was.
                w->closeForm();
            }
        });
        QCOMPARE(opened, window);
        // None of the three windows may raise a notice, question or shell call.
        QCOMPARE(F().dialogs.calls.size(), 0);
        if (picked == 0) {
            // The export grid holds all three records. The card, never loaded, shows no position.
            QCOMPARE(rows, 3);
            QCOMPARE(C()->lblPosizione->text(), QString());
            return;
        }
        // The search lists all three records. The low-stock list holds only the two G1 records,
        // not H2 with stock 9.
        QCOMPARE(rows, control == "cmdTrova" ? 3 : 2);
        // Collocazione tells which twin came back, and the position must match it.
        QCOMPARE(boxes(QStringLiteral("Codice,Marca,Collocazione")), QStringLiteral("G1|Rossi|scaffale %1").arg(picked));
        QCOMPARE(C()->lblPosizione->text(), QString::number(picked));
    }

    // Every control's hint in panInfo; it stays until the pointer passes over a background.
    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        const std::pair<const char *, const char *> rows[] = {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
            {"cmdFile", "Allega file alla scheda corrente."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdPDF", "Esporta la scheda in formato PDF."},
            {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
            {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
            {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
            {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
            {"btnCalcola", "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
            {"btnScorpora",
             "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata."},
            {"btnPneumatici", "Registra ulteriori informazioni sul prodotto corrente."},
            {"impFornitore", "Importa i dati dall'archivio anagrafico dei fornitori."},
        };
        // Each control gives one row. The hints are read as UTF-8 because some contain accented
        // letters.
        for (const auto &[control, hint] : rows)
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(hint);
    }
    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QVERIFY(open());
        QList<QWidget *> backgrounds;
        // These are the surfaces whose pointer pass clears the hint. The card itself is added
        // after the loop.
        for (const char *background : {"shpSezione03", "shpComandi", "shpFrecce", "lblPosizione", "panContainer"})
            backgrounds << F().find(QLatin1String(background));
        backgrounds << C();
        // The check passes when HintTrail returns an empty text.
        QCOMPARE(HintTrail(C()->panInfo, F().find(control), hint, F().find(QStringLiteral("txtNote")), backgrounds), QString());
    }

    // Browsing "Magazzino.pro" and the kind of the archive failure, a warning on this card.
    void browseAndArchiveFailure()
    {
        QVERIFY(open());
        // With no archive, navigation creates an empty file and tells so.
        click("cmdPrimo"); // no archive yet: created empty
        QCOMPARE(F().dialogs.lastNotice().text, EmptyArchiveNotice);
        QVERIFY(QFile::exists(F().archive));
        WriteArchive(F().archive, {MakeRecord(ProductLayout(), "Codice= P1 |Giacenza=2,5|Consumo=10|Cartella=c"),
                                   MakeRecord(ProductLayout(), "Codice=P2")});
        // The log is cleared so that the call count below covers only the browsing.
        F().dialogs.clear();
        // From an unsaved card, Avanti goes to record 1.
        click("cmdAvanti"); // from a new card: record 1, every field trimmed, nothing rounded
        QCOMPARE(C()->lblPosizione->text(), QStringLiteral("1"));
        // Loaded fields are trimmed (" P1 " shows as "P1"), and a stock of 2,5 is not rounded on
        // load.
        QCOMPARE(boxes(QStringLiteral("Codice,Giacenza,Consumo,Cartella")), QStringLiteral("P1|2,5|10|c"));
        click("cmdUltimo");
        // Fields empty in the record stay empty, without zero texts.
        QCOMPARE(boxes(QStringLiteral("Codice,Giacenza,Consumo,Cartella")), QStringLiteral("P2|||"));
        QCOMPARE(F().dialogs.calls.size(), 0);
        // A record number past the end of the file: the save is refused with a warning.
        F().set(QStringLiteral("Codice=P9"));
        // Position 7 is past the two records in the file.
        C()->lblPosizione->setText(QStringLiteral("7"));
        click("cmdSalva");
        QCOMPARE(F().dialogs.lastNotice().text, ArchiveAccessError);
        QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
        // The refused save leaves the archive with its two records.
        QCOMPARE(F().count(), 2);
        // An archive that cannot be opened: navigation warns, with the cause, and leaves the card
        // as it was.
        QVERIFY(QFile::remove(F().archive));
        // A folder with the archive's name replaces the file, so opening it fails.
        QVERIFY(QDir(F().folder.path()).mkdir(ProductFileName));
        F().dialogs.clear();
        click("cmdPrimo");
        // The warning joins the access error and the read error, which names the file and the
        // cause.
        QCOMPARE(F().dialogs.lastNotice().text, ArchiveAccessError + QStringLiteral("\n\r\n\r")
                                                    + FileReadError(F().archive, QStringLiteral("non è un file ordinario")));
        QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
        // The failed navigation leaves the card as it was.
        QCOMPARE(box(QStringLiteral("Codice")), QStringLiteral("P9"));
    }

    void guideAndClose()
    {
        QVERIFY(open());
        bool shown = false;
        // The guide dialog is not run modally. The hook only checks its title label.
        SetModalHook([&](QDialog *d) {
            shown = true;
            QVERIFY(d->findChild<QLabel *>(QStringLiteral("lblTitolo")));
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), QStringLiteral("Applicazione Magazzino Prodotti."));
        });
        click("cmdGuida");
        SetModalHook({});
        QVERIFY(shown);
        // Esci hides the card and leaves the start window visible.
        click("cmdEsci");
        QVERIFY(C()->isHidden());
        QVERIFY(frmAvvio->isVisible());
    }
};

QTEST_MAIN(TestMagazzino)
#include "tst_magazzino.moc"
