// The pro-forma invoice editor over its ".fat" year archive: numbering from section
// "Numerazione Fatture", totals through the window, browsing at both ends, saving appended and
// in place, an archived invoice shown field by field, the invoice's own field rule, the
// refused saves and the settings write on closing, and the road of one invoice from the menu.
#include "common/DocumentRecord.h"
#include "common/Ini.h"
#include "common/Messages.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_editor/Fatture.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"
#include "shell/PartitaIVA.h"
#include "shell/Avvio.h"
#include "shell/MenuFatture.h"
#include "shell/Startup.h"
#include "support/DocumentTestTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace {


// The control of the invoice window that shows a record field, found by its name alone.
QWidget *ControlOf(const QString &field)
{
    static const QStringList transport{"Veicolo", "Marca", "Colore", "Immatricolazione", "Alimentazione", "Targa"};
    QString name;
    if (transport.contains(field))
        name = QStringLiteral("mem") + field;
    else if (field == QStringLiteral("Saldata"))
        name = QStringLiteral("chkSaldata");
    else if (field.startsWith(QStringLiteral("Es")) && field.size() == 4)
        name = QStringLiteral("chk") + field;
    else
        name = QStringLiteral("txt") + field;
    return frmFatture->findChild<QWidget *>(name);
}

QString TextOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QString();
}

// A record whose every text field holds its own value.
Record SampleRecord(const QString &tag)
{
    Record r(DocumentLayout());
    for (const FieldDef &f : DocumentLayout().fields()) {
        if (f.name == QStringLiteral("Saldata") || (f.name.startsWith(QStringLiteral("Es")) && f.name.size() == 4))
            continue;
        r.setText(f.name, LeftChars(tag + f.name, quint16(f.capacity)));
    }
    r.setText(QStringLiteral("Cliente"), tag);
    r.setText(QStringLiteral("Saldata"), QStringLiteral("No"));
    return r;
}

void WriteArchive(const QString &path, const QList<Record> &records)
{
    QFile::remove(path);
    RecordFile f = RecordFile::OpenOrCreate(path, DocumentRecordSize);
    for (const Record &r : records)
        f.append(r);
    f.close();
}

QList<Record> ReadArchive(const QString &path)
{
    QList<Record> out;
    RecordFile f = RecordFile::OpenOrCreate(path, DocumentRecordSize);
    for (int k = 1; k <= f.count(); ++k) {
        Record r(DocumentLayout());
        f.read(k, r);
        out << r;
    }
    f.close();
    return out;
}

} // namespace

class TestFatture : public QObject
{
    Q_OBJECT

    TempProgramFolder *m_folder = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;

    QString archive() const { return m_folder->path(QStringLiteral("2025.fat")); }
    QString settings() const { return m_folder->path(QStringLiteral("Numerazione.ini")); }

    void openEditor()
    {
        frmFatture->lblFile->setText(archive());
        frmFatture->lblAnno->setText(QStringLiteral("2025"));
        ShowForm(frmFatture);
        QApplication::setActiveWindow(frmFatture);
    }
    void fillValidInvoice()
    {
        frmFatture->txtCliente->setText(QStringLiteral("Rossi Mario"));
        frmFatture->txtNumFatt->setText(QStringLiteral("1"));
        frmFatture->txtData->setText(QStringLiteral("14/03/2025"));
        frmFatture->txtQuant[0]->setText(QStringLiteral("2"));
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("10,50"));
        frmFatture->txtPercIva->setText(QStringLiteral("22"));
    }
    QStringList shownTotals() const
    {
        return {frmFatture->txtTotImponibile->text(), frmFatture->txtTotImposta->text(), frmFatture->txtTotIva->text(),
                frmFatture->txtTotEsente->text(), frmFatture->txtTotFattura->text()};
    }

private slots:
    void init()
    {
        m_folder = new TempProgramFolder;
        m_dialogs = new ScriptedDialogs;
        SetTodayForTesting(QDate(2025, 3, 14));
        CreateWindowSet();
        openEditor();
        m_dialogs->clear();
    }
    void cleanup()
    {
        SetModalHook(nullptr);
        DestroyWindowSet();
        SetTodayForTesting(QDate());
        delete m_dialogs;
        delete m_folder;
    }

    // ---- the window's own texts ----

    void invoiceCaptionsAndCommands()
    {
        QCOMPARE(frmFatture->lblNumFatt->text(), QStringLiteral("Proforma n."));
        QCOMPARE(frmFatture->lblCliente->text(), QStringLiteral("Cognome e nome o ragione sociale Cliente:"));
        QCOMPARE(frmFatture->lblTotFattura->text(), QStringLiteral("TOTALE:"));
        QCOMPARE(frmFatture->chkSaldata->text(), QStringLiteral("Saldata"));
        for (const char *name : {"cmdImpPreventivo", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"})
            QVERIFY2(frmFatture->findChild<QLabel *>(QString::fromLatin1(name)), name);
    }

    void statusHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo" << "Prepara la schermata per l'emissione di una nuova fattura proforma.";
        QTest::newRow("save") << "cmdSalva" << "Salva o aggiorna la fattura proforma corrente.";
        QTest::newRow("unpaid") << "cmdSospese" << "Visualizza il riepilogo delle fatture proforma non saldate.";
        QTest::newRow("previous") << "cmdIndietro" << "Visualizza la fattura proforma precedente in archivio.";
        QTest::newRow("next") << "cmdAvanti" << "Visualizza la fattura proforma successiva in archivio.";
        QTest::newRow("last") << "cmdUltimo" << "Visualizza l'ultima fattura proforma in archivio.";
        QTest::newRow("numbering") << "cmdNumerazione" << "Imposta il numero iniziale per la numerazione delle fatture proforma.";
        QTest::newRow("paid") << "chkSaldata" << "Contrassegna come fattura saldata.";
        QTest::newRow("quote import") << "cmdImpPreventivo" << "Importa i dati da un preventivo.";
        QTest::newRow("monthly") << "cmdRiepMensile" << "Visualizza il riepilogo mensile delle fatture proforma emesse.";
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "Visualizza il riepilogo trimestrale delle fatture proforma emesse.";
        QTest::newRow("yearly") << "cmdRiepAnnuale" << "Visualizza il riepilogo annuale delle fatture proforma emesse.";
    }
    void statusHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QWidget *w = frmFatture->findChild<QWidget *>(control);
        QVERIFY(w);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
        QCOMPARE(frmFatture->panInfo->text(), hint);
        // Moving over the frame of the command bar empties the status text again.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->parentWidget(), &move);
        QCOMPARE(frmFatture->panInfo->text(), QString());
    }

    // ---- totals through the window ----

    void totals_data()
    {
        // Rows as "quantity|price|discount|E" (E: exempt); expected amounts of the listed rows,
        // then taxable / VAT / with VAT / exempt / grand total.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("discount 10") << QStringList{"3|9,99|10|"} << "22" << QStringList{"26,973"}
                                     << QStringList{"26,97", "5,93", "32,91", "0,00", "32,91"};
        QTest::newRow("whole amount") << QStringList{"2|10,5||"} << "22" << QStringList{"21,00"}
                                      << QStringList{"21,00", "4,62", "25,62", "0,00", "25,62"};
        QTest::newRow("2,675 below the half") << QStringList{"1|2,675||"} << "0" << QStringList{"2,675"}
                                              << QStringList{"2,67", "0,00", "2,67", "0,00", "2,67"};
        QTest::newRow("0,125 rounds up") << QStringList{"1|0,125||"} << "0" << QStringList{"0,125"}
                                         << QStringList{"0,13", "0,00", "0,13", "0,00", "0,13"};
        QTest::newRow("taxable and exempt") << QStringList{"1|100||", "1|50||E"} << "22" << QStringList{"100,00", "50,00"}
                                            << QStringList{"100,00", "22,00", "122,00", "50,00", "172,00"};
        QTest::newRow("tiny price") << QStringList{"1|0,0049||"} << "22" << QStringList{"0,0049"}
                                    << QStringList{"0,00", "0,00", "0,01", "0,00", "0,01"};
        QTest::newRow("blank VAT rate") << QStringList{"1|10||"} << "" << QStringList{"10,00"}
                                        << QStringList{"10,00", "0,00", "10,00", "0,00", "10,00"};
        QTest::newRow("no rows") << QStringList{} << "" << QStringList{}
                                 << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    }
    void totals()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, vat);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, expected);
        frmFatture->txtPercIva->setText(vat);
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList p = rows[i].split(QLatin1Char('|'));
            frmFatture->txtQuant[i]->setText(p[0]);
            frmFatture->txtPrezzo[i]->setText(p[1]);
            frmFatture->txtPercSconto[i]->setText(p[2]);
            frmFatture->chkEs[i]->setChecked(p[3] == QStringLiteral("E"));
        }
        frmFatture->cmdCalcolaClick();
        for (int i = 0; i < amounts.size(); ++i)
            QCOMPARE(frmFatture->txtImporto[i]->text(), amounts[i]);
        QCOMPARE(shownTotals(), expected);
        if (Trim(vat).isEmpty())
            QCOMPARE(frmFatture->txtPercIva->text(), QStringLiteral("0"));
        QCOMPARE(m_dialogs->calls.size(), 0);
    }

    void totalsDefaultsAndFailure()
    {
        // Blank quantity becomes 1, blank price 0,00; a row that does not convert stops the
        // calculation: rows before it keep their amounts, the totals read 0,00, no message.
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("3"));
        frmFatture->txtQuant[1]->setText(QStringLiteral("3"));
        frmFatture->txtQuant[2]->setText(QStringLiteral("1,2,3"));
        frmFatture->txtPrezzo[2]->setText(QStringLiteral("5"));
        frmFatture->txtImporto[2]->setText(QStringLiteral("7,00"));
        frmFatture->txtQuant[3]->setText(QStringLiteral("1"));
        frmFatture->txtPrezzo[3]->setText(QStringLiteral("4"));
        frmFatture->cmdCalcolaClick();
        QCOMPARE(frmFatture->txtQuant[0]->text(), QStringLiteral("1"));
        QCOMPARE(frmFatture->txtImporto[0]->text(), QStringLiteral("3,00"));
        QCOMPARE(frmFatture->txtPrezzo[1]->text(), QStringLiteral("0,00"));
        QCOMPARE(frmFatture->txtImporto[1]->text(), QStringLiteral("0,00"));
        QCOMPARE(frmFatture->txtImporto[2]->text(), QStringLiteral("7,00"));
        QCOMPARE(frmFatture->txtImporto[3]->text(), QString());
        QCOMPARE(shownTotals(), QStringList(5, QStringLiteral("0,00")));
        QCOMPARE(m_dialogs->calls.size(), 0);
    }

    // ---- "Nuovo": clearing and numbering ----

    void newInvoiceNumber_data()
    {
        QTest::addColumn<QString>("inizio"); // null: no settings file
        QTest::addColumn<QString>("solare");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no settings, no archive") << QString() << QString() << -1 << "1";
        QTest::newRow("three archived") << "1" << "No" << 3 << "4";
        QTest::newRow("three archived, year asked") << "1" << QStringLiteral("Sì") << 3 << "4/2025";
        QTest::newRow("flag si") << "1" << "si" << 3 << "4";
        QTest::newRow("flag ANNO") << "1" << "ANNO" << 3 << "4";
        QTest::newRow("start 100") << "100" << "" << 0 << "100";
        QTest::newRow("start 100, one saved") << "100" << "" << 1 << "101";
        QTest::newRow("leading zeros") << "007" << "" << 0 << "7";
        QTest::newRow("blank start counts from 1") << "  " << "" << 2 << "3";
    }
    void newInvoiceNumber()
    {
        QFETCH(QString, inizio);
        QFETCH(QString, solare);
        QFETCH(int, records);
        QFETCH(QString, expected);
        if (!inizio.isNull()) {
            IniFile ini(settings());
            // The quote numbering must not be read.
            ini.writeString(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"), QStringLiteral("500"));
            ini.writeString(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì"));
            ini.writeString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), inizio);
            ini.writeString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare"), solare);
            ini.save();
        }
        if (records >= 0)
            WriteArchive(archive(), QList<Record>(records, SampleRecord(QStringLiteral("x"))));
        frmFatture->lblPosizione->setText(QStringLiteral("7"));
        frmFatture->txtProvDitta->setEditText(QStringLiteral("MI"));
        frmFatture->txtProvCliente->setEditText(QStringLiteral("RM"));
        frmFatture->txtTotFattura->setText(QStringLiteral("5,00"));
        frmFatture->showRowPage(3);

        frmFatture->cmdNuovoClick();
        QCOMPARE(frmFatture->txtNumFatt->text(), expected);
        QCOMPARE(frmFatture->txtData->text(), QStringLiteral("14/03/2025"));
        QCOMPARE(frmFatture->lblPosizione->text(), QString());
        QCOMPARE(frmFatture->txtProvDitta->currentText(), QStringLiteral("MI"));
        QCOMPARE(frmFatture->txtProvCliente->currentText(), QString());
        QCOMPARE(frmFatture->txtTotFattura->text(), QString());
        QCOMPARE(frmFatture->visibleRowPage(), 1);
        QVERIFY(QFile::exists(archive()));
        QCOMPARE(m_dialogs->calls.size(), 0);
    }

    void newInvoiceWithBadStartFails()
    {
        IniFile ini(settings());
        ini.writeString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("abc"));
        ini.save();
        frmFatture->txtCliente->setText(QStringLiteral("Rossi"));
        frmFatture->cmdNuovoClick();
        QCOMPARE(frmFatture->txtCliente->text(), QString()); // cleared before the number failed
        QCOMPARE(frmFatture->txtNumFatt->text(), QString());
        QCOMPARE(frmFatture->txtData->text(), QString());
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
        QCOMPARE(m_dialogs->lastNotice().text, ArchiveAccessError);
    }

    // ---- browsing ----

    void browse_data()
    {
        // Archive records (-1: no file), record number before, command, record number after,
        // customer on screen after ("" unchanged), notice ("" none, "empty", "access").
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notice");
        QTest::newRow("next from new") << 3 << "" << "next" << "1" << "c1" << "";
        QTest::newRow("previous from new") << 3 << "" << "previous" << "1" << "c1" << "";
        QTest::newRow("previous from 1") << 3 << "1" << "previous" << "1" << "" << "";
        QTest::newRow("previous from 2") << 3 << "2" << "previous" << "1" << "c1" << "";
        QTest::newRow("previous from 3") << 3 << "3" << "previous" << "2" << "c2" << "";
        QTest::newRow("next from 2") << 3 << "2" << "next" << "3" << "c3" << "";
        QTest::newRow("next from last") << 3 << "3" << "next" << "3" << "" << "";
        QTest::newRow("next beyond the end") << 3 << "5" << "next" << "5" << "" << "";
        QTest::newRow("previous two beyond") << 3 << "5" << "previous" << "5" << "" << "access";
        QTest::newRow("previous one beyond") << 3 << "4" << "previous" << "3" << "c3" << "";
        QTest::newRow("first") << 3 << "2" << "first" << "1" << "c1" << "";
        QTest::newRow("last") << 3 << "" << "last" << "3" << "c3" << "";
        QTest::newRow("one record, last") << 1 << "" << "last" << "1" << "c1" << "";
        QTest::newRow("empty, next") << 0 << "2" << "next" << "" << "" << "empty";
        QTest::newRow("empty, previous") << 0 << "2" << "previous" << "2" << "" << "empty";
        QTest::newRow("empty, previous from 1") << 0 << "1" << "previous" << "1" << "" << "";
        QTest::newRow("empty, first") << 0 << "" << "first" << "" << "" << "empty";
        QTest::newRow("missing, last") << -1 << "" << "last" << "" << "" << "empty";
        QTest::newRow("missing, next") << -1 << "" << "next" << "" << "" << "empty";
        QTest::newRow("number not a number") << 3 << "abc" << "next" << "abc" << "" << "access";
    }
    void browse()
    {
        QFETCH(int, records);
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        QFETCH(QString, notice);
        QList<Record> list;
        for (int i = 1; i <= records; ++i)
            list << SampleRecord(QStringLiteral("c%1").arg(i));
        if (records >= 0)
            WriteArchive(archive(), list);
        frmFatture->txtCliente->setText(QStringLiteral("on screen"));
        frmFatture->lblPosizione->setText(before);
        frmFatture->showRowPage(2);

        if (command == QStringLiteral("next"))
            frmFatture->cmdAvantiClick();
        else if (command == QStringLiteral("previous"))
            frmFatture->cmdIndietroClick();
        else if (command == QStringLiteral("first"))
            frmFatture->cmdPrimoClick();
        else
            frmFatture->cmdUltimoClick();

        QCOMPARE(frmFatture->lblPosizione->text(), after);
        QCOMPARE(frmFatture->txtCliente->text(), shown.isEmpty() ? QStringLiteral("on screen") : shown);
        QCOMPARE(frmFatture->visibleRowPage(), 2); // loading keeps the page on view
        if (notice.isEmpty()) {
            QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);
        } else {
            QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
            const DialogCall n = m_dialogs->lastNotice();
            if (notice == QStringLiteral("empty")) {
                QCOMPARE(n.kind, NoticeKind::Information);
                QCOMPARE(n.text, EmptyArchiveNotice);
            } else {
                QCOMPARE(n.kind, NoticeKind::Error);
                QCOMPARE(n.text, ArchiveAccessError);
            }
        }
        if (records < 0)
            QCOMPARE(QFileInfo(archive()).size(), qint64(0)); // looking creates it empty
    }

    void unreachableArchiveNoticeKinds()
    {
        // A folder where the archive should be: first warns, last reports an error.
        QDir().mkpath(archive());
        frmFatture->cmdPrimoClick();
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(m_dialogs->lastNotice().text, ArchiveAccessError);
        frmFatture->cmdUltimoClick();
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
        QCOMPARE(m_dialogs->lastNotice().text, ArchiveAccessError);
        QCOMPARE(frmFatture->lblPosizione->text(), QString());
    }

    // ---- an archived invoice on screen ----

    void archivedInvoiceShownFieldByField()
    {
        Record stored = SampleRecord(QStringLiteral("  k"));
        stored.setText(QStringLiteral("Saldata"), QStringLiteral("Sì"));
        stored.setText(QStringLiteral("Es01"), QStringLiteral("Sì"));
        stored.setText(QStringLiteral("Es02"), QStringLiteral("No"));
        stored.setText(QStringLiteral("Es03"), QString());
        stored.setText(QStringLiteral("Es04"), QStringLiteral("si"));
        stored.setText(QStringLiteral("TotFattura"), QStringLiteral("12,5")); // shown as stored
        WriteArchive(archive(), {stored});
        frmFatture->chkEs[1]->setChecked(true);
        frmFatture->chkEs[2]->setChecked(true);
        frmFatture->chkEs[3]->setChecked(false);
        frmFatture->lblAnno->setText(QStringLiteral("2025"));

        frmFatture->cmdPrimoClick();
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("1"));
        int texts = 0;
        for (const FieldDef &f : DocumentLayout().fields()) {
            if (f.name == QStringLiteral("Saldata") || (f.name.startsWith(QStringLiteral("Es")) && f.name.size() == 4))
                continue;
            QWidget *control = ControlOf(f.name);
            QVERIFY2(control, qPrintable(f.name));
            QCOMPARE(TextOf(control), stored.text(f.name));
            ++texts;
        }
        QCOMPARE(texts, DocumentFieldCount - 31);
        QCOMPARE(frmFatture->txtCliente->text(), QStringLiteral("k")); // trimmed
        QCOMPARE(frmFatture->txtTotFattura->text(), QStringLiteral("12,5"));
        QVERIFY(frmFatture->chkSaldata->isChecked());
        QVERIFY(frmFatture->chkEs[0]->isChecked());  // "Sì"
        QVERIFY(!frmFatture->chkEs[1]->isChecked()); // "No"
        QVERIFY(frmFatture->chkEs[2]->isChecked());  // empty: kept
        QVERIFY(!frmFatture->chkEs[3]->isChecked()); // "si": kept
        QCOMPARE(frmFatture->lblAnno->text(), QStringLiteral("2025"));
    }

    // ---- saving ----

    void saveChecks_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all blank") << "" << "" << "" << "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente."
                                   << "txtCliente";
        QTest::newRow("no number") << "Rossi" << " " << "14/03/2025"
                                   << "Attenzione: per salvare la scheda è necessario indicare il numero della fattura." << "txtNumFatt";
        QTest::newRow("no date") << "Rossi" << "1" << ""
                                 << "Attenzione: per salvare la scheda è necessario indicare la data della fattura." << "txtData";
        QTest::newRow("31 February") << "Rossi" << "1" << "31/02/2025"
                                     << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                                        "indicare una data valida nel formato gg/mm/anno."
                                     << "txtData";
    }
    void saveChecks()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, numero);
        QFETCH(QString, data);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        frmFatture->txtCliente->setText(cliente);
        frmFatture->txtNumFatt->setText(numero);
        frmFatture->txtData->setText(data);
        frmFatture->txtQuant[0]->setText(QStringLiteral("2"));
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("10"));
        frmFatture->txtPercIva->setText(QStringLiteral("22"));
        frmFatture->cmdSalvaClick();
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(m_dialogs->lastNotice().text, warning);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(frmFatture->txtTotFattura->text(), QStringLiteral("24,40")); // totals ran first
        QVERIFY(!QFile::exists(archive()) || QFileInfo(archive()).size() == 0);
        QCOMPARE(frmFatture->lblPosizione->text(), QString());
    }

    void saveAppendsThenRewritesInPlace()
    {
        WriteArchive(archive(), QList<Record>(7, SampleRecord(QStringLiteral("old"))));
        fillValidInvoice();
        frmFatture->chkSaldata->setChecked(true);
        frmFatture->chkEs[4]->setChecked(false);
        frmFatture->memTarga->setText(QStringLiteral(" 3 colli "));
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("8"));
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Information);
        QCOMPARE(m_dialogs->lastNotice().text, RecordAddedNotice);
        QList<Record> stored = ReadArchive(archive());
        QCOMPARE(stored.size(), 8);
        const Record &r = stored[7];
        QCOMPARE(r.text(QStringLiteral("Cliente")), QStringLiteral("Rossi Mario"));
        QCOMPARE(r.text(QStringLiteral("Importo01")), QStringLiteral("21,00"));
        QCOMPARE(r.text(QStringLiteral("TotFattura")), QStringLiteral("25,62"));
        QCOMPARE(r.text(QStringLiteral("Targa")), QStringLiteral("3 colli"));
        QCOMPARE(r.bytes().mid(4883, 3), QByteArray("\x02S\xEC", 3)); // paid: "Sì"
        QCOMPARE(r.bytes().mid(4476 + 3 * 4, 3), QByteArray("\x02No", 3));

        frmFatture->txtRiferimenti->setText(QStringLiteral("Ordine 12"));
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("8"));
        QCOMPARE(m_dialogs->lastNotice().text, RecordUpdatedNotice);
        stored = ReadArchive(archive());
        QCOMPARE(stored.size(), 8);
        QCOMPARE(stored[7].text(QStringLiteral("Riferimenti")), QStringLiteral("Ordine 12"));
        QCOMPARE(stored[6].text(QStringLiteral("Cliente")), QStringLiteral("old"));
        QCOMPARE(QFileInfo(archive()).size(), qint64(8) * DocumentRecordSize);
    }

    void refusedSavesWriteNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<QString>("text"); // empty: any warning text
        QTest::newRow("totals failed") << "totals" << NoticeKind::Warning << QString();
        QTest::newRow("total too long for its field") << "oversize" << NoticeKind::Warning << QString();
        QTest::newRow("rewrite past the end") << "pastEnd" << NoticeKind::Warning << ArchiveAccessError;
    }
    void refusedSavesWriteNothing()
    {
        QFETCH(QString, fault);
        QFETCH(NoticeKind, kind);
        QFETCH(QString, text);
        WriteArchive(archive(), QList<Record>(2, SampleRecord(QStringLiteral("old"))));
        QFile f(archive());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        fillValidInvoice();
        if (fault == QStringLiteral("totals"))
            frmFatture->txtQuant[1]->setText(QStringLiteral("1,2,3"));
        else if (fault == QStringLiteral("oversize")) { // an amount of eleven digits before the comma
            frmFatture->txtQuant[0]->setText(QStringLiteral("1000"));
            frmFatture->txtPrezzo[0]->setText(QStringLiteral("99999999"));
        }
        else
            frmFatture->lblPosizione->setText(QStringLiteral("5"));

        QVERIFY(!frmFatture->cmdSalvaClick());
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, kind);
        if (!text.isEmpty())
            QCOMPARE(m_dialogs->lastNotice().text, text);
        else
            QVERIFY(m_dialogs->lastNotice().text.startsWith(QStringLiteral("Attenzione: ")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        f.close();
    }

    // ---- field rule of the invoice alone ----

    void rowTenDiscountIsCutOnKeyRelease_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::newRow("row 10 cuts to six") << 10 << "12,345";
        QTest::newRow("row 9 keeps the text") << 9 << "12,3456789";
    }
    void rowTenDiscountIsCutOnKeyRelease()
    {
        QFETCH(int, row);
        QFETCH(QString, after);
        frmFatture->showRowPage((row - 1) / 5 + 1);
        TEdit *edit = frmFatture->txtPercSconto[std::size_t(row - 1)];
        edit->setText(QStringLiteral("12,3456789"));
        edit->setFocus();
        frmFatture->txtTotFattura->setText(QStringLiteral("1,00"));
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->text(), after);
        QCOMPARE(frmFatture->txtTotFattura->text(), QString()); // the key itself still empties the totals
    }

    // ---- commands that open the shell's windows ----

    void commandsOpenTheirWindows_data()
    {
        // Control clicked, text of the field it reads, then the window opened: class, and the
        // caption, title or edit text it was handed.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("handed");
        QTest::newRow("numbering") << "cmdNumerazione" << "" << "TfrmNumerazioneFat"
                                   << " Impostazione inizio numerazione fatture|fatture";
        QTest::newRow("guide") << "cmdGuida" << "" << "TfrmGuida" << "Applicazione Emissione Fatture Proforma.";
        QTest::newRow("logo") << "btnLogo" << "" << "TfrmLogo" << "";
        QTest::newRow("print") << "cmdStampa" << "" << "TfrmStampaFat" << "";
        QTest::newRow("preview") << "cmdAnteprima" << "" << "TfrmAnteprimaFat" << "";
        QTest::newRow("pdf") << "cmdPDF" << "" << "TfrmCrea_PDF_Fat" << "";
        QTest::newRow("fiscal code of eleven digits") << "btnCodFiscCliente" << " 01234567890 " << "TfrmPartitaIva" << "01234567890";
        QTest::newRow("fiscal code with letters") << "btnCodFiscCliente" << " rssmra80a01h501u" << "TfrmCodFisc" << "rssmra80a01h501u";
        QTest::newRow("empty fiscal code") << "btnCodFiscDitta" << "   " << "TfrmCodFisc" << "";
        QTest::newRow("digits with a blank") << "btnCodFiscDitta" << "0123 4567" << "TfrmCodFisc" << "0123 4567";
        QTest::newRow("VAT number with letters") << "btnIvaCliente" << " IT123 " << "TfrmPartitaIva" << "IT123";
        QTest::newRow("company VAT number") << "btnIvaDitta" << "" << "TfrmPartitaIva" << "";
    }
    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(QString, window);
        QFETCH(QString, handed);
        if (command == QStringLiteral("btnCodFiscCliente"))
            frmFatture->txtCodFiscCliente->setText(field);
        else if (command == QStringLiteral("btnCodFiscDitta"))
            frmFatture->txtCodFiscDitta->setText(field);
        else if (command == QStringLiteral("btnIvaCliente"))
            frmFatture->txtIvaCliente->setText(field);
        else if (command == QStringLiteral("btnIvaDitta"))
            frmFatture->txtIvaDitta->setText(field);
        QStringList opened;
        QString got;
        SetModalHook([&](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            QCOMPARE(d->parentWidget(), frmFatture);
            if (auto *n = qobject_cast<TfrmNumerazioneFat *>(d))
                got = n->windowTitle() + QLatin1Char('|') + n->lblMemory->text();
            else if (auto *g = qobject_cast<TfrmGuida *>(d))
                got = g->lblTitolo->text();
            else if (auto *c = qobject_cast<TfrmCodFisc *>(d))
                got = c->txtCodFisc->text();
            else if (auto *p = qobject_cast<TfrmPartitaIva *>(d))
                got = p->txtPartitaIva->text();
        });
        const QString numberBefore = frmFatture->txtNumFatt->text();
        QWidget *button = frmFatture->findChild<QWidget *>(command);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(opened, QStringList{window});
        QCOMPARE(got, handed);
        QCOMPARE(frmFatture->txtNumFatt->text(), numberBefore);
        if (!field.isEmpty()) // the editor's own field keeps its blanks
            QVERIFY(frmFatture->findChild<QLineEdit *>(QStringLiteral("txt") + command.mid(3))->text() == field);
    }

    void filledInvoiceIsPrintedAndExported()
    {
        fillValidInvoice();
        frmFatture->txtDesc[0]->setText(QStringLiteral("Revisione impianto"));
        frmFatture->memColore->setText(QStringLiteral("Scatole"));
        frmFatture->chkSaldata->setChecked(true);
        frmFatture->cmdCalcolaClick();
        // Printed after the print dialog, to a PDF printer.
        const QString printed = m_folder->path(QStringLiteral("stampa.pdf"));
        m_dialogs->printToFile = printed;
        SetModalHook([](QDialog *d) {
            d->show();
            d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        });
        QTest::mouseClick(frmFatture->cmdStampa, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(m_dialogs->count(DialogCall::Print), 1);
        QVERIFY(PdfText(printed).contains(QStringLiteral("Rossi Mario")));
        // Exported to "Fattura.pdf", then opened after Yes.
        m_dialogs->questionAnswers = {true};
        QTest::mouseClick(frmFatture->cmdPDF, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        const QString pdf = m_folder->path(QStringLiteral("Fattura.pdf"));
        QCOMPARE(m_dialogs->texts(DialogCall::Shell), QStringList{QLatin1Char('"') + pdf + QLatin1Char('"')});
        const QString text = PdfText(pdf);
        for (const QString &expected : {QStringLiteral("14/03/2025"), QStringLiteral("Rossi Mario"), QStringLiteral("Revisione impianto"),
                                        QStringLiteral("21,00"), QStringLiteral("25,62"), QStringLiteral("Scatole")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    // ---- transport dialog from the editor ----

    void transportDialogOpensWithTheTrimmedTexts()
    {
        frmFatture->memVeicolo->setText(QStringLiteral("  Milano "));
        frmFatture->memTarga->setText(QStringLiteral("4"));
        QString caller, veicolo, targa;
        SetModalHook([&](QDialog *d) {
            auto *dialog = qobject_cast<TfrmDatiFattura *>(d);
            QVERIFY(dialog);
            caller = dialog->lblMemory->text();
            veicolo = dialog->txtVeicolo->text();
            targa = dialog->txtTarga->text();
            dialog->txtMarca->setText(QStringLiteral(" Vettore Uno "));
            dialog->btnApplica->click();
        });
        frmFatture->cmdDatiComputer->click();
        QCOMPARE(caller, QStringLiteral("fatture"));
        QCOMPARE(veicolo, QStringLiteral("Milano"));
        QCOMPARE(targa, QStringLiteral("4"));
        QCOMPARE(frmFatture->memMarca->text(), QStringLiteral("Vettore Uno"));
        QCOMPARE(frmFatture->memVeicolo->text(), QStringLiteral("Milano"));
    }

    // ---- closing ----

    void closingWritesTheCompanyBlock()
    {
        frmFatture->txtDitta->setText(QStringLiteral("  Velmora srl "));
        frmFatture->txtPercIva->setText(QStringLiteral("22"));
        frmFatture->close();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmFatture->isVisible());
        QCOMPARE(ReadProfileString(settings(), QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")), QStringLiteral("Velmora srl"));
        QCOMPARE(ReadProfileString(settings(), QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva")), QStringLiteral("22"));
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);
    }

    void closingReportsASettingsFileThatCannotBeWritten()
    {
        QDir().mkpath(settings()); // a folder where the settings file should be
        frmFatture->close();
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
        QCOMPARE(m_dialogs->lastNotice().text, SettingsWriteError(settings()));
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmFatture->isVisible());
    }

    // ---- the road of one invoice ----

    void oneInvoiceFromTheMenu()
    {
        frmFatture->hide();
        const QString quotes = m_folder->path(QStringLiteral("2025.pre"));
        WriteArchive(quotes, {SampleRecord(QStringLiteral("quote"))});
        QFile q(quotes);
        QVERIFY(q.open(QIODevice::ReadOnly));
        const QByteArray quotesBefore = q.readAll();
        q.close();
        IniFile ini(settings());
        ini.writeString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì"));
        ini.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QStringLiteral("Velmora srl"));
        ini.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva"), QStringLiteral("22"));
        ini.save();
        frmFatture->lblFile->setText(QString());

        ShowForm(frmMenuFatture);
        frmMenuFatture->txtAnnoFatture->setText(QStringLiteral("2025"));
        frmMenuFatture->btnApriFatture->click();
        QVERIFY(frmFatture->isVisible());
        QCOMPARE(Trim(frmFatture->lblFile->text()), archive());
        QCOMPARE(frmFatture->lblAnno->text(), QStringLiteral("2025"));
        QCOMPARE(frmFatture->windowTitle(), QStringLiteral(" Velmora - Emissione fatture proforma anno 2025"));
        QCOMPARE(frmFatture->txtDitta->text(), QStringLiteral("Velmora srl"));
        QCOMPARE(frmFatture->txtNumFatt->text(), QString()); // shown empty, no number yet

        // First invoice: numbered, filled, totalled, paid, saved.
        frmFatture->cmdNuovoClick();
        QCOMPARE(frmFatture->txtNumFatt->text(), QStringLiteral("1/2025"));
        frmFatture->txtCliente->setText(QStringLiteral("Bianchi Anna"));
        frmFatture->txtQuant[0]->setText(QStringLiteral("3"));
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("9,99"));
        frmFatture->txtPercSconto[0]->setText(QStringLiteral("10"));
        frmFatture->txtPrezzo[5]->setText(QStringLiteral("50"));
        frmFatture->chkEs[5]->setChecked(true);
        frmFatture->cmdCalcola->click();
        QCOMPARE(shownTotals(), (QStringList{"26,97", "5,93", "32,91", "50,00", "82,91"}));
        frmFatture->chkSaldata->setChecked(true);
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("1"));

        // Second invoice, not paid.
        frmFatture->cmdNuovoClick();
        QCOMPARE(frmFatture->txtNumFatt->text(), QStringLiteral("2/2025"));
        QVERIFY(!frmFatture->chkSaldata->isChecked());
        frmFatture->txtCliente->setText(QStringLiteral("Verdi Luca"));
        frmFatture->txtQuant[0]->setText(QStringLiteral("1"));
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("100"));
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("2"));

        // Browsed back to the first: as saved, paid.
        frmFatture->cmdIndietroClick();
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(frmFatture->txtCliente->text(), QStringLiteral("Bianchi Anna"));
        QCOMPARE(frmFatture->txtNumFatt->text(), QStringLiteral("1/2025"));
        QCOMPARE(frmFatture->txtImporto[0]->text(), QStringLiteral("26,973"));
        QCOMPARE(frmFatture->txtTotFattura->text(), QStringLiteral("82,91"));
        QVERIFY(frmFatture->chkSaldata->isChecked());
        QVERIFY(frmFatture->chkEs[5]->isChecked());

        // Changed and saved in place.
        frmFatture->txtQuant[0]->setText(QStringLiteral("4"));
        frmFatture->chkSaldata->setChecked(false);
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("1"));
        const QList<Record> stored = ReadArchive(archive());
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].text(QStringLiteral("Quant01")), QStringLiteral("4"));
        QCOMPARE(stored[0].text(QStringLiteral("Importo01")), QStringLiteral("35,964"));
        QCOMPARE(stored[0].text(QStringLiteral("Saldata")), QStringLiteral("No"));
        QCOMPARE(stored[0].text(QStringLiteral("Ditta")), QStringLiteral("Velmora srl"));
        QCOMPARE(stored[1].text(QStringLiteral("Cliente")), QStringLiteral("Verdi Luca"));
        QCOMPARE(stored[1].text(QStringLiteral("NumFatt")), QStringLiteral("2/2025"));

        // The quotes of the same year are untouched.
        QVERIFY(q.open(QIODevice::ReadOnly));
        QCOMPARE(q.readAll(), quotesBefore);
        q.close();

        frmFatture->cmdEsciClick();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmFatture->isVisible());
    }
};

QTEST_MAIN(TestFatture)
#include "tst_fatture.moc"
