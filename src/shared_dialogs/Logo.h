#pragma once
// The dialog that chooses the company logo printed on quotes and pro-forma invoices.
#include "common/Forms.h"
#include "shared_dialogs/data/LogoFile.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

inline const QString LogoDialogTitle = QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
inline const QString LogoDialogFilter = QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");

class TfrmLogo : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner);
    void FormShow() override;
    void btnSfogliaClick();
    void imgEuroClick();
    void btnCancLogoClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    // The picture imgLogo holds, at its own size.
    const QImage &picture() const { return m_picture; }

    QLabel *imgTitolo = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *imgTemp = nullptr;   // hidden: the default logo
    QLabel *imgBianco = nullptr; // hidden: the blank logo
    QLabel *imgEuro = nullptr;
    QLabel *btnCancLogo = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnSfoglia = nullptr;
    QPushButton *btnApplica = nullptr;

private:
    void setPicture(const QImage &picture);
    QImage m_picture;
};

// Every caller of the logo dialog: a fresh dialog owned by the caller, shown modally and destroyed.
void ShowLogoDialog(QWidget *owner);
