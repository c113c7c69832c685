// Pictures of the inventory and of the product import dialog over a small fixture folder (the
// product archive of tests/fixtures/cards/Magazzino.txt), drawn off screen. The pictures are
// saved in the folder named by VELMORA_SCREENSHOT_DIR when it is set
// (tools/screenshot-warehouse.sh), otherwise in a temporary folder.
#include "common/data/CardRecords.h"
#include "quote_editor/Preventivi.h"
#include "shell/MenuRiepilogo.h"
#include "support/CardFixtures.h"
#include "support/ListWindowTools.h"
#include "support/PictureFolder.h"
#include "support/WholeLines.h"
#include "support/WindowSetFixture.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Riepilogo.h"

#include <QTest>
#include <memory>

class TestWarehousePictures : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_world;
    PictureFolder m_pictures;

    QImage save(QWidget *w, const QString &name) { return m_pictures.save(w, name); }

private slots:
    void init()
    {
        m_world = std::make_unique<WindowSetFixture>(QDate(2026, 3, 5));
        QCOMPARE(WriteCardFixture(QFINDTESTDATA("../fixtures/cards/Magazzino.txt"), ProductLayout(),
                                  m_world->folder.path("Magazzino.pro")),
                 7);
    }
    void cleanup() { m_world.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    void inventory()
    {
        ShowForm(frmMenuRiepilogo);
        frmMenuRiepilogo->txtTipologia->setText(QStringLiteral("gomme"));
        QImage picture;
        Open<TfrmRiepilogo>(frmMenuRiepilogo->btnVisualizza, [&](TfrmRiepilogo *w) {
            QCOMPARE(w->lstRecords->count(), 3);
            QCOMPARE(w->lblTotale->text(), QString::fromUtf8("€ 1614,80"));
            w->lstRecords->setCurrentRow(1);
            picture = save(w, QStringLiteral("inventory.png"));
            const QStringList cut = LinesCutByTheList(*w); // the maximised list shows its lines whole
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            w->btnEsciClick();
        });
        QCOMPARE(picture.size(), QSize(1366, 768));
    }

    void importDialog()
    {
        TfrmImportaMagazzino w(frmPreventivi);
        w.handRowTo(1, {});
        w.show();
        save(&w, QStringLiteral("import-criteria.png"));
        w.criteria.at(1)->setText(QStringLiteral("gomme"));
        w.btnCercaClick();
        w.lstRecords->setCurrentRow(0);
        w.txtQuant->setText(QStringLiteral("2"));
        QCOMPARE(w.lblCodice->text(), QStringLiteral("PN-1956515"));
        const QImage picture = save(&w, QStringLiteral("import-dialog.png"));
        QCOMPARE(picture.size(), QSize(862, 680));
        w.closeForm();
    }
};

QTEST_MAIN(TestWarehousePictures)
#include "tst_warehousepictures.moc"
