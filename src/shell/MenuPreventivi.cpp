/*
 * Builds the quote year menu. TYearMenuForm supplies the layout, the year box and the open button,
 * and the open button hands the typed year to frmPreventivi through openEditorYear.
 */
#include "shell/MenuPreventivi.h"

#include "quote_editor/Preventivi.h"
#include "shared_dialogs/data/Pictures.h"

TfrmMenuPreventivi *frmMenuPreventivi = nullptr;

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent)
    : TYearMenuForm({QStringLiteral(" Velmora - Emissione preventivi"), QStringLiteral("Emissione preventivi:"),
                     QStringLiteral("In questo ambiente è possibile archiviare i preventivi emessi ai propri clienti."),
                     "txtAnnoPreventivi", "btnApriPreventivi", 330},
                    parent)
{
    setObjectName(QStringLiteral("frmMenuPreventivi"));
    txtAnnoPreventivi = yearBox;
    btnApriPreventivi = openButton;
    imgArea->setPixmap(AreaDrawing(AreaPicture::Preventivi, 120));
    m_guide = GuidePreventivi;
    connect(btnApriPreventivi, &QPushButton::clicked, this, [this] { btnApriPreventiviClick(); });
}

void TfrmMenuPreventivi::btnApriPreventiviClick()
{
    // Passes false as the last argument, where the invoice menu passes true.
    openEditorYear(frmPreventivi, QStringLiteral(" Velmora - Emissione preventivi anno "), false);
}
