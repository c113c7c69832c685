#pragma once
// Main menu: opens each area, the about, splash and guide windows and the maker's web page,
// and ends the program.
#include "common/Controls.h"
#include "shared_dialogs/MenuForm.h"

class TfrmAvvio : public TMenuForm
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);
    void FormClose() override;

    void imgClientiClick();
    void imgFornitoriClick();
    void imgMagazzinoClick();
    void imgInventarioClick();
    void imgPreventiviClick();
    void imgProformaClick();
    void imgInfoClick();
    void imgSplashClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

    // Each area: a large picture and a caption picture with one click handler.
    QLabel *imgClienti = nullptr, *btnClienti = nullptr;
    QLabel *imgFornitori = nullptr, *btnFornitori = nullptr;
    QLabel *imgMagazzino = nullptr, *btnMagazzino = nullptr;
    QLabel *imgInventario = nullptr, *btnInventario = nullptr;
    QLabel *imgPreventivi = nullptr, *btnPreventivi = nullptr;
    QLabel *imgProforma = nullptr, *btnProforma = nullptr;
    QLabel *imgTitolo = nullptr;
    QLabel *imgSottotitolo = nullptr;
    QLabel *imgInfo = nullptr;
    QLabel *imgGuida = nullptr;
    QLabel *imgSplash = nullptr;
    QLabel *imgEsci = nullptr;
    QLabel *imgSito = nullptr;
};

extern TfrmAvvio *frmAvvio;
