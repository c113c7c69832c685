// The main menu, the two year menus and the inventory menu.
#include "support/ShellFixture.h"

#include "common/data/Messages.h"
#include "common/data/Text.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/Statistiche.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"
#include "shared_dialogs/Guida.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shared_dialogs/OpenURL.h"
#include "shell/Password.h"
#include "shell/Startup.h"
#include "support/WindowSetFixture.h"
#include "warehouse/Magazzino.h"

#include <QTest>
#include <memory>

// Qt Test case driven by QTEST_MAIN. Each slot ending in _data supplies the rows for the slot of
// the same name. init and cleanup run around every test function, so each test starts from a new
// WindowSetFixture.
class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and builds the fixture that the test's windows and dialog
    // record belong to.
    void init();
    // Runs after every test function. Once the fixture is gone, m_dialogs points at freed memory
    // until the next init sets it again.
    void cleanup();
    // Runs once, after the last test function, so DestroyWindowSet is called a single time for the
    // whole case.
    void cleanupTestCase();

    void areaPicturesOpenTheirWindow_data();
    void areaPicturesOpenTheirWindow();
    void closingAnAreaReturnsToMainMenu();
    void cornerPicturesOpenDialogs_data();
    void cornerPicturesOpenDialogs();
    void webPictureOpensTheMakersPage();
    void mainMenuEndsTheProgram_data();
    void mainMenuEndsTheProgram();

    void yearMenuShowStartsAfresh_data();
    void yearMenuShowStartsAfresh();
    void yearBoxKeys();
    void yearBoxOpensSelected_data();
    void yearBoxOpensSelected();
    void enterChainEndsOnApri_data();
    void enterChainEndsOnApri();
    void quoteMenuOpensEditor_data();
    void quoteMenuOpensEditor();
    void invoiceMenuOpensEditor_data();
    void invoiceMenuOpensEditor();
    void refusedYearWarnsAndStays_data();
    void refusedYearWarnsAndStays();
    void invoiceEditorFollowsTheLastChoice();
    void chartOpensWhateverTheYearBox();
    void exitPictureReturnsToMainMenu();
    void logoLinkAndGuideOpenDialogs();

    void inventoryMenu();

private:
    // Shows the main menu and waits until it is active. A failing QVERIFY inside this helper only
    // returns from the helper, not from the calling test.
    void showMainMenu();
    // Owned for the span of one test function: created in init, destroyed in cleanup.
    std::unique_ptr<WindowSetFixture> m_set;
    // Non-owning pointer to the dialog record inside m_set; it is valid only while m_set lives.
    ScriptedDialogs *m_dialogs = nullptr;
};

void TestMenus::init()
{
    // The fixed date sets the current year, which is why freshly shown year boxes are expected to
    // read "2024".
    m_set = std::make_unique<WindowSetFixture>(QDate(2024, 5, 17));
    m_dialogs = &m_set->dialogs;
}

void TestMenus::cleanup() { m_set.reset(); }

void TestMenus::cleanupTestCase() { DestroyWindowSet(); }

void TestMenus::showMainMenu()
{
    // Waiting for the window to become active matters because later focus and selection checks
    // depend on it.
    ShowForm(frmAvvio);
    frmAvvio->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmAvvio));
}

void TestMenus::areaPicturesOpenTheirWindow_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("target");
    // Each area has a picture and a caption label; both are expected to open the same window. For
    // example, "imgInventario" and "btnInventario" both target "frmMenuRiepilogo".
    const char *areas[][3] = {{"imgClienti", "btnClienti", "frmClienti"},          {"imgFornitori", "btnFornitori", "frmFornitori"},
                              {"imgMagazzino", "btnMagazzino", "frmMagazzino"},    {"imgInventario", "btnInventario", "frmMenuRiepilogo"},
                              {"imgPreventivi", "btnPreventivi", "frmMenuPreventivi"}, {"imgProforma", "btnProforma", "frmMenuFatture"}};
    for (const auto &a : areas) {
        // Row names must be unique within the data function; the two label names of an area always
        // differ.
        QTest::newRow(a[0]) << a[0] << a[2];
        QTest::newRow(a[1]) << a[1] << a[2]; // the caption picture does the same
    }
}

void TestMenus::areaPicturesOpenTheirWindow()
{
    QFETCH(QString, picture);
    QFETCH(QString, target);
    showMainMenu();
    // The label is looked up by object name, so renaming it fails the row here instead of crashing
    // the click.
    auto *pic = frmAvvio->findChild<QLabel *>(picture);
    QVERIFY(pic);
    QTest::mouseClick(pic, Qt::LeftButton);
    // Every area window is checked: only the one whose objectName equals the target may be
    // visible. This relies on the window object names matching the strings in the data table.
    QWidget *windows[] = {frmClienti, frmFornitori, frmMagazzino, frmMenuRiepilogo, frmMenuPreventivi, frmMenuFatture};
    for (QWidget *w : windows)
        QCOMPARE(w->isVisible(), w->objectName() == target);
    // Opening an area replaces the main menu rather than covering it.
    QVERIFY(!frmAvvio->isVisible());
}

void TestMenus::closingAnAreaReturnsToMainMenu()
{
    showMainMenu();
    QTest::mouseClick(frmAvvio->imgClienti, Qt::LeftButton);
    QVERIFY(frmClienti->isVisible());
    frmClienti->close(); // the title bar
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmClienti->isVisible());
    // Closing an area window must not end the program, unlike closing the main menu in
    // mainMenuEndsTheProgram.
    QVERIFY(!ApplicationTerminated());
}

void TestMenus::cornerPicturesOpenDialogs_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("dialog");
    // Each row pairs a corner picture with the class name ModalRecorder is expected to record for
    // the dialog it opens.
    QTest::newRow("about") << "imgInfo" << "TfrmInfo";
    QTest::newRow("splash") << "imgSplash" << "TfrmSplash";
    QTest::newRow("guide") << "imgGuida" << "TfrmGuida";
}

void TestMenus::cornerPicturesOpenDialogs()
{
    QFETCH(QString, picture);
    QFETCH(QString, dialog);
    showMainMenu();
    bool menuVisibleBehind = false;
    QString guideTitle, guideText;
    // The callback runs while the dialog is up, so it catches state that is gone once the dialog
    // closes: the menu behind it, the dialog's parent, and the guide's title and text. A failing
    // QCOMPARE here fails the test but only leaves the lambda.
    ModalRecorder modal([&](QDialog *d) {
        menuVisibleBehind = frmAvvio->isVisible();
        QCOMPARE(d->parentWidget(), static_cast<QWidget *>(frmAvvio));
        if (auto *g = qobject_cast<TfrmGuida *>(d)) {
            guideTitle = g->lblTitolo->text();
            guideText = g->txtGuida->toPlainText();
        }
    });
    QTest::mouseClick(frmAvvio->findChild<QLabel *>(picture), Qt::LeftButton);
    // Exactly one modal dialog, of the expected class, may open per click.
    QCOMPARE(modal.classes, QStringList{dialog});
    QVERIFY(menuVisibleBehind);
    QVERIFY(frmAvvio->isVisible());
    // Only the guide row carries text to check; the other dialogs are checked by class alone.
    if (dialog == QStringLiteral("TfrmGuida")) {
        QCOMPARE(guideTitle, QStringLiteral("Uno sguardo a Velmora."));
        QVERIFY(guideText.contains(QStringLiteral("vetrinaolmosud")));
        // QPlainTextEdit shows CR LF CR LF as an empty line between paragraphs.
        QVERIFY(GuideAvvio().text.contains(QStringLiteral(".\r\n\r\n")));
    }
}

void TestMenus::webPictureOpensTheMakersPage()
{
    showMainMenu();
    QTest::mouseClick(frmAvvio->imgSito, Qt::LeftButton);
    // The web picture opens no dialog. It makes one call recorded under DialogCall::Shell, whose
    // text is exactly the MakerWebPage constant.
    QCOMPARE(m_dialogs->texts(DialogCall::Shell), QStringList{MakerWebPage});
    QVERIFY(MakerWebPage.contains(QStringLiteral("velmora.example")));
    QVERIFY(frmAvvio->isVisible());
}

void TestMenus::mainMenuEndsTheProgram_data()
{
    // Both ways of leaving the main menu, the exit picture and the window's close, must end the
    // program.
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("exit picture") << false;
    QTest::newRow("title bar") << true;
}

void TestMenus::mainMenuEndsTheProgram()
{
    QFETCH(bool, titleBar);
    showMainMenu();
    if (titleBar)
        frmAvvio->close();
    else
        QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton);
    // No further call is needed to end the program; the close or the click alone must do it.
    QVERIFY(ApplicationTerminated());
}

// A year menu last closed onto an editor or the chart: shown again, it has the current year and
// closes onto the main menu until "Apri" names another window.
void TestMenus::yearMenuShowStartsAfresh_data()
{
    // Columns: the main-menu picture that opens a year menu, and the button that leaves it for
    // another window. The chart row uses the invoice menu's second exit.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("apri");
    QTest::newRow("quotes, after the editor") << "imgPreventivi" << "btnApriPreventivi";
    QTest::newRow("invoices, after the editor") << "imgProforma" << "btnApriFatture";
    QTest::newRow("invoices, after the chart") << "imgProforma" << "btnApriRiepStats";
}

void TestMenus::yearMenuShowStartsAfresh()
{
    QFETCH(QString, picture);
    QFETCH(QString, apri);
    // Picks the menu under test. The cast makes both arms of the conditional the shared
    // TYearMenuForm type, through which yearBox, imgEsci and openButton are reached.
    TYearMenuForm *menu = picture == QLatin1String("imgProforma") ? static_cast<TYearMenuForm *>(frmMenuFatture)
                                                                  : frmMenuPreventivi;
    showMainMenu();
    QTest::mouseClick(frmAvvio->findChild<QWidget *>(picture), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // First visit: the named button hides the menu and shows one of the three target windows.
    QTest::mouseClick(menu->findChild<QPushButton *>(apri), Qt::LeftButton);
    QVERIFY(!menu->isVisible());
    QVERIFY(frmPreventivi->isVisible() || frmFatture->isVisible() || frmStatistiche->isVisible());
    HideShownWindows();

    // A stale year goes into the box, so the comparison below proves that showing the menu resets
    // it, not merely that it kept its value.
    menu->yearBox->setText(QStringLiteral("1999"));
    showMainMenu();
    QTest::mouseClick(frmAvvio->findChild<QWidget *>(picture), Qt::LeftButton);
    // The reset is already done when the click returns, before the window is active.
    QCOMPARE(menu->yearBox->text(), QStringLiteral("2024"));
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QVERIFY(menu->yearBox->hasFocus());
    // Leaving by the exit picture must now reach the main menu and open none of the earlier
    // targets, so the earlier choice did not carry over.
    QTest::mouseClick(menu->imgEsci, Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(!frmPreventivi->isVisible() && !frmFatture->isVisible() && !frmStatistiche->isVisible());
}

void TestMenus::yearBoxKeys()
{
    showMainMenu();
    QTest::mouseClick(frmAvvio->imgPreventivi, Qt::LeftButton);
    TEdit *box = frmMenuPreventivi->txtAnnoPreventivi;
    QVERIFY(QTest::qWaitForWindowActive(frmMenuPreventivi));
    box->clear();
    // Typing goes through the key filter, unlike setText. Trace of "2a0-2 ,1x9": the letters,
    // minus, blank and comma are dropped, leaving 2, 0, 2, 1. The final 9 would be a fifth digit
    // and is refused, so the box reads "2021".
    QTest::keyClicks(box, QStringLiteral("2a0-2 ,1x9"));
    QCOMPARE(box->text(), QStringLiteral("2021")); // digits only, four at most
    // Left puts the cursor before the last "1"; Backspace then removes the second "2", so "2021"
    // becomes "201".
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("201"));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(frmMenuPreventivi->btnApriPreventivi->hasFocus()); // Enter moves to "Apri"
    QVERIFY(frmMenuPreventivi->isVisible());                   // without pressing it
    // No warning despite the three-digit year, because Enter only moved focus and never pressed
    // Apri.
    QVERIFY(m_dialogs->calls.isEmpty());
}

// A year box opens with the current year selected, every time its window is shown: typing a
// year replaces it (the box holds four digits, so typing after it would be refused).
void TestMenus::yearBoxOpensSelected_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("quote year menu") << "quotes";
    QTest::newRow("invoice year menu") << "invoices";
    QTest::newRow("chart") << "chart";
}

void TestMenus::yearBoxOpensSelected()
{
    QFETCH(QString, window);
    // Two passes check that the year is selected on every showing, not only the first.
    for (int showing = 0; showing < 2; ++showing) {
        showMainMenu();
        QWidget *form = nullptr;
        TEdit *box = nullptr;
        if (window == QLatin1String("quotes")) {
            QTest::mouseClick(frmAvvio->imgPreventivi, Qt::LeftButton);
            form = frmMenuPreventivi;
            box = frmMenuPreventivi->txtAnnoPreventivi;
        } else {
            QTest::mouseClick(frmAvvio->imgProforma, Qt::LeftButton);
            form = frmMenuFatture;
            box = frmMenuFatture->txtAnnoFatture;
            if (window == QLatin1String("chart")) {
                // The chart is reached through the invoice menu, and from then on its own year box
                // is the one checked.
                frmMenuFatture->btnApriRiepStats->click();
                form = frmStatistiche;
                box = frmStatistiche->txtAnno;
            }
        }
        QVERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("2024"));
        // The whole year must be selected. Otherwise typing "2025" after "2024" is refused key by
        // key and the box stays "2024".
        QCOMPARE(box->selectedText(), QStringLiteral("2024"));
        QTest::keyClicks(box, QStringLiteral("2025"));
        QCOMPARE(box->text(), QStringLiteral("2025"));
        form->close(); // back to the main menu; the next showing selects the year again
        QVERIFY(!form->isVisible());
    }
    // Across all passes and rows, no dialog may have been raised.
    QVERIFY(m_dialogs->calls.isEmpty());
}

// Typing the year and Enter twice opens the year: the first Enter moves to "Apri", the second
// presses it (the keypad's Enter as well).
void TestMenus::enterChainEndsOnApri_data()
{
    QTest::addColumn<bool>("invoices");
    // Return is tested on the quote menu and keypad Enter on the invoice menu, so each key and
    // each menu is covered once.
    QTest::addColumn<int>("key");
    QTest::newRow("quotes, Return") << false << int(Qt::Key_Return);
    QTest::newRow("invoices, keypad Enter") << true << int(Qt::Key_Enter);
}

void TestMenus::enterChainEndsOnApri()
{
    QFETCH(bool, invoices);
    QFETCH(int, key);
    showMainMenu();
    // Opens through the caption labels rather than the pictures that other tests use.
    QTest::mouseClick(invoices ? frmAvvio->btnProforma : frmAvvio->btnPreventivi, Qt::LeftButton);
    QWidget *menu = invoices ? static_cast<QWidget *>(frmMenuFatture) : frmMenuPreventivi;
    TEdit *box = invoices ? frmMenuFatture->txtAnnoFatture : frmMenuPreventivi->txtAnnoPreventivi;
    QWidget *editor = invoices ? static_cast<QWidget *>(frmFatture) : frmPreventivi;
    QVERIFY(QTest::qWaitForWindowActive(menu));
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("2023"));
    // A real keypad sends Key_Enter with KeypadModifier, while Return carries no modifier.
    const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // The first key only moves focus, so the menu must still be showing.
    QTest::keyClick(box, Qt::Key(key), mods);
    QVERIFY(menu->isVisible());
    // The second key goes to whatever now has focus. If that is not Apri, the editor stays closed
    // and the checks below fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(editor->isVisible());
    QVERIFY(!menu->isVisible());
    // The editor's title must end with the typed year, "2023".
    QCOMPARE(editor->windowTitle().right(4), QStringLiteral("2023"));
}

void TestMenus::quoteMenuOpensEditor_data()
{
    // Columns: the text put in the box and the year expected in the file name and title. "0998"
    // keeps its leading zero; " 202" loses its leading blank and opens year "202".
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("year");
    QTest::newRow("2022") << "2022" << "2022";
    QTest::newRow("leading zero") << "0998" << "0998";
    QTest::newRow("leading blank") << " 202" << "202";
}

void TestMenus::quoteMenuOpensEditor()
{
    QFETCH(QString, box);
    QFETCH(QString, year);
    showMainMenu();
    QTest::mouseClick(frmAvvio->imgPreventivi, Qt::LeftButton);
    // setText bypasses the key filter, so a leading blank, which could not be typed, still reaches
    // Apri.
    frmMenuPreventivi->txtAnnoPreventivi->setText(box);
    QTest::mouseClick(frmMenuPreventivi->btnApriPreventivi, Qt::LeftButton);
    QVERIFY(m_dialogs->calls.isEmpty());
    // The file path is the program folder, then the year, then ".pre"; the row "2022" expects
    // ProgramFolder() + "2022.pre".
    QCOMPARE(frmPreventivi->lblFile->text(), ProgramFolder() + year + QStringLiteral(".pre"));
    QCOMPARE(frmPreventivi->windowTitle(), QStringLiteral(" Velmora - Emissione preventivi anno ") + year);
    QVERIFY(frmPreventivi->isVisible());
    QVERIFY(!frmMenuPreventivi->isVisible());
    // Opening a quote year must leave the invoice editor's file label empty.
    QCOMPARE(frmFatture->lblFile->text(), QString());
}

// The invoice menu is checked against the same rows as the quote menu.
void TestMenus::invoiceMenuOpensEditor_data() { quoteMenuOpensEditor_data(); }

void TestMenus::invoiceMenuOpensEditor()
{
    QFETCH(QString, box);
    QFETCH(QString, year);
    showMainMenu();
    QTest::mouseClick(frmAvvio->btnProforma, Qt::LeftButton);
    frmMenuFatture->txtAnnoFatture->setText(box);
    QTest::mouseClick(frmMenuFatture->btnApriFatture, Qt::LeftButton);
    QVERIFY(m_dialogs->calls.isEmpty());
    // Same pattern with ".fat"; the year also appears in lblAnno and the title.
    QCOMPARE(frmFatture->lblFile->text(), ProgramFolder() + year + QStringLiteral(".fat"));
    QCOMPARE(frmFatture->lblAnno->text(), year);
    QCOMPARE(frmFatture->windowTitle(), QStringLiteral(" Velmora - Emissione fatture proforma anno ") + year);
    QVERIFY(frmFatture->isVisible());
    QVERIFY(!frmMenuFatture->isVisible());
    QVERIFY(!frmStatistiche->isVisible());
}

void TestMenus::refusedYearWarnsAndStays_data()
{
    QTest::addColumn<bool>("invoices");
    QTest::addColumn<QString>("box");
    // Every refused text is tried on both menus, giving row names such as "quotes empty" and
    // "invoices path".
    for (bool inv : {false, true}) {
        const char *kind = inv ? "invoices" : "quotes";
        QTest::addRow("%s three digits", kind) << inv << "202";
        QTest::addRow("%s empty", kind) << inv << "";
        QTest::addRow("%s four blanks", kind) << inv << "    ";
        QTest::addRow("%s letters", kind) << inv << "20ab";
        QTest::addRow("%s path", kind) << inv << "../a";
    }
}

void TestMenus::refusedYearWarnsAndStays()
{
    QFETCH(bool, invoices);
    QFETCH(QString, box);
    showMainMenu();
    QTest::mouseClick(invoices ? frmAvvio->imgProforma : frmAvvio->imgPreventivi, Qt::LeftButton);
    TYearMenuForm *menu = invoices ? static_cast<TYearMenuForm *>(frmMenuFatture) : frmMenuPreventivi;
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // The editors' labels are read before the click, so the later comparisons prove the refused
    // year changed none of them.
    const QString quoteFile = frmPreventivi->lblFile->text();
    const QString invoiceFile = frmFatture->lblFile->text();
    const QString invoiceYear = frmFatture->lblAnno->text();
    // setText bypasses the key filter, letting texts like "20ab" or "../a" reach the check on
    // Apri.
    menu->yearBox->setText(box);
    QTest::mouseClick(menu->openButton, Qt::LeftButton);
    // Exactly one warning notice; its text must match both the literal and the YearDigitsWarning
    // constant.
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_dialogs->lastNotice().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QCOMPARE(m_dialogs->lastNotice().text, YearDigitsWarning);
    QVERIFY(menu->isVisible());
    // After the warning, focus returns to the year box for correction.
    QVERIFY(menu->yearBox->hasFocus());
    QVERIFY(!frmPreventivi->isVisible() && !frmFatture->isVisible());
    QCOMPARE(frmPreventivi->lblFile->text(), quoteFile);
    QCOMPARE(frmFatture->lblFile->text(), invoiceFile);
    QCOMPARE(frmFatture->lblAnno->text(), invoiceYear);
    // A refused year names no window: the menu still closes onto the main menu.
    QTest::mouseClick(menu->imgEsci, Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!menu->isVisible() && !frmPreventivi->isVisible() && !frmFatture->isVisible());
}

void TestMenus::invoiceEditorFollowsTheLastChoice()
{
    // Two years are opened one after the other; the editor must be left on the later one.
    for (const char *year : {"2021", "2022"}) {
        showMainMenu();
        QTest::mouseClick(frmAvvio->imgProforma, Qt::LeftButton);
        frmMenuFatture->txtAnnoFatture->setText(QString::fromLatin1(year));
        // The handlers are called directly rather than through simulated mouse clicks.
        frmMenuFatture->btnApriFattureClick();
        QVERIFY(frmFatture->isVisible());
        frmFatture->FormClose();
        QVERIFY(frmAvvio->isVisible());
    }
    // Only the last opened year, "2022", may remain in the file label, the year label and the
    // title.
    QCOMPARE(frmFatture->lblFile->text(), ProgramFolder() + QStringLiteral("2022.fat"));
    QCOMPARE(frmFatture->lblAnno->text(), QStringLiteral("2022"));
    QVERIFY(frmFatture->windowTitle().endsWith(QStringLiteral("anno 2022")));
}

void TestMenus::chartOpensWhateverTheYearBox()
{
    showMainMenu();
    QTest::mouseClick(frmAvvio->imgProforma, Qt::LeftButton);
    // A text that is not a year does not block the chart: no warning is raised and the chart
    // opens.
    frmMenuFatture->txtAnnoFatture->setText(QStringLiteral("x"));
    QTest::mouseClick(frmMenuFatture->btnApriRiepStats, Qt::LeftButton);
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(frmStatistiche->isVisible());
    QVERIFY(!frmMenuFatture->isVisible());
    QVERIFY(!frmFatture->isVisible());
    // The chart path must not touch the invoice editor's file label.
    QCOMPARE(frmFatture->lblFile->text(), QString());
}

void TestMenus::exitPictureReturnsToMainMenu()
{
    // Marks the quote editor's label, so the end of the test can prove neither exit opened it or
    // changed it.
    frmPreventivi->lblFile->setText(QStringLiteral("prima"));
    for (TYearMenuForm *menu : {static_cast<TYearMenuForm *>(frmMenuPreventivi), static_cast<TYearMenuForm *>(frmMenuFatture)}) {
        showMainMenu();
        // Puts the menu in place of the main menu, so each exit is tested from a plain showing.
        ShowInstead(menu, frmAvvio);
        QTest::mouseClick(menu->imgEsci, Qt::LeftButton);
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!menu->isVisible());
        ShowInstead(menu, frmAvvio);
        menu->close(); // the title bar
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!menu->isVisible());
    }
    QCOMPARE(frmPreventivi->lblFile->text(), QStringLiteral("prima"));
    QVERIFY(!frmPreventivi->isVisible() && !frmFatture->isVisible() && !frmStatistiche->isVisible());
    // Closing a year menu either way must never end the program.
    QVERIFY(!ApplicationTerminated());
}

void TestMenus::logoLinkAndGuideOpenDialogs()
{
    QStringList titles;
    // Records every modal dialog's class, and the title of each guide.
    ModalRecorder modal([&](QDialog *d) {
        if (auto *g = qobject_cast<TfrmGuida *>(d))
            titles << g->lblTitolo->text();
    });
    // Each menu opens the web link, the email picture and the guide. That yields TfrmLogo,
    // TfrmLogo, TfrmGuida per menu, in that order.
    for (TYearMenuForm *menu : {static_cast<TYearMenuForm *>(frmMenuPreventivi), static_cast<TYearMenuForm *>(frmMenuFatture)}) {
        ShowForm(menu);
        QTest::mouseClick(menu->lnkWeb, Qt::LeftButton);
        QTest::mouseClick(menu->imgEmail, Qt::LeftButton);
        QTest::mouseClick(menu->imgGuida, Qt::LeftButton);
        QVERIFY(menu->isVisible());
    }
    QCOMPARE(modal.classes, (QStringList{"TfrmLogo", "TfrmLogo", "TfrmGuida", "TfrmLogo", "TfrmLogo", "TfrmGuida"}));
    // One guide title per menu, with the quote menu first, matching the loop order.
    QCOMPARE(titles, (QStringList{"Applicazione Emissione Preventivi.", "Applicazione Emissione Fatture Proforma."}));
}

void TestMenus::inventoryMenu()
{
    // Stale text, so the check below proves that opening the inventory menu clears it.
    frmMenuRiepilogo->txtTipologia->setText(QStringLiteral("Ricambi"));
    showMainMenu();
    QTest::mouseClick(frmAvvio->imgInventario, Qt::LeftButton);
    QCOMPARE(frmMenuRiepilogo->txtTipologia->text(), QString());
    QVERIFY(QTest::qWaitForWindowActive(frmMenuRiepilogo));
    QVERIFY(frmMenuRiepilogo->txtTipologia->hasFocus());
    // The notice shows as soon as the button goes down, before the click completes.
    QVERIFY(!frmMenuRiepilogo->lblAttendere->isVisible());
    // Only the press is sent, and the notice must already be visible before any click completes.
    QTest::mousePress(frmMenuRiepilogo->btnVisualizza, Qt::LeftButton);
    QVERIFY(frmMenuRiepilogo->lblAttendere->isVisible());
    // QPoint(-5, -5) lies outside the button, so the release makes no click, yet the notice stays
    // shown.
    QTest::mouseRelease(frmMenuRiepilogo->btnVisualizza, Qt::LeftButton, {}, QPoint(-5, -5)); // released outside
    QVERIFY(frmMenuRiepilogo->lblAttendere->isVisible());

    QStringList guideTitles;
    ModalRecorder guides([&](QDialog *d) {
        if (auto *g = qobject_cast<TfrmGuida *>(d))
            guideTitles << g->lblTitolo->text();
    });
    QTest::mouseClick(frmMenuRiepilogo->imgGuida, Qt::LeftButton);
    // The inventory guide has its own title, different from those of the two year menus.
    QCOMPARE(guideTitles, QStringList{QStringLiteral("Applicazione Inventario Merce.")});

    // The exit picture leads back to the main menu and hides the inventory menu.
    QTest::mouseClick(frmMenuRiepilogo->imgEsci, Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmMenuRiepilogo->isVisible());
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
