// The card page shared by every card: the template, the customer's and the supplier's 24 rows for
// a filled and a blank card, the footer, texts printed literally, and the PDF read back.
#include "common/data/Text.h"
#include "registries/data/RegistryPages.h"
#include "archive_windows/data/CardPage.h"
#include "archive_windows/data/PdfWriter.h"
#include "support/DocumentTestTools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

// A card's texts as its controls show them: "Field=value|...", every other field empty.
CardFieldText Shown(const QString &assignments)
{
    // The map sits behind a shared pointer so that every copy of the returned lookup reads the
    // same assignments. Values are stored exactly as written, blanks included. For example,
    // "Cognome= Rossi " stores " Rossi ", which is how the card pages' trimming is exercised.
    auto values = std::make_shared<std::map<QString, QString>>();
    // SkipEmptyParts makes an empty or null assignment string give an empty map, so every field of
    // the card then reads as empty; that is how the blank rows are built.
    for (const QString &a : assignments.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Only the first '=' splits a pair, so a value may itself contain '=' and still be kept
        // whole.
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        (*values)[a.left(eq)] = a.mid(eq + 1);
    }
    // Any field not named in the assignments comes back as a null QString, which is the "every
    // other field empty" rule the blank cases depend on.
    return [values](const QString &field) {
        const auto it = values->find(field);
        return it == values->end() ? QString() : it->second;
    };
}

// Each row is flattened to "caption|value" so that a whole card compares against one QStringList,
// and a failing comparison shows which row differs.
QStringList Rows(const CardPageData &d)
{
    QStringList out;
    for (const CardPageRow &r : d.rows)
        out << r.caption + QLatin1Char('|') + r.value;
    return out;
}

// Blanks around Cognome and ProvNasc check trimming; brackets, the ampersand, the tag and the
// accent check that values print literally. Sesso, CapRes and Ricontatta are set, yet the expected
// customer rows contain none of them.
const QString kCustomer = QStringLiteral(
    "Cognome= Rossi |Nome=Mario |Ditta=Officina [Rossi] & C.|Sesso=M|Recapito=0543 1|IndirizzoRes=Via Emilia 1|"
    "ProvRes=FC|ComuneRes=Forlì|CapRes=47121|DataNasc=12/05/1971|ComuneNasc=Cesena|ProvNasc= FC|TelCasa=1|TelUff=2|"
    "TelCel=3|Pec=p@pec.it|Email=m@r.it|CodFisc=RSSMRA71E12C573X|Carta=4111|ScadeCarta=09/28|PartitaIva=01234567890|"
    "Iban=IT60X|TipoPat=CI|NumPat=CA1|EnteRil=Comune|DataRil=01/02/2020|DataSca=01/02/2030|Conducente=gomme|"
    "Questioni=richiamare|Note=<b>nota</b>|CodiceDest=ABC1234|Ricontatta=Sì");

// Each supplier field appears in its own expected row, except Carta and ScadeCarta, which give two
// separate rows rather than one joined row as on the customer card.
const QString kSupplier = QStringLiteral(
    "Ditta=Gomme Romagna|Titolare=Luca|Recapito=0547|IndirizzoRes=Via Industria 4|ProvRes=FC|ComuneRes=Cesena|"
    "CapRes=47521|Pagamento=30 gg|TelCasa=1|TelUff=2|TelCel=3|Fax=4|Email=o@g.it|CodFisc=0112|Carta=5500|"
    "ScadeCarta=10/29|PartitaIva=01122334455|Iban=IT02L|Articoli=pneumatici|Offerte=10%|Ordine=e-mail|"
    "Questioni=reso|Note=nota|Ricontatta=Sì");

} // namespace

class TestCardPages : public QObject
{
    Q_OBJECT
private slots:
    // Checks the template as built, before any data is filled in: page name, margins, logo,
    // separators and the geometry of the 24 caption/value pairs.
    void templateObjects()
    {
        const auto page = BuildCardPage();
        QCOMPARE(page->name(), QStringLiteral("Scheda informativa"));
        // Only the first page of the template is inspected.
        const ReportPage &p = *page->pages().front();
        QCOMPARE(p.orientation, ReportOrientation::Portrait);
        QCOMPARE(p.marginLeft, 10.0);
        QCOMPARE(p.marginTop, 10.0);
        QVERIFY(page->findPicture(QStringLiteral("imgLogo")));
        QVERIFY(!page->findPicture(QStringLiteral("imgLogo"))->picture.isNull());
        QVERIFY(page->findLine(QStringLiteral("linSepara01")));
        QVERIFY(page->findLine(QStringLiteral("linSepara02")));
        for (int n = 1; n <= 24; ++n) {
            // The two-digit suffix, "01" to "24", matches the control names of the rows.
            const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            const ReportMemo &caption = page->memo(QStringLiteral("titCampo") + nn);
            const ReportMemo &value = page->memo(QStringLiteral("txtCampo") + nn);
            // Rows are spaced 10 apart from 24: row 1 is at 24 and row 24 at 24 + 10 × 23 = 254,
            // as the check after the loop repeats.
            QCOMPARE(caption.top, 24.0 + 10 * (n - 1));
            QCOMPARE(value.top, caption.top);
            QCOMPARE(caption.left, 3.0);
            QCOMPARE(value.left, 60.0);
            QCOMPARE(value.width, 128.0);
            // Value memos never wrap; longValueStaysOnOneLine depends on this when a value is far
            // wider than the 128 width.
            QVERIFY(!value.wordWrap);
            QCOMPARE(value.font.family, QStringLiteral("Arial"));
            QCOMPARE(caption.font.color, QColor(Qt::white));
        }
        QCOMPARE(page->memo(QStringLiteral("titCampo24")).top, 254.0);
        // The footer sits 15 below the last row (254 + 15 = 269).
        QCOMPARE(page->memo(QStringLiteral("txtCalce")).top, 269.0);
    }

    // Each case gives the card kind, the field assignments, the expected title and the 24 expected
    // "caption|value" rows in print order.
    void rows_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("customer, filled")
            << "customer" << kCustomer << "SCHEDA ANAGRAFICA CLIENTE"
            << QStringList{"Cognome e nome:|Rossi Mario", "Data di nascita:|12/05/1971", "Comune di nascita:|Cesena FC",
                           "Codice Destinatario:|ABC1234", "Telefono preferenziale:|0543 1",
                           "Indirizzo di residenza:|Via Emilia 1", "Comune di residenza:|Forlì FC",
                           "Denominazione Ditta:|Officina [Rossi] & C.", "Tel. casa:|1", "Tel. ufficio:|2",
                           "Tel. cellulare:|3", "Indirizzo PEC:|p@pec.it", "E-mail:|m@r.it",
                           "Codice fiscale:|RSSMRA71E12C573X", "Partita IVA:|01234567890",
                           "Carta di credito:|N. 4111  -  Scadenza: 09/28", "IBAN:|IT60X", "Tipo documento:|CI",
                           "Numero documento:|CA1", "Ente di rilascio:|Comune",
                           "Data di rilascio:|01/02/2020  -  Scadenza: 01/02/2030", "Prodotti e servizi:|gomme",
                           "Questioni in sospeso:|richiamare", "Note:|<b>nota</b>"};
        // Joined rows keep their joining text even when empty. The name and town rows hold a
        // single blank, while the card row and the issue-date row keep their fixed "N." and
        // "Scadenza:" pieces with the blanks around them.
        const QStringList blankCustomer{"Cognome e nome:| ", "Data di nascita:|", "Comune di nascita:| ", "Codice Destinatario:|",
                           "Telefono preferenziale:|", "Indirizzo di residenza:|", "Comune di residenza:| ",
                           "Denominazione Ditta:|", "Tel. casa:|", "Tel. ufficio:|", "Tel. cellulare:|", "Indirizzo PEC:|",
                           "E-mail:|", "Codice fiscale:|", "Partita IVA:|", "Carta di credito:|N.   -  Scadenza: ",
                           "IBAN:|", "Tipo documento:|", "Numero documento:|", "Ente di rilascio:|",
                           "Data di rilascio:|  -  Scadenza: ", "Prodotti e servizi:|", "Questioni in sospeso:|", "Note:|"};
        // A null assignment string makes Shown return empty for every field.
        QTest::newRow("customer, blank") << "customer" << QString() << "SCHEDA ANAGRAFICA CLIENTE" << blankCustomer;
        // Without a first name, the surname keeps its joining blank.
        QStringList noName = blankCustomer;
        noName[0] = QStringLiteral("Cognome e nome:|Rossi ");
        // The surname and the name are joined with a blank after trimming, so "Rossi" plus an
        // empty name gives "Rossi ".
        QTest::newRow("customer without first name") << "customer" << "Cognome=Rossi" << "SCHEDA ANAGRAFICA CLIENTE" << noName;
        QTest::newRow("supplier, filled")
            << "supplier" << kSupplier << "SCHEDA ANAGRAFICA FORNITORE"
            << QStringList{"Denominazione Ditta:|Gomme Romagna", "Titolare o responsabile:|Luca",
                           "Recapito preferenziale:|0547", "Indirizzo:|Via Industria 4", "Città:|Cesena", "Provincia:|FC",
                           "CAP:|47521", "Modalità pagamento:|30 gg", "Tel. casa:|1", "Tel. ufficio:|2",
                           "Tel. cellulare:|3", "Fax:|4", "E-mail:|o@g.it", "Codice fiscale:|0112",
                           "Partita IVA:|01122334455", "Carta di credito n.|5500", "Scadenza carta di credito:|10/29",
                           "IBAN:|IT02L", "Articoli forniti:|pneumatici", "Offerte e sconti:|10%",
                           "Modalità di ordine merce:|e-mail", "Questioni in sospeso:|reso", "Da ricontattare:|Sì",
                           "Note:|nota"};
        // This case is not entirely blank: Ricontatta=No shows that the re-contact row prints the
        // stored text itself, which the customer rows never include.
        QTest::newRow("supplier, blank")
            << "supplier" << "Ricontatta=No" << "SCHEDA ANAGRAFICA FORNITORE"
            << QStringList{"Denominazione Ditta:|", "Titolare o responsabile:|", "Recapito preferenziale:|", "Indirizzo:|",
                           "Città:|", "Provincia:|", "CAP:|", "Modalità pagamento:|", "Tel. casa:|", "Tel. ufficio:|",
                           "Tel. cellulare:|", "Fax:|", "E-mail:|", "Codice fiscale:|", "Partita IVA:|",
                           "Carta di credito n.|", "Scadenza carta di credito:|", "IBAN:|", "Articoli forniti:|",
                           "Offerte e sconti:|", "Modalità di ordine merce:|", "Questioni in sospeso:|",
                           "Da ricontattare:|No", "Note:|"};
    }
    void rows()
    {
        QFETCH(QString, card);
        QFETCH(QString, shown);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        // Any card value other than "customer" builds the supplier page.
        const CardPageData d = card == "customer" ? CustomerCardPage(Shown(shown)) : SupplierCardPage(Shown(shown));
        QCOMPARE(d.title, title);
        QCOMPARE(Rows(d), rows);

        // Filled into the template, each row is drawn as it stands, on one line; an empty value
        // draws nothing; the footer carries the date and the time.
        const auto page = BuildCardPage();
        // The template's orientation is changed on purpose; the prepared page must still come out
        // Portrait, so filling or preparing sets the orientation whatever the template held.
        page->pages().front()->orientation = ReportOrientation::Landscape;
        // A fixed date and time make the footer predictable: 5 March 2026, 9:07:03 prints as
        // "05/03/2026" and "09:07:03", both zero-padded.
        FillCardPage(*page, d, CardPageFooter(QDate(2026, 3, 5), QTime(9, 7, 3)));
        page->prepare();
        const PreparedPage &p = page->prepared().pages.at(0);
        QCOMPARE(p.orientation, ReportOrientation::Portrait);
        QCOMPARE(p.linesOf(QStringLiteral("txtTitolo")), QStringList{title});
        for (int n = 1; n <= 24; ++n) {
            const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            // Template row nn is paired with data row n - 1, so the print order of the rows is the
            // order of d.rows.
            const CardPageRow &r = d.rows[std::size_t(n - 1)];
            QCOMPARE(p.linesOf(QStringLiteral("titCampo") + nn), QStringList{r.caption});
            // An empty value draws zero lines, which join to an empty string. The size check below
            // therefore allows both zero and one line.
            QCOMPARE(p.linesOf(QStringLiteral("txtCampo") + nn).join(QString()), r.value);
            QVERIFY(p.linesOf(QStringLiteral("txtCampo") + nn).size() <= 1);
        }
        QCOMPARE(p.linesOf(QStringLiteral("txtCalce")),
                 QStringList{QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03")});
    }

    void longValueStaysOnOneLine()
    {
        // A default CardPageData is filled with only the first row set; its 250-character value is
        // far wider than the value memo.
        CardPageData d;
        d.rows[0] = {QStringLiteral("Note:"), QString(250, QLatin1Char('x'))};
        const auto page = BuildCardPage();
        // An empty footer string is accepted.
        FillCardPage(*page, d, QString());
        page->prepare();
        QCOMPARE(page->prepared().pages.at(0).linesOf(QStringLiteral("txtCampo01")).size(), 1);
    }

    void pdfTextReadBack()
    {
        // The PDF holds the card's values literally: brackets, tags, accents.
        QTemporaryDir dir;
        // The temporary directory, and with it the PDF, is removed when the test ends.
        const QString path = dir.filePath(QStringLiteral("Cliente.pdf"));
        const auto page = BuildCardPage();
        FillCardPage(*page, CustomerCardPage(Shown(kCustomer)), CardPageFooter(QDate(2026, 3, 5), QTime(9, 7, 3)));
        page->prepare();
        PdfExportSettings settings;
        // The title and the subject both take the page name, and the document-info check at the
        // end looks for that name.
        settings.title = settings.subject = CardPageName;
        QString why;
        // On failure, ExportPdf fills why, and the message then shows the reason.
        QVERIFY2(ExportPdf(page->prepared(), path, settings, &why), qPrintable(why));
        const QString text = PdfText(path);
        // "N. 4111" and "Scadenza: 09/28" are searched as separate pieces, so the check does not
        // depend on how the extracted text keeps the blanks between them.
        for (const char *expected : {"SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome:", "Rossi Mario", "Forlì FC",
                                     "Officina [Rossi] & C.", "<b>nota</b>", "N. 4111", "Scadenza: 09/28",
                                     "Stampa eseguita in data 05/03/2026 alle ore 09:07:03"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // PdfInfo reads the document information rather than the page text; it must carry the same
        // name the template reports for itself.
        QVERIFY(PdfInfo(path).contains(QStringLiteral("Scheda informativa")));
    }
};

// QTEST_MAIN is used rather than the GUI-less variant, so the page rendering and PDF export run
// with a GUI application.
QTEST_MAIN(TestCardPages)
#include "tst_cardpages.moc"
