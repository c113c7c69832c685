/*
 * Builds the main menu on a fixed 900 x 620 panel and sends each click on to another window. The
 * six areas are laid out from one table: each gets a large drawing and a caption plate, both
 * clickable and sharing one handler that calls ShowInstead with that area's long-lived window and
 * the menu. The corner icons open the about and splash windows modally, the guide and the web
 * page. The exit icon ends the program, and closing the menu from its title bar takes the same
 * exit path.
 */
#include "shell/Avvio.h"

#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shared_dialogs/Guida.h"
#include "shell/Info.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shared_dialogs/OpenURL.h"
#include "shared_dialogs/data/Pictures.h"
#include "shell/Splash.h"
#include "warehouse/Magazzino.h"

#include <QPainter>
#include <memory>

TfrmAvvio *frmAvvio = nullptr;

namespace {

constexpr int kPanelWidth = 900;
constexpr int kPanelHeight = 620;
constexpr int kDrawing = 150;
constexpr int kCaptionWidth = 210;
constexpr int kCaptionHeight = 40;

// The web strip: globe and address on a light band.
QPixmap WebStrip(int w, int h)
{
    QPixmap pix(w, h);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEE, 0xF4, 0xFD));
    // The corner radius is half the height, so the ends are fully rounded into a pill; for h = 32
    // the radius is 16.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h / 2.0, h / 2.0);
    p.drawPixmap(6, 3, IconDrawing(IconPicture::Web, h - 6));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(h * 45 / 100);
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(QColor(0x00, 0x00, 0x8B));
    p.drawText(QRect(h + 4, 0, w - h - 14, h), Qt::AlignCenter,
               QStringLiteral("Visita il sito di Velmora: ") + QString(MakerWebPage).remove(QStringLiteral("https://")));
    return pix;
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : TMenuForm(QStringLiteral(" Velmora"), kPanelWidth, kPanelHeight, parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    QWidget *pan = panel();

    imgTitolo = MakeLabel(pan, "imgTitolo", 150, 14, 600, 58, QString());
    imgTitolo->setPixmap(TitlePicture(QStringLiteral("Velmora"), 600, 58, 34, true, QColor(0x1B, 0x3F, 0x8B)));
    imgSottotitolo = MakeLabel(pan, "imgSottotitolo", 150, 72, 600, 30, QString());
    imgSottotitolo->setPixmap(TitlePicture(QStringLiteral("Clienti, fornitori, magazzino, preventivi e fatture proforma"), 600, 30, 13,
                                           false, QColor(0x4A, 0x5F, 0x82)));

    // One row per area: where to store its two labels, their object names, the drawing, the
    // caption text and the member function that both labels call.
    struct Area
    {
        QLabel **picture;
        QLabel **caption;
        const char *pictureName;
        const char *captionName;
        AreaPicture drawing;
        QString text;
        void (TfrmAvvio::*click)();
    };
    const Area areas[6] = {
        {&imgClienti, &btnClienti, "imgClienti", "btnClienti", AreaPicture::Clienti, QStringLiteral("Clienti"), &TfrmAvvio::imgClientiClick},
        {&imgFornitori, &btnFornitori, "imgFornitori", "btnFornitori", AreaPicture::Fornitori, QStringLiteral("Fornitori"),
         &TfrmAvvio::imgFornitoriClick},
        {&imgMagazzino, &btnMagazzino, "imgMagazzino", "btnMagazzino", AreaPicture::Magazzino, QStringLiteral("Magazzino"),
         &TfrmAvvio::imgMagazzinoClick},
        {&imgInventario, &btnInventario, "imgInventario", "btnInventario", AreaPicture::Inventario, QStringLiteral("Inventario"),
         &TfrmAvvio::imgInventarioClick},
        {&imgPreventivi, &btnPreventivi, "imgPreventivi", "btnPreventivi", AreaPicture::Preventivi, QStringLiteral("Preventivi"),
         &TfrmAvvio::imgPreventiviClick},
        {&imgProforma, &btnProforma, "imgProforma", "btnProforma", AreaPicture::Proforma, QStringLiteral("Fatture proforma"),
         &TfrmAvvio::imgProformaClick},
    };
    for (int i = 0; i < 6; ++i) {
        const Area &a = areas[i];
        // Three columns 285 pixels apart, centred at 165, 450 and 735 so they sit symmetrically in
        // the 900-pixel panel, and two rows at 120 and 336. For example, i = 4 (Preventivi) gives
        // centre 450 and top 336, so the drawing starts at x 375 and its caption plate at x 345, y
        // 492.
        const int centre = 165 + (i % 3) * 285;
        const int top = 120 + (i / 3) * 216;
        // The member-function pointer is copied into the lambda, so the handler stays valid after
        // the local table is gone; the drawing and the caption share it.
        auto click = [this, f = a.click] { (this->*f)(); };
        *a.picture = MakePictureButton(pan, a.pictureName, centre - kDrawing / 2, top, kDrawing, kDrawing, a.text, click);
        (*a.picture)->setPixmap(AreaDrawing(a.drawing, kDrawing));
        *a.caption = MakePictureButton(pan, a.captionName, centre - kCaptionWidth / 2, top + kDrawing + 6, kCaptionWidth, kCaptionHeight,
                                       a.text, click);
        (*a.caption)->setPixmap(CaptionPlate(a.text, kCaptionWidth, kCaptionHeight));
    }

    // The four 44-pixel corner icons sit 18 pixels in from the panel edges: info top left, guide
    // top right, splash bottom left and exit bottom right.
    imgInfo = MakePictureButton(pan, "imgInfo", 18, 18, 44, 44, QStringLiteral("Informazioni su Velmora"), [this] { imgInfoClick(); });
    imgInfo->setPixmap(IconDrawing(IconPicture::Info, 44));
    imgGuida = MakePictureButton(pan, "imgGuida", kPanelWidth - 62, 18, 44, 44, QStringLiteral("Guida all'utilizzo del software"),
                                 [this] { imgGuidaClick(); });
    imgGuida->setPixmap(IconDrawing(IconPicture::Guida, 44));
    imgSplash = MakePictureButton(pan, "imgSplash", 18, kPanelHeight - 62, 44, 44, QStringLiteral("Velmora"), [this] { imgSplashClick(); });
    imgSplash->setPixmap(IconDrawing(IconPicture::Splash, 44));
    imgEsci = MakePictureButton(pan, "imgEsci", kPanelWidth - 62, kPanelHeight - 62, 44, 44, QStringLiteral("Esci dal programma"),
                                [this] { imgEsciClick(); });
    imgEsci->setPixmap(IconDrawing(IconPicture::Esci, 44));
    imgSito = MakePictureButton(pan, "imgSito", 230, kPanelHeight - 56, 440, 32, QStringLiteral("Apri il sito web di Velmora"),
                                [this] { imgSitoClick(); });
    imgSito->setPixmap(WebStrip(440, 32));
}

void TfrmAvvio::imgClientiClick() { ShowInstead(frmClienti, this); }
void TfrmAvvio::imgFornitoriClick() { ShowInstead(frmFornitori, this); }
void TfrmAvvio::imgMagazzinoClick() { ShowInstead(frmMagazzino, this); }
void TfrmAvvio::imgInventarioClick() { ShowInstead(frmMenuRiepilogo, this); }
void TfrmAvvio::imgPreventiviClick() { ShowInstead(frmMenuPreventivi, this); }
void TfrmAvvio::imgProformaClick() { ShowInstead(frmMenuFatture, this); }

void TfrmAvvio::imgInfoClick()
{
    // The dialog lives only for the modal run: the unique_ptr deletes it when ShowModal returns,
    // and Qt removes it from this window's children as it is destroyed.
    auto dlg = std::make_unique<TfrmInfo>(this);
    ShowModal(dlg.get());
}

void TfrmAvvio::imgSplashClick()
{
    auto dlg = std::make_unique<TfrmSplash>(this);
    ShowModal(dlg.get());
}

void TfrmAvvio::imgGuidaClick() { ShowGuide(this, GuideAvvio()); }

void TfrmAvvio::imgSitoClick() { TMisc::Open(MakerWebPage); }

void TfrmAvvio::imgEsciClick()
{
    hide();
    TerminateApplication();
}

// Closing the main menu from the title bar ends the program like its exit picture.
void TfrmAvvio::FormClose() { imgEsciClick(); }
