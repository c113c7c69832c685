#include "warehouse/Giacenza.h"

#include "common/Dialogs.h"
#include "common/FieldTable.h"
#include "common/FormKit.h"
#include "common/data/Numbers.h"
#include "common/data/Text.h"

#include <QKeyEvent>

namespace {
// A box already holding more than StockBoxLength characters (not blank) is emptied by the next
// key press other than Enter, Tab, the Ctrl shortcuts and the editing keys, whether the digit filter lets the key in or
// not. Installed after the Enter chain, so it sees each key first.
class StockBoxBound : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *box = static_cast<TEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(e);
        // Tab and Shift+Tab move on and the Ctrl shortcuts edit: neither empties the box.
        if ((key->modifiers() & Qt::ControlModifier) && !(key->modifiers() & Qt::AltModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Left:
        case Qt::Key_Right: case Qt::Key_Tab: case Qt::Key_Backtab:
            return false;
        default:
            if (!Trim(box->text()).isEmpty() && box->text().size() > StockBoxLength)
                box->clear();
            return false;
        }
    }
};
} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *owner) : TDialogForm(owner, QStringLiteral(" Aggiornamento giacenza"), 360, 210)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    lblGiacenza = MakeLabel(this, "lblGiacenza", 16, 18, 180, 22, QStringLiteral("Giacenza attuale:"));
    txtGiacenza = MakeEdit(this, "txtGiacenza", 200, 16, 140, 24);
    lblAggiunta = MakeLabel(this, "lblAggiunta", 16, 52, 180, 22, StockAddCaption);
    txtAggiunta = MakeEdit(this, "txtAggiunta", 200, 50, 140, 24);
    btnTotale = MakeButton(this, "btnTotale", 16, 90, 170, 28, QStringLiteral("Calcola totale"));
    txtTotale = MakeEdit(this, "txtTotale", 200, 92, 140, 24);
    txtTotale->setReadOnly(true);
    btnAggiorna = MakeButton(this, "btnAggiorna", 16, 150, 170, 30, QStringLiteral("Applica e chiudi"));
    btnChiudi = MakeButton(this, "btnChiudi", 200, 150, 140, 30, QStringLiteral("Annulla"));
    for (QPushButton *b : {btnTotale, btnAggiorna, btnChiudi})
        b->setAutoDefault(false);
    for (TEdit *box : {txtGiacenza, txtAggiunta, txtTotale})
        box->setText(ZeroIntegerText);

    WireEnterKeyChain({{txtGiacenza, txtAggiunta, KeyFilter::Digits}, {txtAggiunta, btnTotale, KeyFilter::Digits}});
    auto *bound = new StockBoxBound(this);
    for (TEdit *box : {txtGiacenza, txtAggiunta}) {
        box->installEventFilter(bound);
        SetNumberLeavingRule(box, NormalizeIntegerText, ReadsAsNumberOrBlank, StockBoxLength); // the card's stock field
    }

    connect(btnTotale, &QPushButton::clicked, this, [this] { btnTotaleClick(); });
    connect(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

bool TfrmGiacenza::btnTotaleClick()
{
    const StockTotalBoxes total = ComputeStockTotal(txtGiacenza->text(), txtAggiunta->text(), m_change);
    if (!total.done()) {
        NoticeDialog(NoticeKind::Warning, total.warning);
        (total.focus == StockBox::Giacenza ? txtGiacenza : txtAggiunta)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const std::pair<TEdit *, QString> boxes[] = {{txtGiacenza, total.giacenza}, {txtAggiunta, total.aggiunta},
                                                 {txtTotale, total.totale}};
    for (const auto &[box, text] : boxes)
        if (box->text() != text)
            SetControlText(box, text);
    return true;
}

void TfrmGiacenza::setStock(StockChange change, const QString &stock)
{
    m_change = change;
    lblAggiunta->setText(change == StockChange::Add ? StockAddCaption : StockSubtractCaption);
    SetControlText(txtGiacenza, Trim(stock));
    SetControlText(txtTotale, Trim(stock));
    txtAggiunta->setText(ZeroIntegerText);
}

void TfrmGiacenza::btnAggiornaClick()
{
    // A total that cannot be computed is told and leaves the card's stock as it is: the dialog
    // stays, so that the boxes can be corrected.
    if (!btnTotaleClick())
        return;
    if (m_onTotal)
        m_onTotal(Trim(txtTotale->text()));
    closeForm();
}

void TfrmGiacenza::btnChiudiClick() { closeForm(); }
