#pragma once
// The inventory: every product, or the products of the category typed in the inventory menu,
// one line each, with the total stock value and the count, built when the window is shown. A
// list window without picking: find-next, the printed inventory with its total, the guide.
#include "common/ListWindow.h"
#include "warehouse/data/Inventory.h"

class TfrmRiepilogo : public TListWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget *owner);
    QString archivePath() const override;
    // The category as typed in the inventory menu (empty without the menu).
    QString filter() const;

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
    // Closing also hides the menu's wait notice.
    void done(int result) override;

private:
    void showInventory();
    InventoryResult m_inventory;
};
