// Every caption, label, check box and button of the program's windows, and every hint of the
// editors' status line, shown whole at the window's size.
#include "common/Controls.h"
#include "common/QtTranslations.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/ExpFatture.h"
#include "invoice_services/ImportaPrev.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/RiepMensile.h"
#include "invoice_services/RiepTrimestrale.h"
#include "invoice_services/Sospese.h"
#include "invoice_services/Statistiche.h"
#include "invoice_services/TrovaFatture.h"
#include "quote_editor/DatiVeicolo.h"
#include "quote_editor/Preventivi.h"
#include "quote_services/ExpPreventivi.h"
#include "quote_services/Sospesi.h"
#include "quote_services/TrovaPreventivi.h"
#include "shared_dialogs/CodFisc.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/Logo.h"
#include "shared_dialogs/Numerazione.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/Startup.h"
#include "support/ShownWhole.h"
#include "support/WindowSetFixture.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QSet>
#include <QTest>
#include <functional>
#include <map>

// Qt Test calls initTestCase once, then each data-driven slot once per row of its _data slot, then
// cleanupTestCase. Each row below builds its own WindowSetFixture and works through global windows
// such as frmPreventivi and frmFatture.
class TestDeskTexts : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here fails initTestCase, and Qt Test then skips every later slot, so no
    // window is checked without the translations.
    void initTestCase() { QVERIFY(InstallQtTranslations()); }
    void cleanupTestCase() { DestroyWindowSet(); }

    // Every caption, label, check box and button of the windows is shown whole at the
    // window's size; in the editors no visible text is smaller than 9 points.
    void textsShownWhole_data()
    {
        // The row's name is looked up in make, then in longLived; a name in neither map makes
        // longLived.at throw.
        QTest::addColumn<QString>("window");
        // 33 names give 33 rows. 24 of them are in make and 9 in longLived, with no name in both
        // maps.
        for (const char *w : {"frmPassword", "frmCambiaPassword", "frmAvvio", "frmMenuPreventivi", "frmMenuFatture",
                              "frmMenuRiepilogo", "frmPreventivi", "frmFatture", "frmInfo", "frmSplash", "frmGuida",
                              "frmLogo", "frmNumerazione", "frmNumerazioneFat", "frmCodFisc", "frmDatiVeicolo",
                              "frmDatiFattura", "frmTrovaPreventivi", "frmTrovaFatture", "frmSospesi", "frmSospese",
                              "frmExpPreventivi", "frmExpFatture", "frmImportaPrev", "frmStatistiche", "frmRiepAnnuale",
                              "frmRiepMensile", "frmRiepTrimestrale", "frmTrovaMagazzino", "frmSottoscorta",
                              "frmRiepilogo", "frmExpMagazzino", "frmImportaMagazzino"})
            QTest::newRow(w) << w;
    }
    void textsShownWhole()
    {
        QFETCH(QString, window);
        WindowSetFixture f(QDate::currentDate());
        // Both file labels are set before any window below is built, so the archive windows made
        // from yearArchive() start with paths inside the fixture's temporary folder.
        frmPreventivi->lblFile->setText(f.folder.path(QStringLiteral("2026.pre")));
        frmFatture->lblFile->setText(f.folder.path(QStringLiteral("2026.fat")));
        // Declared before made, so made's window is deleted before owner; owner never outlives a
        // window that takes it as parent.
        QWidget owner;
        // The lambdas capture by reference and only the current row's lambda runs, so each row
        // builds at most one window.
        const std::map<QString, std::function<QWidget *()>> make{
            {"frmInfo", [&] { return new TfrmInfo(&owner); }},
            {"frmSplash", [&] { return new TfrmSplash(&owner); }},
            {"frmGuida", [&] { return new TfrmGuida(&owner); }},
            {"frmLogo", [&] { return new TfrmLogo(&owner); }},
            {"frmNumerazione", [&] { return new TfrmNumerazione(&owner); }},
            {"frmNumerazioneFat", [&] { return new TfrmNumerazioneFat(&owner); }},
            {"frmCodFisc", [&] { return new TfrmCodFisc(&owner); }},
            {"frmDatiVeicolo", [&] { return new TfrmDatiVeicolo(&owner); }},
            {"frmDatiFattura", [&] { return new TfrmDatiFattura(&owner); }},
            {"frmTrovaPreventivi", [&] { return new TfrmTrovaPreventivi(frmPreventivi, frmPreventivi->yearArchive()); }},
            {"frmTrovaFatture", [&] { return new TfrmTrovaFatture(frmFatture, frmFatture->yearArchive()); }},
            {"frmSospesi", [&] { return new TfrmSospesi(frmPreventivi, frmPreventivi->yearArchive()); }},
            {"frmSospese", [&] { return new TfrmSospese(frmFatture, frmFatture->yearArchive()); }},
            {"frmExpPreventivi", [&] { return new TfrmExpPreventivi(frmPreventivi, frmPreventivi->yearArchive()); }},
            {"frmExpFatture", [&] { return new TfrmExpFatture(frmFatture, frmFatture->yearArchive()); }},
            {"frmImportaPrev", [&] { return new TfrmImportaPrev(&owner); }},
            {"frmRiepAnnuale", [&] { return new TfrmRiepAnnuale(frmFatture, frmFatture->yearArchive()); }},
            {"frmRiepMensile", [&] { return new TfrmRiepMensile(frmFatture, frmFatture->yearArchive()); }},
            {"frmRiepTrimestrale", [&] { return new TfrmRiepTrimestrale(frmFatture, frmFatture->yearArchive()); }},
            {"frmTrovaMagazzino", [&] { return new TfrmTrovaMagazzino(&owner); }},
            {"frmSottoscorta", [&] { return new TfrmSottoscorta(&owner); }},
            {"frmRiepilogo", [&] { return new TfrmRiepilogo(&owner); }},
            {"frmExpMagazzino", [&] { return new TfrmExpMagazzino(&owner); }},
            {"frmImportaMagazzino", [&] { return new TfrmImportaMagazzino(&owner); }},
        };
        // These windows are only shown and hidden here and are never deleted by the row.
        const std::map<QString, QWidget *> longLived{
            {"frmPassword", frmPassword},           {"frmCambiaPassword", frmCambiaPassword},
            {"frmAvvio", frmAvvio},                 {"frmMenuPreventivi", frmMenuPreventivi},
            {"frmMenuFatture", frmMenuFatture},     {"frmMenuRiepilogo", frmMenuRiepilogo},
            {"frmPreventivi", frmPreventivi},       {"frmFatture", frmFatture},
            {"frmStatistiche", frmStatistiche}};
        // made owns only a window built from make; for a long-lived window w stays a plain
        // pointer.
        std::unique_ptr<QWidget> made;
        QWidget *w = nullptr;
        if (auto it = make.find(window); it != make.end())
            made.reset(w = it->second());
        else
            w = longLived.at(window);
        ShowForm(w);
        // CutTexts lists every text not shown whole. An empty list passes; otherwise the list,
        // joined with "; ", becomes the failure message.
        const QStringList cut = CutTexts(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // qobject_cast yields null for windows that are not TDocumentEditor, so the 9-point rule
        // applies only to the editors, such as frmPreventivi and frmFatture.
        if (qobject_cast<TDocumentEditor *>(w)) {
            // Hidden labels and labels with empty text are skipped, since nothing of them is
            // shown.
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    QVERIFY2(l->font().pointSizeF() >= 9, qPrintable(l->objectName() + QLatin1Char(' ') + l->text()));
        }
        // The window is hidden before made.reset deletes it, while owner is still alive.
        w->hide();
        made.reset();
    }

    // Every hint the editors put in their status line is shown whole on one line, no smaller
    // than 9 points; the design text keeps the line's own 12 points.
    void statusHintsShownWhole_data()
    {
        QTest::addColumn<bool>("invoices");
        QTest::newRow("frmPreventivi") << false;
        QTest::newRow("frmFatture") << true;
    }
    void statusHintsShownWhole()
    {
        QFETCH(bool, invoices);
        WindowSetFixture f(QDate::currentDate());
        TDocumentEditor *editor = invoices ? static_cast<TDocumentEditor *>(frmFatture) : frmPreventivi;
        ShowForm(editor);
        // qobject_cast gives null when panInfo is not a TStatusLine, and the QVERIFY stops the row
        // before it is dereferenced.
        auto *line = qobject_cast<TStatusLine *>(editor->panInfo);
        QVERIFY(line);
        QCOMPARE(line->fittedFont().pointSizeF(), 12.0);
        // The room is measured once. Each fitted hint must fit this content width, e.g. a hint 400
        // px wide fails in 380 px of room.
        const int room = line->contentsRect().width();
        QSet<QString> hints;
        // Every descendant, nested ones included, gets a synthetic Enter event, and the line's
        // text right after it is taken as that control's hint.
        for (QWidget *control : editor->findChildren<QWidget *>()) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(control, &enter);
            const QString hint = line->text();
            // Controls that leave the line empty or repeat a hint already seen are skipped, so
            // each distinct text is measured once.
            if (hint.isEmpty() || hints.contains(hint))
                continue;
            hints.insert(hint);
            // The fitted font is read again after each hint, since it follows the line's current
            // text.
            const QFont f = line->fittedFont();
            QVERIFY2(f.pointSizeF() >= 9, qPrintable(hint));
            QVERIFY2(QFontMetrics(f).horizontalAdvance(hint) <= room, qPrintable(hint));
        }
        // At least 20 distinct hints are required, so the loop cannot pass by finding almost none.
        QVERIFY(hints.size() >= 20);
        // Checks that one known hint of this particular editor appeared among those collected.
        QVERIFY(hints.contains(invoices ? QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture proforma.")
                                        : QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo.")));
        editor->hide();
    }

    // A longer text is drawn smaller until it fits, never below the smallest size (past it, it wraps).
    void statusLineFitsItsFont()
    {
        QWidget window;
        // The line is 320 by 40 px with a 12-point font; the short text fits, so the font stays at
        // 12.
        TStatusLine *line = MakeStatusLine(&window, "panInfo", 0, 0, 320, 40, QStringLiteral("Breve."), QFont(QStringLiteral("Tahoma"), 12));
        QCOMPARE(line->fittedFont().pointSizeF(), 12.0);
        line->setText(QStringLiteral("Una frase un poco più lunga della riga di stato."));
        const QFont f = line->fittedFont();
        // The longer sentence must shrink below 12 points but not below kStatusLineMinPointSize,
        // and then fit the content width.
        QVERIFY(f.pointSizeF() < 12 && f.pointSizeF() >= kStatusLineMinPointSize);
        QVERIFY(QFontMetrics(f).horizontalAdvance(line->text()) <= line->contentsRect().width());
        // Eighty wide 'm' characters cannot fit 320 px at any allowed size, so the fitted font
        // stops at the floor.
        line->setText(QString(80, QLatin1Char('m')));
        QCOMPARE(line->fittedFont().pointSizeF(), kStatusLineMinPointSize);
    }
};

// QTEST_MAIN creates the application object and runs the slots. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDeskTexts)
#include "tst_desk_texts.moc"
