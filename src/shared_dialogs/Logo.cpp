/*
 * Runs the logo dialog. Every change of picture goes through setPicture: the logo loaded when the
 * dialog is shown, a file picked with the browse button, or the default or blank image kept in the
 * two hidden labels. setPicture keeps the image at its own size in m_picture and shows a copy
 * scaled to the 297 by 184 area. Apply saves that unscaled image to the logo path and closes the
 * form only when the save succeeds, while Cancel just closes. ShowLogoDialog holds each dialog in
 * a unique_ptr, so the dialog is destroyed once ShowModal returns.
 */
#include "shared_dialogs/Logo.h"

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/data/ProgramFolder.h"
#include "shared_dialogs/data/Pictures.h"

#include <QPainter>
#include <memory>

namespace {
// The logo area in pixels, centred on x = 200, half the 400-wide dialog: the label starts at 200 -
// 148 = 52, and the frame, 6 pixels larger all round, starts at 46 with width 309.
constexpr int kLogoWidth = 297;
constexpr int kLogoHeight = 184;
}

TfrmLogo::TfrmLogo(QWidget *owner) : TDialogForm(owner, QStringLiteral(" Impostazione logo"), 400, 350)
{
    setObjectName(QStringLiteral("frmLogo"));
    imgTitolo = MakeLabel(this, "imgTitolo", 20, 12, 360, 44, QString());
    imgTitolo->setPixmap(TitlePicture(QStringLiteral("Scegli il logo da stampare su preventivi e fatture"), 360, 44, 11, true,
                                      QColor(0x1B, 0x3F, 0x8B)));
    QFrame *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("shpLogo"));
    frame->setGeometry(200 - kLogoWidth / 2 - 6, 62, kLogoWidth + 12, kLogoHeight + 12);
    frame->setStyleSheet(QStringLiteral("#shpLogo { background-color: white; border: 1px solid #B8CCEB; border-radius: 6px; }"));
    imgLogo = MakeLabel(this, "imgLogo", 200 - kLogoWidth / 2, 68, kLogoWidth, kLogoHeight, QString());
    imgLogo->setAlignment(Qt::AlignCenter);
    imgTemp = MakeHiddenLabel(this, "imgTemp");
    imgTemp->setPixmap(QPixmap::fromImage(DefaultLogoImage()));
    imgBianco = MakeHiddenLabel(this, "imgBianco");
    imgBianco->setPixmap(QPixmap::fromImage(BlankLogoImage()));
    // Both corner buttons are placed from the frame: its bottom is 62 + 196 = 258, so they sit at
    // y = 228, imgEuro at x = 50 and btnCancLogo at 46 + 309 - 30 = 325.
    imgEuro = MakePictureButton(this, "imgEuro", frame->x() + 4, frame->y() + frame->height() - 30, 26, 26,
                                QStringLiteral("Ripristina il logo predefinito"), [this] { imgEuroClick(); });
    imgEuro->setPixmap(IconDrawing(IconPicture::Euro, 26));
    btnCancLogo = MakePictureButton(this, "btnCancLogo", frame->x() + frame->width() - 30, frame->y() + frame->height() - 30, 26, 26,
                                    QStringLiteral("Nessun logo"), [this] { btnCancLogoClick(); });
    btnCancLogo->setPixmap(IconDrawing(IconPicture::Cancella, 26));
    btnAnnulla = MakeButton(this, "btnAnnulla", 20, 296, 110, 36, QStringLiteral("Annulla"));
    btnSfoglia = MakeButton(this, "btnSfoglia", 140, 296, 110, 36, QStringLiteral("Sfoglia..."));
    btnApplica = MakeButton(this, "btnApplica", 260, 296, 120, 36, QStringLiteral("Applica e chiudi"));
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnSfoglia, &QPushButton::clicked, this, [this] { btnSfogliaClick(); });
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
}

void TfrmLogo::setPicture(const QImage &picture)
{
    m_picture = picture;
    // Shown scaled to fit the logo area; the picture itself keeps its size.
    QPixmap shown = QPixmap::fromImage(picture);
    // A picture larger on either side is shrunk, one smaller on both sides is enlarged, and one
    // that matches one side while smaller on the other is shown as is: 600 by 400 becomes 276 by
    // 184, and 100 by 50 becomes 297 by 148.
    if (shown.width() > kLogoWidth || shown.height() > kLogoHeight || (shown.width() < kLogoWidth && shown.height() < kLogoHeight))
        shown = shown.scaled(kLogoWidth, kLogoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgLogo->setPixmap(shown);
}

void TfrmLogo::FormShow()
{
    // A null result puts up the default picture held by imgTemp.
    const QImage img = LoadLogoPicture(LogoPath());
    setPicture(img.isNull() ? imgTemp->pixmap().toImage() : img);
}

void TfrmLogo::btnSfogliaClick()
{
    const QString path = OpenFileDialog(LogoDialogTitle, LogoDialogFilter, PicturesStartFolder());
    if (path.isEmpty())
        return;
    // Only the not-regular outcome is refused here; any other failure arrives as a null image and
    // shows the default logo.
    PickedFileOpen opened = PickedFileOpen::Opened;
    const QImage img = LoadLogoPicture(path, &opened);
    if (opened == PickedFileOpen::NotRegular) {
        // A named pipe or a device is refused at once; the logo shown stays.
        NoticeDialog(NoticeKind::Warning, LogoNotRegularWarning);
        return;
    }
    setPicture(img.isNull() ? imgTemp->pixmap().toImage() : img);
}

void TfrmLogo::imgEuroClick() { setPicture(imgTemp->pixmap().toImage()); }

void TfrmLogo::btnCancLogoClick() { setPicture(imgBianco->pixmap().toImage()); }

void TfrmLogo::btnApplicaClick()
{
    QString why;
    // The image saved is m_picture at its own size, not the scaled pixmap on screen.
    if (!SaveLogoPicture(m_picture, LogoPath(), &why)) {
        // Told with its cause; the dialog stays open on the picture chosen, so that it can be
        // applied again once the cause is removed. The old file stays as it was.
        NoticeDialog(NoticeKind::Error, LogoSaveFailure(why));
        return;
    }
    closeForm();
}

void TfrmLogo::btnAnnullaClick() { closeForm(); }

void ShowLogoDialog(QWidget *owner)
{
    auto dlg = std::make_unique<TfrmLogo>(owner);
    ShowModal(dlg.get());
}
