#include "warehouse/Riepilogo.h"

#include "common/Dialogs.h"
#include "common/Messages.h"
#include "shell/Guida.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Pictures.h"
#include "warehouse/ProductWindows.h"

namespace {

constexpr int Width = 1016, Height = 713;

QLabel *Text(QWidget *parent, const char *name, QRect place, const QString &text, const QFont &font, const QString &style = QString())
{
    QLabel *l = MakeLabel(parent, name, place.x(), place.y(), place.width(), place.height(), text);
    l->setFont(font);
    l->setStyleSheet(style);
    return l;
}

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
    : TListWindow(owner, QStringLiteral(" Velmora - Inventario Merce"), InventoryList()), m_inventory(DesignInventory())
{
    setObjectName(QStringLiteral("frmRiepilogo"));
    setFixedSize(Width, Height);
    const QFont heading(QStringLiteral("Verdana"), 12, QFont::Bold);
    const QString blue = QStringLiteral("color: #1B3F8B;");

    // The list window's results page, moved to make room for the category above and the total below.
    panContainer->setGeometry(0, 0, Width, Height);
    lblTipologia = Text(panContainer, "lblTipologia", {30, 14, 220, 28}, QStringLiteral("Tipologia selezionata:"), heading);
    titTipologia = Text(panContainer, "titTipologia", {250, 14, 736, 28}, m_inventory.title, heading, blue);
    lblRigo01->setGeometry(30, 50, 956, 20);
    lblRigo02->setGeometry(30, 72, 956, 20);
    txtTrova->setGeometry(30, 100, 840, 30);
    btnTrova->setGeometry(886, 100, 100, 30);
    lstRecords->setGeometry(30, 142, 956, 400);
    // An inventory line opens nothing: a double-click neither picks nor closes.
    lblRigo03->hide();
    lstRecords->viewport()->removeEventFilter(this);

    infTotale = Text(panContainer, "infTotale", {30, 556, 160, 30}, QStringLiteral("Valore totale:"), heading);
    lblTotale = Text(panContainer, "lblTotale", {190, 556, 400, 30}, m_inventory.totalText,
                     QFont(QStringLiteral("Verdana"), 14, QFont::Bold), blue);
    panInfo = Text(panContainer, "panInfo", {30, 596, 760, 24}, m_inventory.countText, QFont(QStringLiteral("Verdana"), 10),
                   QStringLiteral("color: #008B8B;"));
    imgGuida = MakePictureButton(panContainer, "imgGuida", 30, 640, 44, 44, QStringLiteral("Guida all'utilizzo del software"),
                                 [this] { imgGuidaClick(); });
    imgGuida->setPixmap(IconDrawing(IconPicture::Guida, 44));
    btnStampa->setText(QStringLiteral("Stampa inventario"));
    btnStampa->setGeometry(700, 648, 160, 34);
    btnEsci = btnChiudi;
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setText(QStringLiteral("Esci"));
    btnEsci->setGeometry(876, 648, 110, 34);
}

QString TfrmRiepilogo::archivePath() const { return ProductArchivePath(); }

QString TfrmRiepilogo::filter() const { return frmMenuRiepilogo ? frmMenuRiepilogo->txtTipologia->text() : QString(); }

void TfrmRiepilogo::FormShow()
{
    TListWindow::FormShow();
    m_inventory = ReadInventory(archivePath(), filter());
    setEntries(m_inventory.entries);
    titTipologia->setText(m_inventory.title);
    lblTotale->setText(m_inventory.totalText);
    panInfo->setText(m_inventory.countText);
    if (!m_inventory.complete)
        PlainMessage(ArchiveAccessError);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepilogo::tellEmptyList() { NoticeDialog(NoticeKind::Information, ListEmptyNotice); }

void TfrmRiepilogo::imgGuidaClick() { ShowGuide(this, GuideInventario()); }

void TfrmRiepilogo::done(int result)
{
    if (frmMenuRiepilogo)
        frmMenuRiepilogo->lblAttendere->hide();
    TListWindow::done(result);
}
