/*
 * Builds the invoice year menu on TYearMenuForm, which supplies the year box, the open button and
 * the area picture. This form adds a second block below that opens the revenue chart. The open
 * button passes the typed year to the invoice editor, and the chart button leaves the menu for
 * frmStatistiche.
 */
#include "shell/MenuFatture.h"

#include "invoice_editor/Fatture.h"
#include "invoice_services/Statistiche.h"
#include "shared_dialogs/data/Pictures.h"

// Created and deleted by the start-up together with the rest of the window set; it is null until
// then.
TfrmMenuFatture *frmMenuFatture = nullptr;

TfrmMenuFatture::TfrmMenuFatture(QWidget *parent)
    : TYearMenuForm({QStringLiteral(" Velmora - Emissione fatture proforma"), QStringLiteral("Emissione fatture proforma:"),
                     QStringLiteral("In questo ambiente è possibile emettere fatture proforma per i propri clienti e visualizzare "
                                    "grafici statistici degli incassi mensili."),
                     "txtAnnoFatture", "btnApriFatture", 420},
                    parent)
{
    setObjectName(QStringLiteral("frmMenuFatture"));
    // The base class builds the year box and the open button under the names passed above; these
    // two fields only alias them.
    txtAnnoFatture = yearBox;
    btnApriFatture = openButton;
    imgArea->setPixmap(AreaDrawing(AreaPicture::Proforma, 120));

    // The chart block is laid out at fixed coordinates in the panel, below the base layout's
    // heading, at y 220 for the heading and y 264 for its row.
    QLabel *chartHeading = MakeLabel(panel(), "lblGrafici", 190, 220, 540, 36, QStringLiteral("Grafici statistici fatturato:"));
    chartHeading->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    chartHeading->setStyleSheet(QStringLiteral("color: #1B3F8B;"));
    QLabel *chartIcon = MakeLabel(panel(), "imgGrafici", 190, 264, 40, 40, QString());
    chartIcon->setPixmap(IconDrawing(IconPicture::Chart, 40));
    QLabel *chartText = MakeLabel(panel(), "lblGraficiInfo", 240, 264, 160, 40, QStringLiteral("Incassi mensili"));
    chartText->setFont(QFont(QStringLiteral("Arial"), 11));
    btnApriRiepStats = MakeButton(panel(), "btnApriRiepStats", 410, 264, 120, 40, QStringLiteral("Apri"));
    // The chart button takes the open button's font, so the two buttons match.
    btnApriRiepStats->setFont(openButton->font());

    m_guide = GuideFatture;
    connect(btnApriFatture, &QPushButton::clicked, this, [this] { btnApriFattureClick(); });
    connect(btnApriRiepStats, &QPushButton::clicked, this, [this] { btnApriRiepStatsClick(); });
}

// The invoice editor is handed the year as well as the archive.
void TfrmMenuFatture::btnApriFattureClick()
{
    // This passes true as the last argument, where the quote menu passes false. The title prefix
    // ends with a blank.
    openEditorYear(frmFatture, QStringLiteral(" Velmora - Emissione fatture proforma anno "), true);
}

// The chart asks for its own year.
void TfrmMenuFatture::btnApriRiepStatsClick() { closeOnto(frmStatistiche); }
