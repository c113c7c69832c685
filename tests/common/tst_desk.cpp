// What every window of the program shares on the desktop: Qt's own texts in Italian, buttons
// pressed by Enter and showing their focus, dialog borders, hints and captions shown whole.
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/data/Messages.h"
#include "common/QtTranslations.h"
#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "shell/Avvio.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_services/ExpFatture.h"
#include "invoice_services/ImportaPrev.h"
#include "invoice_services/Sospese.h"
#include "invoice_services/TrovaFatture.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/RiepMensile.h"
#include "invoice_services/RiepTrimestrale.h"
#include "invoice_services/Statistiche.h"
#include "quote_services/ExpPreventivi.h"
#include "quote_services/Sospesi.h"
#include "quote_services/TrovaPreventivi.h"
#include "quote_editor/DatiVeicolo.h"
#include "shell/CambiaPassword.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "support/TempProgramFolder.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>
#include <map>

namespace {

// The texts of root's controls that their boxes cut: a one-line label wider than its box, a
// wrapped caption with a line wider than its box or lines taller than it, a check box or push
// button narrower than its text needs.
QStringList CutTexts(QWidget *root)
{
    QStringList cut;
    for (QLabel *l : root->findChildren<QLabel *>()) {
        if (l->isHidden() || l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            continue;
        const QRect box = l->contentsRect();
        if (!l->wordWrap()) {
            const QSize need = l->fontMetrics().size(0, l->text());
            if (need.width() > box.width() || need.height() > box.height() + 2)
                cut << QStringLiteral("%1 \"%2\" %3x%4 in %5x%6").arg(l->objectName(), l->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
        } else {
            const QRect need = l->fontMetrics().boundingRect(box, int(l->alignment()) | Qt::TextWordWrap, l->text());
            if (need.width() > box.width() || need.height() > box.height())
                cut << QStringLiteral("%1 \"%2\" wrapped %3x%4 in %5x%6").arg(l->objectName(), l->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
        }
    }
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->isHidden() || b->text().isEmpty())
            continue;
        if (b->sizeHint().width() > b->width())
            cut << QStringLiteral("%1 \"%2\" needs %3 in %4").arg(b->objectName(), b->text()).arg(b->sizeHint().width()).arg(b->width());
    }
    return cut;
}

} // namespace

class TestDesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallQtTranslations()); }

    // The notice, question and plain boxes the program shows: every button in Italian.
    void messageBoxButtonsSpeakItalian_data()
    {
        QTest::addColumn<int>("box"); // 0 notice, 1 question, 2 plain message
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("notice OK") << 0 << int(QMessageBox::Ok) << QStringLiteral("OK");
        QTest::newRow("notice Cancel") << 0 << int(QMessageBox::Cancel) << QStringLiteral("Annulla");
        QTest::newRow("question Yes") << 1 << int(QMessageBox::Yes) << QStringLiteral("Sì");
        QTest::newRow("question No") << 1 << int(QMessageBox::No) << QStringLiteral("No");
        QTest::newRow("plain OK") << 2 << int(QMessageBox::Ok) << QStringLiteral("OK");
    }
    void messageBoxButtonsSpeakItalian()
    {
        QFETCH(int, box);
        QFETCH(int, button);
        QFETCH(QString, text);
        const QString message = QStringLiteral("Attenzione: prova.");
        std::unique_ptr<QMessageBox> b = box == 0   ? MakeNoticeBox(NoticeKind::Warning, message)
                                         : box == 1 ? MakeQuestionBox(message)
                                                    : MakePlainMessageBox(message);
        QAbstractButton *found = b->button(QMessageBox::StandardButton(button));
        QVERIFY(found);
        QCOMPARE(found->text().remove(QLatin1Char('&')), text);
        QCOMPARE(b->text(), message);
    }

    // The file-open dialog drawn by Qt itself speaks Italian too.
    void fileDialogSpeaksItalian()
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    }

    void installingTwiceKeepsOneCatalogue()
    {
        QVERIFY(InstallQtTranslations());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

    // A focused button is pressed by Enter, the keypad's Enter and the space bar, in a dialog as
    // in a long-lived window; Enter on another control presses no button.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("pressed");
        for (bool dialog : {false, true}) {
            const char *where = dialog ? "dialog" : "window";
            QTest::addRow("%s Return", where) << dialog << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
            QTest::addRow("%s keypad Enter", where) << dialog << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
            QTest::addRow("%s Space", where) << dialog << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
            QTest::addRow("%s Ctrl+Return", where) << dialog << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        }
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(bool, inDialog);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, pressed);
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        window->resize(300, 120);
        QPushButton *first = MakeButton(window.get(), "cmdPrimo", 10, 10, 120, 36, QStringLiteral("Primo"));
        QPushButton *button = MakeButton(window.get(), "cmdApri", 150, 10, 120, 36, QStringLiteral("Apri"));
        int firstClicks = 0, clicks = 0;
        connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        button->setFocus();
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks, pressed);
        QCOMPARE(firstClicks, 0); // never the dialog's default button
    }

    // The focused button looks different from itself unfocused, although the focus came by a
    // call (as an Enter chain moves it), not by Tab.
    void focusedButtonShowsIt()
    {
        QWidget window;
        window.resize(300, 120);
        QPushButton *button = MakeButton(&window, "cmdApri", 10, 10, 120, 36, QStringLiteral("Apri"));
        QPushButton *other = MakeButton(&window, "cmdChiudi", 150, 10, 120, 36, QStringLiteral("Chiudi"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        const QImage unfocused = button->grab().toImage();
        button->setFocus();
        QVERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        QVERIFY(focused != unfocused);
        other->setFocus();
        QCOMPARE(button->grab().toImage(), unfocused);
    }

    // The dialogs and the two fixed long-lived windows (login, password change): a title bar
    // without minimise, maximise or close buttons, and a size the user cannot change.
    void fixedBorderWindows_data()
    {
        QTest::addColumn<std::function<QWidget *(QWidget *)>>("make");
        using Make = std::function<QWidget *(QWidget *)>;
        QTest::newRow("frmPassword") << Make([](QWidget *) -> QWidget * { return new TfrmPassword; });
        QTest::newRow("frmCambiaPassword") << Make([](QWidget *) -> QWidget * { return new TfrmCambiaPassword; });
        QTest::newRow("frmInfo") << Make([](QWidget *o) -> QWidget * { return new TfrmInfo(o); });
        QTest::newRow("frmSplash") << Make([](QWidget *o) -> QWidget * { return new TfrmSplash(o); });
        QTest::newRow("frmGuida") << Make([](QWidget *o) -> QWidget * { return new TfrmGuida(o); });
        QTest::newRow("frmLogo") << Make([](QWidget *o) -> QWidget * { return new TfrmLogo(o); });
        QTest::newRow("frmNumerazioneFat") << Make([](QWidget *o) -> QWidget * { return new TfrmNumerazioneFat(o); });
        QTest::newRow("frmCodFisc") << Make([](QWidget *o) -> QWidget * { return new TfrmCodFisc(o); });
        QTest::newRow("frmDatiVeicolo") << Make([](QWidget *o) -> QWidget * { return new TfrmDatiVeicolo(o); });
        QTest::newRow("frmDatiFattura") << Make([](QWidget *o) -> QWidget * { return new TfrmDatiFattura(o); });
    }
    void fixedBorderWindows()
    {
        QFETCH(std::function<QWidget *(QWidget *)>, make);
        TempProgramFolder folder;
        QWidget owner;
        std::unique_ptr<QWidget> w(make(&owner));
        w->show();
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint); // only the hints below, no default buttons
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
        for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint})
            QVERIFY2(!(flags & button), qPrintable(QString::number(int(button), 16)));
        QVERIFY(!(flags & Qt::FramelessWindowHint));
        QVERIFY(w->minimumSize() == w->maximumSize());
        QCOMPARE(w->size(), w->minimumSize());
        w->hide();
    }

    // The inventory and the invoice summaries: opened maximised with the ordinary title bar
    // (close, minimise, maximise), their pages centred in the window at any size.
    void maximisedSummaries_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *w : {"frmRiepilogo", "frmRiepAnnuale", "frmRiepMensile", "frmRiepTrimestrale"})
            QTest::newRow(w) << w;
    }
    void maximisedSummaries()
    {
        QFETCH(QString, window);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        frmFatture->lblFile->setText(folder.path(QStringLiteral("2026.fat")));
        QWidget owner;
        const std::map<QString, std::function<TListWindow *()>> make{
            {"frmRiepilogo", [&] { return new TfrmRiepilogo(&owner); }},
            {"frmRiepAnnuale", [&] { return new TfrmRiepAnnuale(&owner); }},
            {"frmRiepMensile", [&] { return new TfrmRiepMensile(&owner); }},
            {"frmRiepTrimestrale", [&] { return new TfrmRiepTrimestrale(&owner); }},
        };
        std::unique_ptr<TListWindow> w(make.at(window)());
        QVERIFY(w->windowState().testFlag(Qt::WindowMaximized));
        const Qt::WindowFlags flags = w->windowFlags();
        for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                    Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY2(flags & hint, qPrintable(QString::number(int(hint), 16)));
        QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(w->minimumSize(), QSize(1016, 713));
        QVERIFY(w->maximumSize() != w->minimumSize());
        w->show();
        w->setWindowState(Qt::WindowNoState);
        w->resize(1366, 768);
        QTRY_COMPARE(w->size(), QSize(1366, 768));
        int pages = 0;
        for (QWidget *page : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (page->size() != QSize(1016, 713))
                continue;
            ++pages;
            QCOMPARE(page->pos(), QPoint((1366 - 1016) / 2, (768 - 713) / 2));
        }
        QCOMPARE(pages, window == "frmRiepMensile" || window == "frmRiepTrimestrale" ? 2 : 1);
        w->closeForm();
        w.reset();
        DestroyWindowSet();
    }

    // Every caption, label, check box and button of the windows is shown whole at the
    // window's size; in the editors no visible text is smaller than 9 points.
    void textsShownWhole_data()
    {
        QTest::addColumn<QString>("window");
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
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        frmPreventivi->lblFile->setText(folder.path(QStringLiteral("2026.pre")));
        frmFatture->lblFile->setText(folder.path(QStringLiteral("2026.fat")));
        QWidget owner;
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
            {"frmTrovaPreventivi", [&] { return new TfrmTrovaPreventivi(&owner); }},
            {"frmTrovaFatture", [&] { return new TfrmTrovaFatture(&owner); }},
            {"frmSospesi", [&] { return new TfrmSospesi(&owner); }},
            {"frmSospese", [&] { return new TfrmSospese(&owner); }},
            {"frmExpPreventivi", [&] { return new TfrmExpPreventivi(&owner); }},
            {"frmExpFatture", [&] { return new TfrmExpFatture(&owner); }},
            {"frmImportaPrev", [&] { return new TfrmImportaPrev(&owner); }},
            {"frmRiepAnnuale", [&] { return new TfrmRiepAnnuale(&owner); }},
            {"frmRiepMensile", [&] { return new TfrmRiepMensile(&owner); }},
            {"frmRiepTrimestrale", [&] { return new TfrmRiepTrimestrale(&owner); }},
            {"frmTrovaMagazzino", [&] { return new TfrmTrovaMagazzino(&owner); }},
            {"frmSottoscorta", [&] { return new TfrmSottoscorta(&owner); }},
            {"frmRiepilogo", [&] { return new TfrmRiepilogo(&owner); }},
            {"frmExpMagazzino", [&] { return new TfrmExpMagazzino(&owner); }},
            {"frmImportaMagazzino", [&] { return new TfrmImportaMagazzino(&owner); }},
        };
        const std::map<QString, QWidget *> longLived{
            {"frmPassword", frmPassword},           {"frmCambiaPassword", frmCambiaPassword},
            {"frmAvvio", frmAvvio},                 {"frmMenuPreventivi", frmMenuPreventivi},
            {"frmMenuFatture", frmMenuFatture},     {"frmMenuRiepilogo", frmMenuRiepilogo},
            {"frmPreventivi", frmPreventivi},       {"frmFatture", frmFatture},
            {"frmStatistiche", frmStatistiche}};
        std::unique_ptr<QWidget> made;
        QWidget *w = nullptr;
        if (auto it = make.find(window); it != make.end())
            made.reset(w = it->second());
        else
            w = longLived.at(window);
        ShowForm(w);
        const QStringList cut = CutTexts(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        if (qobject_cast<TDocumentEditor *>(w)) {
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    QVERIFY2(l->font().pointSizeF() >= 9, qPrintable(l->objectName() + QLatin1Char(' ') + l->text()));
        }
        w->hide();
        made.reset();
        DestroyWindowSet();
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
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        TDocumentEditor *editor = invoices ? static_cast<TDocumentEditor *>(frmFatture) : frmPreventivi;
        ShowForm(editor);
        auto *line = qobject_cast<TStatusLine *>(editor->panInfo);
        QVERIFY(line);
        QCOMPARE(line->fittedFont().pointSizeF(), 12.0);
        const int room = line->contentsRect().width();
        QSet<QString> hints;
        for (QWidget *control : editor->findChildren<QWidget *>()) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(control, &enter);
            const QString hint = line->text();
            if (hint.isEmpty() || hints.contains(hint))
                continue;
            hints.insert(hint);
            const QFont f = line->fittedFont();
            QVERIFY2(f.pointSizeF() >= 9, qPrintable(hint));
            QVERIFY2(QFontMetrics(f).horizontalAdvance(hint) <= room, qPrintable(hint));
        }
        QVERIFY(hints.size() >= 20);
        QVERIFY(hints.contains(invoices ? QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture proforma.")
                                        : QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo.")));
        editor->hide();
        DestroyWindowSet();
    }

    // A longer text is drawn smaller until it fits, never below the smallest size (past it, it wraps).
    void statusLineFitsItsFont()
    {
        QWidget window;
        TStatusLine *line = MakeStatusLine(&window, "panInfo", 0, 0, 320, 40, QStringLiteral("Breve."), QFont(QStringLiteral("Tahoma"), 12));
        QCOMPARE(line->fittedFont().pointSizeF(), 12.0);
        line->setText(QStringLiteral("Una frase un poco più lunga della riga di stato."));
        const QFont f = line->fittedFont();
        QVERIFY(f.pointSizeF() < 12 && f.pointSizeF() >= kStatusLineMinPointSize);
        QVERIFY(QFontMetrics(f).horizontalAdvance(line->text()) <= line->contentsRect().width());
        line->setText(QString(80, QLatin1Char('m')));
        QCOMPARE(line->fittedFont().pointSizeF(), kStatusLineMinPointSize);
    }
};

QTEST_MAIN(TestDesk)
#include "tst_desk.moc"
