/*
 * The inventory window starts with the placeholder from DesignInventory and builds the real
 * inventory in FormShow, from ReadInventory with the filter handed by the menu. The title, total
 * and count labels are refreshed from m_inventory by showInventory. A read that is not complete
 * shows the placeholder with an empty list, reports the failure and closes the window. Closing
 * runs the menu's callback before the base done.
 */
#include "warehouse/Riepilogo.h"

#include "common/Dialogs.h"
#include "common/data/Messages.h"
#include "shared_dialogs/Guida.h"
#include "warehouse/ProductWindows.h"

#include <QTimer>

namespace {

// What the window shows before the inventory is built.
InventoryResult DesignInventory()
{
    InventoryResult r;
    r.title = InventoryAllTitle;
    r.totalText = QStringLiteral("0,00");
    r.countText = QStringLiteral("Il presente inventario contiene 0 articoli.");
    return r;
}

} // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget *owner)
    : TListWindow(owner, QStringLiteral(" Velmora - Inventario Merce"), InventoryList(), ListPage::Summary), m_inventory(DesignInventory())
{
    setObjectName(QStringLiteral("frmRiepilogo"));
    const SummaryPage page =
        makeSummaryPage(QStringLiteral("Tipologia selezionata:"), QStringLiteral("Stampa inventario"), [this] { imgGuidaClick(); });
    lblTipologia = page.lblTipologia;
    titTipologia = page.titTipologia;
    panInfo = page.panInfo;
    imgGuida = page.imgGuida;
    btnEsci = page.btnEsci;
    infTotale = MakeSummaryText(panContainer, "infTotale", {30, 556, 160, 30}, QStringLiteral("Valore totale:"),
                                QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    lblTotale = MakeSummaryText(panContainer, "lblTotale", {190, 556, 400, 30}, QString(),
                                QFont(QStringLiteral("Verdana"), 14, QFont::Bold), QStringLiteral("#1B3F8B"));
    showInventory();
}

QString TfrmRiepilogo::archivePath() const { return ProductArchivePath(); }

void TfrmRiepilogo::FormShow()
{
    TListWindow::FormShow();
    // The inventory is read again every time the window is shown.
    m_inventory = ReadInventory(archivePath(), filter());
    if (!m_inventory.complete) {
        // Part of a warehouse is no inventory: the error is told and the window closes once it
        // is up, never showing the part it read as if it were the whole.
        const QString failure = m_inventory.failure;
        // The failure text is saved first, because m_inventory is replaced here.
        m_inventory = DesignInventory();
        setEntries({});
        showInventory();
        PlainMessage(ArchiveFailureText(false, failure));
        // The close is deferred to the event loop with a zero timer instead of happening inside
        // FormShow, while the window is still being shown.
        QTimer::singleShot(0, this, [this] { closeForm(); });
        return;
    }
    setEntries(m_inventory.entries);
    showInventory();
    // Products left out because their value is not a number are reported after the list and total
    // are shown.
    if (m_inventory.skipped > 0)
        NoticeDialog(NoticeKind::Warning, InventoryLeftOutNotice(m_inventory.skipped));
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepilogo::showInventory()
{
    titTipologia->setText(m_inventory.title);
    lblTotale->setText(m_inventory.totalText);
    panInfo->setText(m_inventory.countText);
}

void TfrmRiepilogo::tellEmptyList() { NoticeDialog(NoticeKind::Information, ListEmptyNotice); }

void TfrmRiepilogo::imgGuidaClick() { ShowGuide(this, GuideInventario()); }

void TfrmRiepilogo::done(int result)
{
    // An empty callback is skipped. When set, it runs on every call to done, before the base class
    // closes the window.
    if (m_onClosing)
        m_onClosing();
    TListWindow::done(result);
}
