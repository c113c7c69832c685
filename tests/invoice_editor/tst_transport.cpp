// The transport dialog of the invoice: six texts in, trimmed texts back into the invoice
// window only on "Applica e chiudi", where the editor said; the quote's dialog shows the same
// drawing.
#include "invoice_editor/DatiFattura.h"
#include "invoice_editor/Fatture.h"
#include "quote_editor/DatiVeicolo.h"
#include "quote_editor/Preventivi.h"
#include "shared_dialogs/data/Pictures.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QSet>
#include <QTest>
#include <memory>

// Tests the transport dialog against the labels of frmFatture; init and cleanup build a fresh
// window set for every test function.
class TestTransport : public QObject
{
    Q_OBJECT

    QList<QLabel *> labels() const
    {
        // The order of these labels matches the order of edits(), so index i in both lists is the
        // same field; fillLabels and labelTexts rely on it.
        return {frmFatture->memVeicolo, frmFatture->memMarca, frmFatture->memColore,
                frmFatture->memImmatricolazione, frmFatture->memAlimentazione, frmFatture->memTarga};
    }
    // Same field order as labels(), with the last edit, txtTarga, ending the Enter ring.
    static QList<TEdit *> edits(TfrmDatiFattura &d)
    {
        return {d.txtVeicolo, d.txtMarca, d.txtColore, d.txtImmatricolazione, d.txtAlimentazione, d.txtTarga};
    }
    void fillLabels(const QStringList &texts)
    {
        // The list passed in must hold at least six texts, one per label.
        for (int i = 0; i < 6; ++i)
            labels()[i]->setText(texts[i]);
    }
    QStringList labelTexts() const
    {
        QStringList out;
        for (QLabel *l : labels())
            out << l->text();
        return out;
    }

    // Owned by the test: created in init, deleted in cleanup.
    TempProgramFolder *m_folder = nullptr;

private slots:
    void init()
    {
        // The folder is made before CreateWindowSet and deleted after DestroyWindowSet, so it
        // exists for the whole life of the windows.
        m_folder = new TempProgramFolder;
        CreateWindowSet();
    }
    void cleanup()
    {
        DestroyWindowSet();
        delete m_folder;
    }

    // Texts reach the labels only when the editor prepared the dialog and the user applies;
    // applying an unprepared dialog or cancelling leaves the labels as they were.
    void applyWritesTheTrimmedTexts_data()
    {
        QTest::addColumn<bool>("handed"); // the editor readied the dialog, saying where texts go
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("written");
        QTest::newRow("apply") << true << true << true;
        QTest::newRow("apply, handed nowhere") << false << true << false;
        QTest::newRow("cancel") << true << false << false;
    }
    void applyWritesTheTrimmedTexts()
    {
        QFETCH(bool, handed);
        QFETCH(bool, apply);
        QFETCH(bool, written);
        const QStringList before{"Milano", "Corriere", "Scatole", "Franco", "Vendita", "3"};
        fillLabels(before);

        TfrmDatiFattura dialog(frmFatture);
        if (handed)
            frmFatture->prepareTransportDialog(dialog);
        // Blanks around the texts and empty texts test that trimming happens and that an empty
        // edit empties its label.
        const QStringList typed{"  Roma centro ", "", "Pallet", "Assegnato  ", " Reso", ""};
        for (int i = 0; i < 6; ++i)
            edits(dialog)[i]->setText(typed[i]);
        bool closed = false;
        // finished is emitted by both buttons, so closed proves the dialog shuts whether texts
        // were applied or not.
        connect(&dialog, &QDialog::finished, this, [&] { closed = true; });
        dialog.show();
        (apply ? dialog.btnApplica : dialog.btnAnnulla)->click();

        QVERIFY(closed);
        const QStringList after{"Roma centro", "", "Pallet", "Assegnato", "Reso", ""};
        // Compared with the old texts when nothing must be written, so a partial write also fails.
        QCOMPARE(labelTexts(), written ? after : before);
    }

    // The picture beside the fields is the lorry drawing in both editors' dialogs, not an empty
    // box or a word.
    void pictureShown_data()
    {
        // True builds the quote editor's TfrmDatiVeicolo, false the invoice's TfrmDatiFattura.
        QTest::addColumn<bool>("quote");
        QTest::newRow("frmDatiFattura") << false;
        QTest::newRow("frmDatiVeicolo") << true;
    }
    void pictureShown()
    {
        QFETCH(bool, quote);
        // Held through the shared base type, so the same checks run on both dialogs.
        std::unique_ptr<TTransportDialog> dialog;
        if (quote)
            dialog = std::make_unique<TfrmDatiVeicolo>(frmPreventivi);
        else
            dialog = std::make_unique<TfrmDatiFattura>(frmFatture);
        dialog->show();
        auto *picture = dialog->findChild<QLabel *>(QStringLiteral("imgSezione"));
        QVERIFY(picture && picture->isVisible());
        QVERIFY(picture->text().isEmpty());
        QVERIFY(!picture->pixmap().isNull());
        // The pixmap must be pixel-identical to the one AreaDrawing builds with the same
        // arguments.
        QCOMPARE(picture->pixmap().toImage(), AreaDrawing(AreaPicture::Trasporto, 146).toImage());
        // The label must be at least as large as its pixmap, so the drawing is not clipped.
        QVERIFY(picture->width() >= picture->pixmap().width() && picture->height() >= picture->pixmap().height());
        const QImage drawn = picture->grab().toImage();
        QSet<QRgb> colours;
        // Every fourth pixel of the rendered label is sampled; more than 8 distinct colours shows
        // a real drawing rather than a flat fill, and on failure the count is printed.
        for (int y = 0; y < drawn.height(); y += 4)
            for (int x = 0; x < drawn.width(); x += 4)
                colours.insert(drawn.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    }

    // Return moves the focus to the next edit and, from the last one, back to the first; while an
    // edit has focus, the frame named "eff" plus its name without the first three characters is
    // shown, for example txtMarca gives effMarca.
    void enterWalksTheRingAndTheLimitsHold()
    {
        TfrmDatiFattura dialog(frmFatture);
        dialog.show();
        // The dialog must be the active window, or focus and the key clicks would not reach its
        // edits.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(dialog.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), dialog.txtVeicolo); // the show puts the focus there
        const QList<TEdit *> ring = edits(dialog);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(QApplication::focusWidget(), ring[i]);
            QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("eff") + ring[i]->objectName().mid(3))->isVisible());
            QTest::keyClick(ring[i], Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), dialog.txtVeicolo); // "Numero colli:" closes the ring
        // Once the focus has left txtTarga its frame is hidden again.
        QVERIFY(!dialog.findChild<QFrame *>(QStringLiteral("effTarga"))->isVisible());

        // Typing 60 characters into every edit shows each length limit: 50 for most fields, 30 for
        // txtImmatricolazione and txtTarga.
        const QString sixty(60, QLatin1Char('x'));
        for (TEdit *e : ring)
            QTest::keyClicks(e, sixty);
        QCOMPARE(dialog.txtVeicolo->text().size(), 50);
        QCOMPARE(dialog.txtMarca->text().size(), 50);
        QCOMPARE(dialog.txtColore->text().size(), 50);
        QCOMPARE(dialog.txtImmatricolazione->text().size(), 30);
        QCOMPARE(dialog.txtAlimentazione->text().size(), 50);
        QCOMPARE(dialog.txtTarga->text().size(), 30);
    }
};

QTEST_MAIN(TestTransport)
#include "tst_transport.moc"
