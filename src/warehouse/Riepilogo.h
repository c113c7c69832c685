#pragma once
// The inventory: every product, or the products of the category typed in the inventory menu,
// one line each, with the total stock value and the count, built when the window is shown. A
// list window without picking: find-next, the printed inventory with its total, the guide.
#include "archive_windows/ListWindow.h"
#include "warehouse/data/Inventory.h"

#include <functional>

class TfrmRiepilogo : public TListWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget *owner);
    QString archivePath() const override;
    // Given by the inventory menu when it opens the window: the category typed there (untrimmed),
    // and what closing the window does to the menu (its wait notice hidden).
    void setFilter(const QString &category) { m_filter = category; }
    void handClosingTo(std::function<void()> onClosing) { m_onClosing = std::move(onClosing); }
    // The category handed by the menu (empty without the menu).
    QString filter() const { return m_filter; }

    // Builds the inventory and puts the focus in txtTrova.
    void FormShow() override;
    void imgGuidaClick();
    void btnEsciClick() { closeForm(); }
    const InventoryResult &inventory() const { return m_inventory; }

    QLabel *lblTipologia = nullptr, *titTipologia = nullptr;
    QLabel *infTotale = nullptr, *lblTotale = nullptr;
    QLabel *panInfo = nullptr;
    QLabel *imgGuida = nullptr;
    QPushButton *btnEsci = nullptr;

protected:
    QString printTitle() const override { return m_inventory.printTitle(); }
    QStringList printTrailingLines() const override { return m_inventory.printTrailingLines(); }
    void tellEmptyList() override;
    // Closing also runs what the menu handed for it.
    void done(int result) override;

private:
    void showInventory();
    InventoryResult m_inventory;
    QString m_filter;
    std::function<void()> m_onClosing;
};
