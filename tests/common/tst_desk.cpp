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
#include "shared_dialogs/data/NumberingSettings.h"
#include "support/ScriptedDialogs.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_services/ExpFatture.h"
#include "invoice_services/ImportaPrev.h"
#include "invoice_services/Sospese.h"
#include "invoice_services/TrovaFatture.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/RiepMensile.h"
#include "invoice_services/RiepTrimestrale.h"
#include "invoice_services/RevenueChart.h"
#include "invoice_services/Statistiche.h"
#include "quote_services/ExpPreventivi.h"
#include "quote_services/Sospesi.h"
#include "quote_services/TrovaPreventivi.h"
#include "quote_editor/DatiVeicolo.h"
#include "shell/CambiaPassword.h"
#include "shared_dialogs/CodFisc.h"
#include "shared_dialogs/Guida.h"
#include "shell/Info.h"
#include "shared_dialogs/Logo.h"
#include "shared_dialogs/Numerazione.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "support/PictureFolder.h"
#include "support/TempProgramFolder.h"
#include "support/WhenShown.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QAbstractItemView>
#include <QBarCategoryAxis>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionFrame>
#include <QTabWidget>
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
        // Rich text and pixmap labels are skipped because measuring their raw text with font
        // metrics would not reflect what they draw; hidden and empty labels have nothing to cut.
        if (l->isHidden() || l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            continue;
        const QRect box = l->contentsRect();
        if (!l->wordWrap()) {
            // With flags 0, QFontMetrics::size measures the text unwrapped, with each newline
            // starting a line, so a two-line caption needs twice the line height.
            const QSize need = l->fontMetrics().size(0, l->text());
            // Height gets two pixels of slack; for example, text needing 104x18 in a 100x20 box is
            // cut by width, while 90x21 in 90x19 still passes.
            if (need.width() > box.width() || need.height() > box.height() + 2)
                cut << QStringLiteral("%1 \"%2\" %3x%4 in %5x%6").arg(l->objectName(), l->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
        } else {
            // boundingRect wraps the text inside the box's own width with the label's alignment,
            // so an over-wide result means one word cannot fit, and an over-tall one means the
            // lines overflow.
            const QRect need = l->fontMetrics().boundingRect(box, int(l->alignment()) | Qt::TextWordWrap, l->text());
            if (need.width() > box.width() || need.height() > box.height())
                cut << QStringLiteral("%1 \"%2\" wrapped %3x%4 in %5x%6").arg(l->objectName(), l->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
        }
    }
    // QAbstractButton covers push buttons, check boxes and radio buttons alike; a button is cut
    // when its size hint, which includes the text, is wider than the width it was given.
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->isHidden() || b->text().isEmpty())
            continue;
        if (b->sizeHint().width() > b->width())
            cut << QStringLiteral("%1 \"%2\" needs %3 in %4").arg(b->objectName(), b->text()).arg(b->sizeHint().width()).arg(b->width());
    }
    return cut;
}

// Whether edit shows text whole: with the text put in, the cursor at its end is as far from
// the cursor at its start as the text is wide (a text wider than the box scrolls instead).
bool EditShowsWhole(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
    // The repaint makes the line edit lay out and scroll for the new cursor position before its
    // cursor rectangle is asked for; without it, the rectangle could describe the old state.
    edit->repaint();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(int(text.size()));
    edit->repaint();
    const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(0);
    edit->repaint();
    // The minus one allows for rounding. For example, a 77 px text with start x 3 needs end x of
    // at least 79; if the edit scrolled, end minus start is smaller, or the start no longer
    // returns to 3.
    return end - start >= QFontMetrics(edit->font()).horizontalAdvance(text) - 1
           && edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() == start; // back at the start: nothing scrolled away
}

// The room a line edit gives its text, as QLineEdit lays it out: its contents less the style's
// frame, its text margins and the two pixels it keeps on either side.
int TextRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    // The option is filled as QLineEdit fills it for its own painting, so the style returns the
    // same contents rectangle the edit draws its text in.
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    // A frameless edit gets no frame width; otherwise the style's default frame width is used.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    // Two pixels are taken off each side. For example, style contents 100 px wide with 2 px text
    // margins on each side leave 96, and 92 px of room.
    return contents.width() - 2 * 2;
}

// The controls beside box (in its parent) that its rectangle overlaps, the focus frames that
// surround a box aside; and whether the parent cuts it.
QStringList Overlaps(const QWidget *box)
{
    QStringList overlaps;
    const QWidget *parent = box->parentWidget();
    // geometry() is in the parent's coordinates, which is the same space as parent->rect(), so a
    // box reaching past the parent's edge is reported as cut.
    if (!parent->rect().contains(box->geometry()))
        overlaps << QStringLiteral("cut by %1").arg(parent->objectName());
    for (const QObject *o : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        // Hidden siblings, siblings named starting with "eff", and any sibling whose rectangle
        // wholly contains the box (such as a frame drawn around it) are ignored, so only partial
        // overlaps count.
        if (!w || w == box || w->isHidden() || w->objectName().startsWith(QLatin1String("eff")) || w->geometry().contains(box->geometry()))
            continue;
        if (w->geometry().intersects(box->geometry()))
            overlaps << QStringLiteral("%1 \"%2\"").arg(w->objectName(), qobject_cast<const QLabel *>(w) ? qobject_cast<const QLabel *>(w)->text() : QString());
    }
    return overlaps;
}

// Every text a window shows of its own (labels, buttons, lists, headers, combo items), for
// finding the words Qt's dialogs leave in English.
QStringList ShownTexts(QWidget *root)
{
    QStringList texts;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // isVisibleTo(root) counts a widget that would show when root shows, so texts can be
        // gathered before a dialog is on screen.
        if (!w->isVisibleTo(root))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        // Item views are checked apart from the chain above, since a view is none of those four
        // types; this adds their header captions and cell texts.
        if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
            QAbstractItemModel *m = v->model();
            for (int col = 0; col < m->columnCount(v->rootIndex()); ++col)
                texts << m->headerData(col, Qt::Horizontal).toString();
            // Only the first 20 rows are read, so a long file list or printer list does not flood
            // the check.
            for (int row = 0; row < std::min(m->rowCount(v->rootIndex()), 20); ++row)
                for (int col = 0; col < m->columnCount(v->rootIndex()); ++col)
                    texts << m->data(m->index(row, col, v->rootIndex())).toString();
        }
    }
    texts << root->windowTitle();
    // Empty texts are dropped so that they never reach the English-word match or the failure
    // message.
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestDesk : public QObject
{
    Q_OBJECT

private slots:
    // Translations are installed once before every test, so each Qt dialog below is made with the
    // Italian catalogue in place.
    void initTestCase() { QVERIFY(InstallQtTranslations()); }

    // The notice, question and plain boxes the program shows: every button in Italian.
    void messageBoxButtonsSpeakItalian_data()
    {
        // box picks the factory: 0 is MakeNoticeBox with a warning, 1 is MakeQuestionBox, and 2 is
        // MakePlainMessageBox.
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
        // A null result means that box type does not carry this standard button at all, which
        // fails the QVERIFY below.
        QAbstractButton *found = b->button(QMessageBox::StandardButton(button));
        QVERIFY(found);
        // The '&' mnemonic markers are removed before the comparison, so "&Sì" and "Sì" count as
        // the same text.
        QCOMPARE(found->text().remove(QLatin1Char('&')), text);
        QCOMPARE(b->text(), message);
    }

    // The file-open dialog drawn by Qt itself speaks Italian too.
    void fileDialogSpeaksItalian()
    {
        QFileDialog dialog;
        // The option is set before looking for the button box, because only Qt's own, non-native
        // dialog builds the QDialogButtonBox being checked.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    }

    void installingTwiceKeepsOneCatalogue()
    {
        // A second install must succeed and leave the lookup in the "QPlatformTheme" context still
        // giving "Annulla".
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
        // Each key combination runs in both a plain QWidget and a QDialog; Ctrl+Return is the one
        // row expected to press nothing.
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
        // A QDialog has its own default-button handling for Enter, which is why firstClicks must
        // stay 0 there too.
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        window->resize(300, 120);
        QPushButton *first = MakeButton(window.get(), "cmdPrimo", 10, 10, 120, 36, QStringLiteral("Primo"));
        QPushButton *button = MakeButton(window.get(), "cmdApri", 150, 10, 120, 36, QStringLiteral("Apri"));
        int firstClicks = 0, clicks = 0;
        connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        window->show();
        // Waiting for the window to become active ensures that setFocus takes effect and the key
        // click reaches the focused button.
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
        // Grabs compare the button's drawn pixels; returning focus to the other button must
        // reproduce the unfocused picture exactly, so the focus look is fully removed again.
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
        // The login and password-change windows are built without the owner, unlike the dialogs in
        // the rows below.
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
        // CustomizeWindowHint makes Qt use only the hints set explicitly, so the title bar shows
        // no button that is not asked for.
        QVERIFY(flags & Qt::CustomizeWindowHint); // only the hints below, no default buttons
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
        for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint})
            QVERIFY2(!(flags & button), qPrintable(QString::number(int(button), 16)));
        QVERIFY(!(flags & Qt::FramelessWindowHint));
        // Equal minimum and maximum sizes are what make the window impossible to resize; the next
        // check makes sure it is shown at exactly that size.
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
        // CreateWindowSet makes the long-lived global windows such as frmFatture, and
        // DestroyWindowSet at the end releases them; the summaries are built over frmFatture's
        // year archive.
        CreateWindowSet();
        // frmFatture's file label is pointed into the temporary folder before any summary is made
        // from frmFatture->yearArchive().
        frmFatture->lblFile->setText(folder.path(QStringLiteral("2026.fat")));
        QWidget owner;
        // Only the factory named by the row is called; make.at throws for a name missing from the
        // map.
        const std::map<QString, std::function<TListWindow *()>> make{
            {"frmRiepilogo", [&] { return new TfrmRiepilogo(&owner); }},
            {"frmRiepAnnuale", [&] { return new TfrmRiepAnnuale(frmFatture, frmFatture->yearArchive()); }},
            {"frmRiepMensile", [&] { return new TfrmRiepMensile(frmFatture, frmFatture->yearArchive()); }},
            {"frmRiepTrimestrale", [&] { return new TfrmRiepTrimestrale(frmFatture, frmFatture->yearArchive()); }},
        };
        std::unique_ptr<TListWindow> w(make.at(window)());
        QVERIFY(w->windowState().testFlag(Qt::WindowMaximized));
        const Qt::WindowFlags flags = w->windowFlags();
        for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                    Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY2(flags & hint, qPrintable(QString::number(int(hint), 16)));
        QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
        // 1016x713 is the design size the layout expectations below are measured against.
        QCOMPARE(w->minimumSize(), QSize(1016, 713));
        QVERIFY(w->maximumSize() != w->minimumSize());
        w->show();
        // Leaving the maximised state lets resize take effect; QTRY_COMPARE waits for the window
        // system to apply the new size.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1366, 768);
        QTRY_COMPARE(w->size(), QSize(1366, 768));
        // The results page takes the window's width: its list, find box and instructions grow,
        // the buttons on the right keep their distance from the edge; other pages stay centred.
        QCOMPARE(w->panContainer->geometry(), QRect(0, (768 - 713) / 2, 1366, 713));
        // The window is 350 px wider than the design (1366 - 1016), so the list becomes 1306 wide,
        // keeping a 30 px margin on each side.
        QCOMPARE(w->lstRecords->geometry(), QRect(30, 142, 1366 - 60, 400));
        // The find box grows by the same 350 to 1190, and the Trova button moves to x 1236, which
        // still leaves 1366 - 1236 - 100 = 30 px to the edge.
        QCOMPARE(w->txtTrova->geometry(), QRect(30, 100, 840 + 350, 30));
        QCOMPARE(w->btnTrova->geometry(), QRect(886 + 350, 100, 100, 30));
        QCOMPARE(w->btnStampa->geometry(), QRect(700 + 350, 648, 160, 34));
        int pages = 0;
        // Any direct child of design size other than the container counts as a centred page,
        // placed at ((1366 - 1016) / 2, 27) = (175, 27).
        for (QWidget *page : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (page == w->panContainer || page->size() != QSize(1016, 713))
                continue;
            ++pages;
            QCOMPARE(page->pos(), QPoint((1366 - 1016) / 2, (768 - 713) / 2));
        }
        // Only the monthly and quarterly summaries have such a page.
        QCOMPARE(pages, window == "frmRiepMensile" || window == "frmRiepTrimestrale" ? 1 : 0);
        // At the design size the page is the design's.
        w->resize(1016, 713);
        QTRY_COMPARE(w->size(), QSize(1016, 713));
        QCOMPARE(w->panContainer->geometry(), QRect(0, 0, 1016, 713));
        QCOMPARE(w->lstRecords->geometry(), QRect(30, 142, 956, 400));
        // closeForm runs before the window is destroyed, and the window is destroyed before the
        // window set that frmFatture belongs to.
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
        // Windows in make are created for this row alone, while those in longLived belong to
        // CreateWindowSet and must not be deleted here.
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
        const std::map<QString, QWidget *> longLived{
            {"frmPassword", frmPassword},           {"frmCambiaPassword", frmCambiaPassword},
            {"frmAvvio", frmAvvio},                 {"frmMenuPreventivi", frmMenuPreventivi},
            {"frmMenuFatture", frmMenuFatture},     {"frmMenuRiepilogo", frmMenuRiepilogo},
            {"frmPreventivi", frmPreventivi},       {"frmFatture", frmFatture},
            {"frmStatistiche", frmStatistiche}};
        std::unique_ptr<QWidget> made;
        QWidget *w = nullptr;
        // made takes ownership only when the window was created here; a long-lived window stays
        // owned by the window set.
        if (auto it = make.find(window); it != make.end())
            made.reset(w = it->second());
        else
            w = longLived.at(window);
        // The window is shown first so that its controls have their real sizes and fonts when
        // CutTexts measures them.
        ShowForm(w);
        const QStringList cut = CutTexts(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // The 9-point minimum is checked only in document editors.
        if (qobject_cast<TDocumentEditor *>(w)) {
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    QVERIFY2(l->font().pointSizeF() >= 9, qPrintable(l->objectName() + QLatin1Char(' ') + l->text()));
        }
        w->hide();
        made.reset();
        DestroyWindowSet();
    }

    // The revenue chart shows every month's name whole under its bar and in the legend, bars or
    // pie; the names are never cut with dots.
    void chartTextsShownWhole_data()
    {
        QTest::addColumn<bool>("pie");
        QTest::newRow("bars") << false;
        QTest::newRow("pie") << true;
    }
    void chartTextsShownWhole()
    {
        QFETCH(bool, pie);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        ShowForm(frmStatistiche);
        frmStatistiche->txtAnno->setText(QStringLiteral("2026"));
        // Opening year 2026 fills the chart; the check that follows expects twelve points.
        frmStatistiche->btnApriClick();
        TRevenueChart *chart = frmStatistiche->ChartStats;
        QCOMPARE(chart->points().size(), 12);
        chart->setKind(pie ? RevenueChartKind::Pie : RevenueChartKind::Bars);
        // Three rounds of posted layout requests and events let the chart settle after its kind
        // changes, since one layout pass can post another.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        QStringList shown;
        // Only visible text items are collected; these are the month names and legend entries the
        // chart actually shows.
        for (QGraphicsItem *item : chart->scene()->items())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
                shown << text->toPlainText();
        for (const QString &text : shown)
            QVERIFY2(!text.endsWith(QStringLiteral("...")) && !text.endsWith(QChar(0x2026)), qPrintable(text));
        for (const RevenueMonth &m : chart->points()) {
            // The legend names every month in full.
            QVERIFY2(shown.contains(m.label), qPrintable(m.label + QStringLiteral(" in ") + shown.join(QLatin1Char('|'))));
        }
        // A month axis exists only for bars, not for the pie.
        QCOMPARE(bool(chart->monthAxis()), !pie);
        const QStringList cut = CutTexts(frmStatistiche);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        frmStatistiche->hide();
        DestroyWindowSet();
    }

    // The copies box shows its title "Numero copie da stampare" whole in the title bar.
    void copiesBoxTitleShownWhole()
    {
        const QString caption = QStringLiteral("Numero copie da stampare");
        std::unique_ptr<QInputDialog> box = MakeInputBox(caption, QStringLiteral("Copie:"), QStringLiteral("1"));
        box->show();
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The caption in the title bar's bold face, beside the window icon and three buttons.
        QVERIFY2(box->width() >= QFontMetrics(bold).horizontalAdvance(caption) + 120, qPrintable(QString::number(box->width())));
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(box->labelText(), QStringLiteral("Copie:"));
        QCOMPARE(box->textValue(), QStringLiteral("1"));
        const QStringList cut = CutTexts(box.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The editors' company and customer VAT number boxes show the eleven digits whole.
    void vatBoxesShowElevenDigits_data()
    {
        QTest::addColumn<bool>("invoices");
        QTest::addColumn<bool>("customer");
        QTest::newRow("frmPreventivi txtIvaDitta") << false << false;
        QTest::newRow("frmPreventivi txtIvaCliente") << false << true;
        QTest::newRow("frmFatture txtIvaDitta") << true << false;
        QTest::newRow("frmFatture txtIvaCliente") << true << true;
    }
    void vatBoxesShowElevenDigits()
    {
        QFETCH(bool, invoices);
        QFETCH(bool, customer);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        // The static_cast gives both branches of the conditional the same pointer type.
        TDocumentEditor *editor = invoices ? static_cast<TDocumentEditor *>(frmFatture) : frmPreventivi;
        ShowForm(editor);
        TEdit *box = customer ? editor->txtIvaCliente : editor->txtIvaDitta;
        // Three eleven-digit strings in different digits are tried, since digits can differ in
        // width.
        for (const char *digits : {"12345678901", "00000000000", "88888888888"})
            QVERIFY2(EditShowsWhole(box, QLatin1String(digits)), digits);
        const QStringList cut = CutTexts(editor);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        editor->hide();
        DestroyWindowSet();
    }

    // Every number box shows its longest text whole in its own font: its character limit of the
    // widest digits (with the decimal comma where the box takes one), in every row of the
    // editors, and no box overlaps a control beside it.
    void numberBoxesShowTheirLongestText_data()
    {
        QTest::addColumn<QString>("window");
        // Each box as "name length" with "," after it where the box takes the decimal comma; a
        // row box stands for its 30 rows. One row a window: the window set is made once for all
        // of its boxes.
        QTest::addColumn<QStringList>("boxes");
        // Each spec is "name length", with a trailing "," when the box accepts a decimal comma.
        const QStringList editorBoxes{"txtQuant 6 ,", "txtPrezzo 10 ,", "txtPercSconto 6 ,", "txtPercIva 10 ,"};
        QTest::newRow("frmPreventivi") << "frmPreventivi" << editorBoxes;
        QTest::newRow("frmFatture") << "frmFatture" << editorBoxes;
        QTest::newRow("frmMagazzino") << "frmMagazzino"
                                      << QStringList{"txtGiacenza 15", "txtSottoscorta 15", "txtCosto 15 ,", "txtValore 15 ,",
                                                     "txtPrezzo 15 ,", "txtPercIva 2", "txtPrezzo_con_Iva 15 ,"};
        const QString stock = QString::number(StockBoxLength);
        QTest::newRow("frmGiacenza") << "frmGiacenza"
                                     << QStringList{"txtGiacenza " + stock, "txtAggiunta " + stock, "txtTotale " + stock};
        QTest::newRow("frmNumerazione") << "frmNumerazione" << QStringList{"txtInizio 5"};
        QTest::newRow("frmImportaMagazzino") << "frmImportaMagazzino" << QStringList{"txtQuant 6 ,"};
    }
    void numberBoxesShowTheirLongestText()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        std::unique_ptr<QWidget> dialog;
        QWidget *shown = nullptr;
        // The three long-lived windows are shown from the window set; every other row builds a
        // dialog owned by dialog and drops it at the end.
        if (window == QLatin1String("frmPreventivi"))
            shown = frmPreventivi;
        else if (window == QLatin1String("frmFatture"))
            shown = frmFatture;
        else if (window == QLatin1String("frmMagazzino"))
            shown = frmMagazzino;
        if (shown) {
            ShowForm(shown);
        } else {
            if (window == QLatin1String("frmGiacenza"))
                dialog = std::make_unique<TfrmGiacenza>(frmMagazzino);
            else if (window == QLatin1String("frmImportaMagazzino"))
                dialog = std::make_unique<TfrmImportaMagazzino>(frmPreventivi);
            else
                dialog = std::make_unique<TNumberingDialog>(frmPreventivi, QuoteNumberingSection, true);
            dialog->show();
            shown = dialog.get();
        }
        for (const QString &spec : boxes) {
            const QStringList parts = spec.split(QLatin1Char(' '));
            const QString box = parts.at(0);
            const int length = parts.at(1).toInt();
            // For example, "txtPrezzo 10 ," gives box txtPrezzo, length 10 and comma true;
            // "txtInizio 5" has only two parts, so there is no comma.
            const bool comma = parts.size() > 2;
            QList<TEdit *> edits;
            // The pattern matches the bare name or the name with a two-digit suffix (txtQuant, or
            // txtQuant01 and onward); box is inserted as is, so it must hold no regex
            // metacharacters.
            const QRegularExpression name(QStringLiteral("^%1(\\d\\d)?$").arg(box));
            for (TEdit *e : shown->findChildren<TEdit *>(name))
                edits << e;
            // txtPercIva is a single box even in the editors, so only the others must number
            // DocumentRowCount edits.
            const bool rowBox = (shown == frmPreventivi || shown == frmFatture) && box != QLatin1String("txtPercIva");
            QVERIFY2(edits.size() == (rowBox ? DocumentRowCount : 1), qPrintable(box));
            QStringList texts;
            for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
                texts << QString(length, digit);
                if (comma)
                    texts << QString(length - 3, digit) + QLatin1Char(',') + QString(2, digit);
            }
            for (TEdit *e : edits) {
                // A userMaxLength of 0 means the edit has no limit of its own, so only a set limit
                // must match the spec's length.
                if (e->userMaxLength() > 0)
                    QCOMPARE(e->userMaxLength(), length);
                // Polishing first applies any style sheet font, so the metrics and TextRoom use
                // the font the edit really draws with.
                e->ensurePolished();
                const QFontMetrics metrics(e->font());
                const int room = TextRoom(e);
                for (const QString &text : texts)
                    QVERIFY2(metrics.horizontalAdvance(text) <= room,
                             qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4").arg(e->objectName(), text).arg(metrics.horizontalAdvance(text)).arg(room)));
                // EditShowsWhole needs a painted edit, so it runs only on visible ones;
                // texts.last() is the digit-9 string, with the comma where the box takes one.
                if (e->isVisible())
                    QVERIFY2(EditShowsWhole(e, texts.last()), qPrintable(e->objectName()));
                const QStringList overlaps = Overlaps(e);
                QVERIFY2(overlaps.isEmpty(), qPrintable(e->objectName() + QStringLiteral(" overlaps ") + overlaps.join(QStringLiteral(", "))));
            }
        }
        // A dialog made for this row is destroyed, while a long-lived window is only hidden before
        // DestroyWindowSet.
        if (dialog)
            dialog.reset();
        else
            shown->hide();
        DestroyWindowSet();
    }

    // A right-click menu is drawn in the desktop's normal menu font, also over the year boxes'
    // 18 and 28 point figures and the editors' bold field font.
    void contextMenusInTheNormalFont_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("quote year box") << "quotes";
        QTest::newRow("chart year box") << "chart";
        QTest::newRow("editor field") << "editor";
    }
    void contextMenusInTheNormalFont()
    {
        QFETCH(QString, box);
        QVERIFY(InstallNormalMenuFont());
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        CreateWindowSet();
        QWidget *window = box == "quotes" ? static_cast<QWidget *>(frmMenuPreventivi)
                          : box == "chart" ? static_cast<QWidget *>(frmStatistiche)
                                           : static_cast<QWidget *>(frmPreventivi);
        ShowForm(window);
        TEdit *edit = box == "quotes" ? frmMenuPreventivi->yearBox
                      : box == "chart" ? frmStatistiche->txtAnno
                                       : frmPreventivi->txtIvaCliente;
        // The large figure font may come either from the widget's font or from a style sheet with
        // "12pt", so either form is accepted.
        QVERIFY(edit->font().pointSizeF() >= 12 || edit->styleSheet().contains(QStringLiteral("12pt")));
        // The event is sent directly to the edit, so its own context-menu handling opens the menu,
        // which is then found among the visible top-level QMenus.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(edit, &event);
        QMenu *menu = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                menu = m;
        QVERIFY(menu);
        const QFont normal = QApplication::font("QMenu");
        // A menu font set in pixels reports no point size, in which case 9 points is the expected
        // size.
        QCOMPARE(menu->font().pointSizeF(), normal.pointSizeF() > 0 ? normal.pointSizeF() : 9.0);
        QVERIFY(!menu->font().bold());
        QVERIFY(!menu->actions().isEmpty());
        // The actions must not keep Qt's English "Copy" and "Paste" labels.
        for (QAction *a : menu->actions())
            QVERIFY2(!a->text().contains(QStringLiteral("Copy")) && !a->text().contains(QStringLiteral("Paste")), qPrintable(a->text()));
        menu->close();
        window->hide();
        DestroyWindowSet();
    }

    // The print dialog and the file-open dialog Qt draws itself speak Italian: no English word
    // of theirs is left, and the file dialog starts in the user's home folder.
    void printAndFileDialogsSpeakItalian_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("print dialog") << true;
        QTest::newRow("file dialog") << false;
    }
    void printAndFileDialogsSpeakItalian()
    {
        QFETCH(bool, print);
        QTemporaryDir home;
        // The fake home holds only the Documenti folder (with one file in it), so once listed, the
        // home folder shows exactly one row.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documenti")));
        QFile file(home.filePath(QStringLiteral("Documenti/preventivo.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QPrinter printer;
        std::unique_ptr<QDialog> dialog;
        if (print) {
            dialog = std::make_unique<QPrintDialog>(&printer);
        } else {
            // The filter is given as "description|pattern".
            auto files = MakeOpenFileDialog(QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*.*)|*.*"),
                                            home.path());
            QCOMPARE(files->directory().absolutePath(), QDir(home.path()).absolutePath());
            // Detail view shows the column headers (name, size, type, date), which are among the
            // English words searched for.
            files->setViewMode(QFileDialog::Detail);
            dialog = std::move(files);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (!print) {
            // The file dialog lists the folder on a thread of its own: the picture and the texts
            // are taken once the file is listed.
            auto *listed = dialog->findChild<QFileSystemModel *>();
            QVERIFY(listed);
            // The texts and picture are taken only after the background listing fills the model;
            // otherwise, empty rows could pass the check.
            QVERIFY(QTest::qWaitFor([&] {
                const QModelIndex folder = listed->index(home.path());
                return folder.isValid() && listed->rowCount(folder) == 1;
            }));
        }
        PictureFolder pictures;
        pictures.save(dialog.get(), print ? QStringLiteral("print-dialog.png") : QStringLiteral("file-dialog.png"));
        // Word boundaries make each entry match only as a whole word, and "Pages?" covers both
        // Page and Pages.
        static const QRegularExpression english(QStringLiteral(
            "\\b(Pages?|Folder|File Folder|Print|Printer|Copies|Collate|Reverse|Options|Properties|Cancel|Open|Look in|"
            "Name|Size|Type|Date Modified|Kind|Drive|Files of type|File name|Back|Forward|Parent Directory|Detail View|"
            "List View|Create New Folder|My Computer|Recent Places|All|Current Page|Selection|"
            "Color|Grayscale|Duplex|None|Long side|Short side|Output|Page Set|Odd|Even|Location|Setup|Ink|Paper)\\b"));
        QStringList left;
        for (const QString &text : ShownTexts(dialog.get())) {
            // '&' markers are removed so that a mnemonic such as "&Open" still matches as "Open".
            const QString plain = QString(text).remove(QLatin1Char('&'));
            if (english.match(plain).hasMatch())
                left << plain;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        dialog->hide();
    }

    // The print dialog's "Opzioni" tab (printing on both sides) and the printer properties
    // speak Italian too: every tab and every control of theirs, found by its text.
    void printOptionsAndPropertiesSpeakItalian()
    {
        static const QRegularExpression english(QStringLiteral(
            "\\b(Double|Sided|Printing|Off|On|Long|Short|side|binding|Advanced|Job|Options|Page|Setup|Properties|"
            "Printer|Color|Grayscale|Duplex|None|Copies|Collate|Reverse|Output|Settings|Cancel|Paper|Orientation|"
            "Portrait|Landscape|Margins|Size|Source|Width|Height|Pages per sheet|Layout|Banner|Priority|Scheduled)\\b"));
        const auto englishIn = [](const QStringList &texts) {
            QStringList left;
            for (const QString &text : texts) {
                const QString plain = QString(text).remove(QLatin1Char('&'));
                if (english.match(plain).hasMatch())
                    left << plain;
            }
            return left;
        };
        // Every tab's caption, and the texts of every tab page in turn as the current one.
        const auto tabTexts = [](QWidget *root, PictureFolder &pictures, const QString &stem) {
            QStringList texts;
            for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    texts << tabs->tabText(i) << ShownTexts(tabs->widget(i));
                    pictures.save(root, stem + QStringLiteral("-%1.png").arg(i + 1));
                }
            }
            return texts;
        };
        QVERIFY(InstallQtTranslations());
        PictureFolder pictures;
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        QPushButton *more = nullptr;
        // The button whose text contains ">>" is the one that expands the options; if more than
        // one matches, the last is kept.
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text().contains(QStringLiteral(">>")))
                more = b;
        QVERIFY(more);
        QVERIFY2(!more->text().contains(QStringLiteral("Options")), qPrintable(more->text()));
        // The click expands the dialog so that its option tabs exist and can be searched by their
        // caption.
        more->click(); // the options shown
        auto *tabs = dialog.findChild<QTabWidget *>();
        QVERIFY(tabs);
        int options = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (QString(tabs->tabText(i)).remove(QLatin1Char('&')) == QStringLiteral("Opzioni"))
                options = i;
        QVERIFY(options >= 0);
        tabs->setCurrentIndex(options);
        const QStringList optionTexts = ShownTexts(tabs->widget(options));
        pictures.save(&dialog, QStringLiteral("print-dialog-options.png"));
        // The duplex choices must appear with exactly these Italian texts on the Opzioni page.
        for (const char *italian : {"Stampa fronte/retro", "Disattivata", "Rilegatura sul lato lungo", "Rilegatura sul lato corto"})
            QVERIFY2(optionTexts.contains(QString::fromUtf8(italian)), qPrintable(optionTexts.join(QStringLiteral(" | "))));
        QStringList left = englishIn(optionTexts + tabTexts(&dialog, pictures, QStringLiteral("print-dialog-tab")));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));

        // The printer properties, a modal dialog of Qt's: looked at and closed from the event
        // loop it runs, never waited on.
        QPushButton *properties = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
        QVERIFY(properties && properties->isEnabled());
        QStringList propertyTexts;
        bool seen = false;
        // The handler runs inside the modal loop that click() starts: it records whether the box
        // is the active modal widget, gathers its texts and tabs, then rejects it so the loop ends
        // and click() returns.
        WhenShown propertiesShown([&](QWidget *w) { return qobject_cast<QDialog *>(w) && w != &dialog; },
                                  [&](QWidget *box) {
                                      seen = QApplication::activeModalWidget() == box;
                                      propertyTexts << box->windowTitle() << ShownTexts(box)
                                                    << tabTexts(box, pictures, QStringLiteral("printer-properties"));
                                      static_cast<QDialog *>(box)->reject();
                                  });
        properties->click();
        // seen is true only if the handler ran while the properties box was the active modal
        // widget.
        QVERIFY(seen);
        QVERIFY2(propertyTexts.contains(QStringLiteral("Proprietà della stampante")), qPrintable(propertyTexts.join(QStringLiteral(" | "))));
        left = englishIn(propertyTexts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        dialog.hide();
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
        // panInfo must really be a TStatusLine, since fittedFont is what the checks read.
        auto *line = qobject_cast<TStatusLine *>(editor->panInfo);
        QVERIFY(line);
        QCOMPARE(line->fittedFont().pointSizeF(), 12.0);
        const int room = line->contentsRect().width();
        QSet<QString> hints;
        // An Enter event is sent to every child so that each one puts its hint in the status line;
        // repeated or empty hints are skipped, so each text is measured once.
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
        // At least 20 distinct hints prove that the loop actually reached the controls that carry
        // hints.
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
        // The line is 320x40 in 12-point Tahoma, so the short text fits at the design size.
        TStatusLine *line = MakeStatusLine(&window, "panInfo", 0, 0, 320, 40, QStringLiteral("Breve."), QFont(QStringLiteral("Tahoma"), 12));
        QCOMPARE(line->fittedFont().pointSizeF(), 12.0);
        line->setText(QStringLiteral("Una frase un poco più lunga della riga di stato."));
        const QFont f = line->fittedFont();
        QVERIFY(f.pointSizeF() < 12 && f.pointSizeF() >= kStatusLineMinPointSize);
        QVERIFY(QFontMetrics(f).horizontalAdvance(line->text()) <= line->contentsRect().width());
        // Eighty 'm' characters cannot fit in 320 px at any size, so the font stops at
        // kStatusLineMinPointSize.
        line->setText(QString(80, QLatin1Char('m')));
        QCOMPARE(line->fittedFont().pointSizeF(), kStatusLineMinPointSize);
    }
};

// QTEST_MAIN creates the application object that the widgets need, then runs TestDesk's slots in
// order.
QTEST_MAIN(TestDesk)
#include "tst_desk.moc"
