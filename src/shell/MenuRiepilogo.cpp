/*
 * Builds the inventory menu: a category field, a Visualizza button, a hidden wait notice, and
 * guide and exit icons. Pressing the left button on Visualizza shows the notice at once through an
 * event filter. The click that follows opens a modal TfrmRiepilogo filtered by the typed category,
 * and that window hides the notice when it closes. Showing the form empties and focuses the field.
 */
#include "shell/MenuRiepilogo.h"

#include "shared_dialogs/Guida.h"
#include "shared_dialogs/data/Pictures.h"
#include "warehouse/Riepilogo.h"

#include <QEvent>
#include <QMouseEvent>

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

namespace {

// Runs a handler when the left mouse button goes down on a widget, before its click.
class MouseDownFilter : public QObject
{
public:
    MouseDownFilter(QObject *parent, std::function<void()> onDown) : QObject(parent), m_onDown(std::move(onDown)) {}

protected:
    bool eventFilter(QObject *, QEvent *ev) override
    {
        // Only a left-button press runs the handler; other events and other buttons pass by
        // untouched.
        if (ev->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(ev)->button() == Qt::LeftButton)
            m_onDown();
        // Returning false lets the press go on to the button, so the button still produces its
        // click after the handler has run.
        return false;
    }

private:
    std::function<void()> m_onDown;
};

} // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent) : TMenuForm(QStringLiteral(" Velmora - Inventario Merce"), 760, 360, parent)
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    QWidget *pan = panel();
    QLabel *imgArea = MakeLabel(pan, "imgArea", 36, 36, 120, 120, QString());
    imgArea->setPixmap(AreaDrawing(AreaPicture::Inventario, 120));
    QLabel *heading = MakeLabel(pan, "lblIntestazione", 190, 36, 540, 36, QStringLiteral("Inventario merce:"));
    heading->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    heading->setStyleSheet(QStringLiteral("color: #1B3F8B;"));
    QLabel *line = MakeLabel(pan, "lblIstruzioni", 190, 76, 540, 26,
                             QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."));
    line->setFont(QFont(QStringLiteral("Arial"), 11));
    txtTipologia = MakeEdit(pan, "txtTipologia", 190, 110, 380, 46);
    txtTipologia->setFont(QFont(QStringLiteral("Verdana"), 22, QFont::Bold));
    btnVisualizza = MakeButton(pan, "btnVisualizza", 584, 110, 140, 46, QStringLiteral("Visualizza"));
    btnVisualizza->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    QLabel *note = MakeLabel(pan, "lblNota", 190, 166, 540, 44,
                             QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere il pulsante "
                                            "Visualizza senza indicare alcuna tipologia."));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setFont(QFont(QStringLiteral("Arial"), 10));
    lblAttendere = MakeLabel(pan, "lblAttendere", 190, 220, 540, 24, QStringLiteral("Caricamento inventario in corso. Attendere..."));
    lblAttendere->setFont(QFont(QStringLiteral("Arial"), 12));
    lblAttendere->setStyleSheet(QStringLiteral("color: #008B8B;"));
    lblAttendere->hide();
    // The icons are placed from the 760 x 360 size, 124 and 68 pixels in from the right and 70 up
    // from the bottom, which gives x 636 and 692 at y 290.
    imgGuida = MakePictureButton(pan, "imgGuida", 760 - 124, 360 - 70, 44, 44, QStringLiteral("Guida all'utilizzo del software"),
                                 [this] { imgGuidaClick(); });
    imgGuida->setPixmap(IconDrawing(IconPicture::Guida, 44));
    imgEsci = MakePictureButton(pan, "imgEsci", 760 - 68, 360 - 70, 44, 44, QStringLiteral("Torna al menu principale"),
                                [this] { FormClose(); });
    imgEsci->setPixmap(IconDrawing(IconPicture::Esci, 44));

    // The filter is parented to the button, so it is deleted with it. The mouse press arrives
    // before clicked, so the notice is painted before the click's work starts.
    btnVisualizza->installEventFilter(new MouseDownFilter(btnVisualizza, [this] { btnVisualizzaMouseDown(); }));
    connect(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
}

void TfrmMenuRiepilogo::FormShow()
{
    // Each showing clears the category left from the previous visit.
    txtTipologia->clear();
    txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::FormClose() { ShowClosingTarget(); }

void TfrmMenuRiepilogo::btnVisualizzaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint(); // seen at once, before the summary is built
}

// The inventory is handed the category typed in txtTipologia and hides lblAttendere as it closes.
void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // The summary is a local object, destroyed when this method returns.
    TfrmRiepilogo inventory(this);
    // The text is passed as typed, without trimming; the form's note tells the user to leave it
    // empty to get every article.
    inventory.setFilter(txtTipologia->text());
    // The summary runs this when it closes, so the wait notice shown on mouse down goes away.
    inventory.handClosingTo([this] { lblAttendere->hide(); });
    ShowModal(&inventory);
}

void TfrmMenuRiepilogo::imgGuidaClick() { ShowGuide(this, GuideInventario()); }
