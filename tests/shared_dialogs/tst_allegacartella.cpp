// The attachments window opened from the customer and the supplier card: what it is handed, the
// "Sfoglia..." flows (cancel, a new file, the overwrite question answered Yes or No, a copy that
// fails, a name the record cannot keep, a file larger than the free space, a long copy with its
// progress and "Annulla"), "Apri", emptying a slot, "Applica e chiudi" and "Annulla", and a
// window told nowhere to hand the slots.
#include "shared_dialogs/AllegaCartella.h"
#include "support/CardFixture.h"
#include "support/DocumentTestTools.h"
#include "support/SparseFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

Q_DECLARE_METATYPE(NoticeKind)

namespace {

// The control Tab moves to from w: the next one in the focus chain that takes the Tab focus.
QWidget *NextTab(QWidget *w)
{
    QWidget *n = w->nextInFocusChain();
    while (n != w && (!(n->focusPolicy() & Qt::TabFocus) || !n->isEnabled() || !n->isVisible()))
        n = n->nextInFocusChain();
    return n;
}

} // namespace

class TestAllegaCartella : public QObject
{
    Q_OBJECT

    std::unique_ptr<CardFixture> m_f;
    QTemporaryDir m_elsewhere; // where the chosen files come from

    bool open(CardKind kind)
    {
        m_f = std::make_unique<CardFixture>(kind);
        return m_f->ok;
    }
    CardFixture &F() { return *m_f; }

    // Opens the attachments window from the card's command and runs script on it, shown.
    void withWindow(const std::function<void(TfrmAllegaCartella *)> &script)
    {
        bool ran = false;
        SetModalHook([&](QDialog *d) {
            auto *w = qobject_cast<TfrmAllegaCartella *>(d);
            if (!w)
                return;
            w->show();
            ran = true;
            script(w);
        });
        QTest::mouseClick(F().find(QStringLiteral("cmdFile")), Qt::LeftButton);
        SetModalHook({});
        QVERIFY(ran);
    }

private slots:
    void cleanup() { m_f.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    void opening_data()
    {
        QTest::addColumn<CardKind>("kind");
        QTest::newRow("customer") << CardKind::Customer;
        QTest::newRow("supplier") << CardKind::Supplier;
        QTest::newRow("product") << CardKind::Product;
    }
    void opening()
    {
        QFETCH(CardKind, kind);
        QVERIFY(open(kind));
        F().card->lblFile[0]->setText(QStringLiteral(" a.pdf "));
        F().card->lblDesc[0]->setText(QStringLiteral(" Contratto "));
        F().card->lblDesc[2]->setText(QStringLiteral("solo descrizione"));
        withWindow([&](TfrmAllegaCartella *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Allega file"));
            QCOMPARE(w->parentWidget(), F().card);
            QCOMPARE(w->txtFile[0]->text(), QStringLiteral("a.pdf"));
            QCOMPARE(w->txtDesc[0]->text(), QStringLiteral("Contratto"));
            QCOMPARE(w->txtFile[2]->text(), QString());
            QCOMPARE(w->txtDesc[2]->text(), QStringLiteral("solo descrizione"));
            QVERIFY(w->txtFile[0]->isReadOnly());
            // "Apri" only for a slot that names a file.
            QVERIFY(w->btnApri[0]->isEnabled());
            QVERIFY(!w->btnApri[1]->isEnabled());
            QVERIFY(!w->btnApri[2]->isEnabled());
            // Tab: name, "Sfoglia...", "Apri", description of each slot, then the two buttons.
            QCOMPARE(NextTab(w->txtFile[0]), w->btnSfoglia[0]);
            QCOMPARE(NextTab(w->btnSfoglia[0]), w->btnApri[0]);
            QCOMPARE(NextTab(w->btnApri[0]), w->txtDesc[0]);
            QCOMPARE(NextTab(w->txtDesc[0]), w->txtFile[1]);
            QCOMPARE(NextTab(w->txtDesc[2]), w->btnApplica);
            QCOMPARE(NextTab(w->btnApplica), w->btnAnnulla);
            w->btnAnnulla->click();
            QVERIFY(!w->isVisible());
        });
    }

    void browse_data()
    {
        QTest::addColumn<QString>("chosen");    // the file picked in the dialog; empty: cancelled
        QTest::addColumn<QString>("obstacle");  // what is in the attachments folder before
        QTest::addColumn<bool>("answer");       // to the overwrite question
        QTest::addColumn<QString>("slot");      // the slot's name afterwards
        QTest::addColumn<QByteArray>("inFolder"); // the folder's file of the chosen name afterwards (empty: none)
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("warning");   // start of the warning shown; empty: none
        const QString refused = QStringLiteral("Attenzione: il nome del file scelto non può essere memorizzato nella scheda.");
        const QString failed = QStringLiteral("Attenzione: non è stato possibile copiare il file nella cartella");
        QTest::newRow("cancelled") << "" << "" << true << "vecchio.pdf" << QByteArray() << 0 << "";
        QTest::newRow("new file") << "nuovo.pdf" << "" << true << "nuovo.pdf" << QByteArray("nuovi dati") << 0 << "";
        QTest::newRow("name in the folder, Yes") << "nuovo.pdf" << "same name" << true << "nuovo.pdf"
                                                 << QByteArray("nuovi dati") << 1 << "";
        QTest::newRow("name in the folder, No") << "nuovo.pdf" << "same name" << false << "nuovo.pdf"
                                                << QByteArray("dati precedenti") << 1 << "";
        QTest::newRow("copy refused") << "nuovo.pdf" << "folder of that name" << true << "vecchio.pdf"
                                      << QByteArray() << 1 << failed;
        QTest::newRow("folder cannot be made") << "nuovo.pdf" << "no folder" << true << "vecchio.pdf"
                                               << QByteArray() << 0 << failed;
        QTest::newRow("name over 250 characters") << QString(247, QLatin1Char('n')) + ".pdf" << "" << true << "vecchio.pdf"
                                                  << QByteArray() << 0 << refused;
        QTest::newRow("name outside the code page") << "\u0142\u00F3d\u017A.pdf" << "" << true << "vecchio.pdf"
                                                    << QByteArray() << 0 << refused;
        // "Apri" would refuse the name later: refused now, saying why.
        QTest::newRow("backslash in the name") << "conto\\marzo.pdf" << "" << true << "vecchio.pdf" << QByteArray() << 0
                                               << "Attenzione: il nome del file scelto non può essere usato per un file allegato.";
    }
    void browse()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, obstacle);
        QFETCH(bool, answer);
        QFETCH(QString, slot);
        QFETCH(QByteArray, inFolder);
        QFETCH(int, questions);
        QFETCH(QString, warning);
        QVERIFY(open(CardKind::Customer));
        F().card->lblFile[1]->setText(QStringLiteral("vecchio.pdf"));
        const QString source = m_elsewhere.filePath(chosen.isEmpty() ? QStringLiteral("x") : chosen);
        QVERIFY(WriteFile(source, "nuovi dati"));
        const QString folder = F().folder.path(QStringLiteral("Documenti_Allegati"));
        const QString target = folder + QLatin1Char('/') + chosen;
        if (obstacle == QStringLiteral("same name")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(WriteFile(target, "dati precedenti"));
        } else if (obstacle == QStringLiteral("folder of that name")) {
            QVERIFY(QDir().mkpath(target));
        } else if (obstacle == QStringLiteral("no folder")) {
            QVERIFY(WriteFile(folder, "un file al posto della cartella"));
        }
        F().dialogs.openFileAnswers = {chosen.isEmpty() ? QString() : source};
        F().dialogs.questionAnswers = {answer};
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnSfoglia[1]->click();
            QCOMPARE(w->txtFile[1]->text(), slot);
            QVERIFY(w->btnApri[1]->isEnabled());
            w->btnAnnulla->click();
        });
        QCOMPARE(F().dialogs.texts(DialogCall::OpenFile), QStringList{QStringLiteral("Selezionare il file da allegare:")});
        QCOMPARE(F().dialogs.openFileFolders, QStringList{QDir::homePath()});
        QCOMPARE(F().dialogs.count(DialogCall::Question), questions);
        if (questions)
            QCOMPARE(F().dialogs.texts(DialogCall::Question).first(), AttachmentOverwriteQuestion);
        if (warning.isEmpty()) {
            QCOMPARE(F().dialogs.count(DialogCall::Notice), 0);
        } else {
            QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
            QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
            QVERIFY2(F().dialogs.lastNotice().text.startsWith(warning), qPrintable(F().dialogs.lastNotice().text));
        }
        if (inFolder.isEmpty())
            QVERIFY(!QFileInfo(target).isFile());
        else
            QCOMPARE(FileBytes(target), inFolder);
        if (chosen.isEmpty())
            QVERIFY(!QFileInfo::exists(folder)); // a cancelled dialog makes no folder
        if (QFileInfo(folder).isDir()) // never a half-written file left behind
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                QCOMPARE(name, chosen);
        QCOMPARE(FileBytes(source), QByteArray("nuovi dati"));
        // "Annulla": the card keeps its labels; copied files stay in the folder.
        QCOMPARE(F().card->lblFile[1]->text(), QStringLiteral("vecchio.pdf"));
    }

    // A named pipe picked in the dialog is refused at once with its warning: the open does not
    // wait for a writer, the slot keeps its name and nothing reaches the folder.
    void pickedPipeIsRefused()
    {
        QVERIFY(open(CardKind::Customer));
        F().card->lblFile[0]->setText(QStringLiteral("vecchio.pdf"));
        const QString pipe = m_elsewhere.filePath(QStringLiteral("tubo.pdf"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        F().dialogs.openFileAnswers = {pipe};
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnSfoglia[0]->click();
            QCOMPARE(w->txtFile[0]->text(), QStringLiteral("vecchio.pdf"));
            w->btnAnnulla->click();
        });
        QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(F().dialogs.lastNotice().text, AttachmentNotRegularWarning);
        QVERIFY(!QFileInfo::exists(F().folder.path(QStringLiteral("Documenti_Allegati/tubo.pdf"))));
        QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
    }

    void applyThenSave_data()
    {
        QTest::addColumn<CardKind>("kind");
        QTest::addColumn<QString>("card");
        QTest::newRow("supplier") << CardKind::Supplier << "Ditta=Gomme Srl";
        QTest::newRow("product") << CardKind::Product << "Codice=ART-1";
    }
    void applyThenSave()
    {
        QFETCH(CardKind, kind);
        QFETCH(QString, card);
        QVERIFY(open(kind));
        F().set(card);
        F().card->SetAttachments({AttachmentSlot{QStringLiteral("vecchio.pdf"), QStringLiteral("Vecchio")},
                                  AttachmentSlot{QStringLiteral("resta.pdf"), QStringLiteral("Resta")}});
        QVERIFY(F().card->cmdSalvaClick());
        const QString source = m_elsewhere.filePath(QStringLiteral("listino 2026.xls"));
        QVERIFY(WriteFile(source, "listino"));
        F().dialogs.openFileAnswers = {source};
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnSfoglia[2]->click();
            w->txtDesc[2]->setText(QStringLiteral("  Listino prezzi  "));
            w->imgCancella[0]->setFocus(); // a picture never takes the focus
            QTest::mouseClick(w->imgCancella[0], Qt::LeftButton);
            QCOMPARE(w->txtFile[0]->text(), QString());
            QVERIFY(!w->btnApri[0]->isEnabled());
            QCOMPARE(w->txtDesc[0]->text(), QStringLiteral("Vecchio")); // the description stays
            w->btnApplica->click();
            QVERIFY(!w->isVisible());
        });
        const AttachmentSlots expected{AttachmentSlot{QString(), QStringLiteral("Vecchio")},
                                       AttachmentSlot{QStringLiteral("resta.pdf"), QStringLiteral("Resta")},
                                       AttachmentSlot{QStringLiteral("listino 2026.xls"), QStringLiteral("Listino prezzi")}};
        QCOMPARE(F().card->Attachments(), expected);
        // The record changes only at the next save.
        QCOMPARE(F().record(1).text(QStringLiteral("File01")), QStringLiteral("vecchio.pdf"));
        QVERIFY(F().card->cmdSalvaClick());
        const Record r = F().record(1);
        QCOMPARE(r.text(QStringLiteral("File01")), QString());
        QCOMPARE(r.text(QStringLiteral("Desc01")), QStringLiteral("Vecchio"));
        QCOMPARE(r.text(QStringLiteral("File03")), QStringLiteral("listino 2026.xls"));
        QCOMPARE(r.text(QStringLiteral("Desc03")), QStringLiteral("Listino prezzi"));
        QCOMPARE(FileBytes(F().folder.path(QStringLiteral("Documenti_Allegati/listino 2026.xls"))), QByteArray("listino"));
    }

    void openButton()
    {
        QVERIFY(open(CardKind::Customer));
        F().card->lblFile[2]->setText(QStringLiteral("contratto firmato.pdf"));
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnApri[2]->click();
            w->btnAnnulla->click();
        });
        // Whether the file is there is not asked.
        QCOMPARE(F().dialogs.texts(DialogCall::Shell),
                 QStringList{QLatin1Char('"') + F().folder.path(QStringLiteral("Documenti_Allegati/contratto firmato.pdf"))
                             + QLatin1Char('"')});
        QCOMPARE(F().dialogs.count(DialogCall::Notice), 0);
    }

    // A file the desktop cannot open: a warning names it, and the window stays as it was.
    void openButtonNotOpened()
    {
        QVERIFY(open(CardKind::Supplier));
        F().card->lblFile[0]->setText(QStringLiteral("manca.pdf"));
        F().dialogs.shellAnswers = {false};
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnApri[0]->click();
            QVERIFY(w->isVisible());
            QCOMPARE(w->txtFile[0]->text(), QStringLiteral("manca.pdf"));
            w->btnAnnulla->click();
        });
        const QString path = F().folder.path(QStringLiteral("Documenti_Allegati/manca.pdf"));
        QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
        QVERIFY2(F().dialogs.lastNotice().text.startsWith(
                     QString::fromUtf8("Attenzione: non è stato possibile aprire il file %1.").arg(QDir::toNativeSeparators(path))),
                 qPrintable(F().dialogs.lastNotice().text));
    }

    // A stored name holding a folder is never opened: "../" would leave the attachments folder.
    void openButtonRefusesANameWithAFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << QStringLiteral("../../Clienti.pro");
        QTest::newRow("subfolder") << QStringLiteral("sotto/contratto.pdf");
        QTest::newRow("backslash") << QStringLiteral("..\\Numerazione.ini");
        QTest::newRow("parent itself") << QStringLiteral("..");
    }
    void openButtonRefusesANameWithAFolder()
    {
        QFETCH(QString, name);
        QVERIFY(open(CardKind::Customer));
        F().card->lblFile[0]->setText(name);
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnApri[0]->click();
            w->btnAnnulla->click();
        });
        QCOMPARE(F().dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(F().dialogs.texts(DialogCall::Notice), QStringList{AttachmentNameNotPlainWarning});
    }

    // A window told nowhere to hand the slots writes nothing and stays.
    void handedNowhere()
    {
        QVERIFY(open(CardKind::Customer));
        F().card->lblFile[0]->setText(QStringLiteral("a.pdf"));
        withWindow([&](TfrmAllegaCartella *w) {
            w->handBackTo({});
            w->txtFile[0]->setText(QStringLiteral("b.pdf"));
            w->btnApplica->click();
            QVERIFY(w->isVisible()); // nothing written, the window stays
            w->btnAnnulla->click();
        });
        QCOMPARE(F().card->lblFile[0]->text(), QStringLiteral("a.pdf"));
    }

    // A file larger than the free space of the program folder's disk: the disk-full warning at
    // once, no copy started (no progress), nothing in the folder, the slot as it was.
    void largerThanTheFreeSpace()
    {
        QVERIFY(open(CardKind::Customer));
        F().card->lblFile[0]->setText(QStringLiteral("vecchio.pdf"));
        const QString source = m_elsewhere.filePath(QStringLiteral("disco.img"));
        const QString why = MakeFileLargerThanFreeSpace(source, F().folder.path());
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        F().dialogs.openFileAnswers = {source};
        F().dialogs.progressCancelAfter = 1; // should a copy start, it stops rather than fill the disk
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnSfoglia[0]->click();
            QCOMPARE(w->txtFile[0]->text(), QStringLiteral("vecchio.pdf"));
            w->btnAnnulla->click();
        });
        QFile::remove(source);
        const QString target = F().folder.path(QStringLiteral("Documenti_Allegati/disco.img"));
        QCOMPARE(F().dialogs.count(DialogCall::Progress), 0);
        QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(F().dialogs.lastNotice().text, AttachmentCopyFailedWarning(DiskFullWriteError(target)));
        QVERIFY(F().dialogs.lastNotice().text.endsWith(QStringLiteral(": spazio esaurito sul disco")));
        QCOMPARE(QDir(F().folder.path(QStringLiteral("Documenti_Allegati"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The copy runs with its progress shown ("Copia dell'allegato in corso…"); "Annulla" pressed
    // at any block, or after the last one while the copy is synced to disk, leaves no file, the
    // old file of that name whole, the slot as it was, no warning. Run to its end, the progress
    // reaches the whole size.
    void copyWithProgress_data()
    {
        QTest::addColumn<bool>("present");   // a file of that name in the folder before
        QTest::addColumn<int>("cancelAfter"); // "Annulla" after this many reports; -1 never
        QTest::newRow("run to the end") << false << -1;
        QTest::newRow("Annulla after the first block") << false << 1;
        QTest::newRow("Annulla after the first block, old file") << true << 1;
        QTest::newRow("Annulla before the first block, old file") << true << 0;
        QTest::newRow("Annulla at the last block") << false << 3;
        // After the last block, while the copy is synced to disk: the copy is asked once more.
        QTest::newRow("Annulla while the copy is synced") << false << 4;
        QTest::newRow("Annulla while the copy is synced, old file") << true << 4;
    }
    void copyWithProgress()
    {
        QFETCH(bool, present);
        QFETCH(int, cancelAfter);
        QVERIFY(open(CardKind::Customer));
        F().card->lblFile[2]->setText(QStringLiteral("vecchio.pdf"));
        const QString source = m_elsewhere.filePath(QStringLiteral("catalogo.pdf"));
        const QByteArray bytes(int(2 * CopyBlockBytes + 100), 'c');
        QVERIFY(WriteFile(source, bytes));
        const QString folder = F().folder.path(QStringLiteral("Documenti_Allegati"));
        const QString target = folder + QStringLiteral("/catalogo.pdf");
        if (present) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(WriteFile(target, "catalogo vecchio"));
        }
        F().dialogs.openFileAnswers = {source};
        F().dialogs.progressCancelAfter = cancelAfter;
        withWindow([&](TfrmAllegaCartella *w) {
            w->btnSfoglia[2]->click();
            QCOMPARE(w->txtFile[2]->text(), cancelAfter < 0 ? QStringLiteral("catalogo.pdf") : QStringLiteral("vecchio.pdf"));
            w->btnAnnulla->click();
        });
        QCOMPARE(F().dialogs.texts(DialogCall::Progress), QStringList{QString::fromUtf8("Copia dell'allegato in corso…")});
        QCOMPARE(F().dialogs.count(DialogCall::Notice), 0);
        // A report a block, and the last one again right before the copy takes the old file's place.
        const QList<qint64> all{CopyBlockBytes, 2 * CopyBlockBytes, bytes.size(), bytes.size()};
        QCOMPARE(F().dialogs.progressReports, cancelAfter < 0 ? all : all.mid(0, qMax(cancelAfter, 1)));
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        if (cancelAfter < 0) {
            QCOMPARE(left, QStringList{QStringLiteral("catalogo.pdf")});
            QCOMPARE(FileBytes(target), bytes);
        } else if (present) {
            QCOMPARE(left, QStringList{QStringLiteral("catalogo.pdf")});
            QCOMPARE(FileBytes(target), QByteArray("catalogo vecchio"));
        } else {
            QCOMPARE(left, QStringList());
        }
    }
};

QTEST_MAIN(TestAllegaCartella)
#include "tst_allegacartella.moc"
