/*
 * Builds the window shared by the two year menus and decides which window it closes onto. The
 * constructor lays out the panel from a YearMenuDesign, and FormShow puts the current year in the
 * box and forgets any earlier target. An "Apri" handler calls openEditorYear, which hands the
 * editor its year archive and closes onto it through closeOnto. FormClose then shows that window,
 * or the window shown on closing when none was named, in place of the menu.
 */
#include "shell/YearMenu.h"

#include "common/Dialogs.h"
#include "common/FormKit.h"
#include "common/data/Messages.h"
#include "common/data/Text.h"
#include "documents/DocumentEditor.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/Logo.h"
#include "shared_dialogs/data/Pictures.h"

#include <QKeyEvent>

TYearMenuForm::TYearMenuForm(const YearMenuDesign &d, QWidget *parent) : TMenuForm(d.caption, 760, d.panelHeight, parent)
{
    QWidget *pan = panel();
    const QColor deepBlue(0x1B, 0x3F, 0x8B);
    imgArea = MakeLabel(pan, "imgArea", 36, 36, 120, 120, QString());
    QLabel *heading = MakeLabel(pan, "lblIntestazione", 190, 36, 540, 36, d.heading);
    heading->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    heading->setStyleSheet(QStringLiteral("color: #1B3F8B;"));
    QLabel *info = MakeLabel(pan, "lblInformazioni", 190, 76, 530, 56, d.information);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setFont(QFont(QStringLiteral("Arial"), 11));
    QLabel *lblAnno = MakeLabel(pan, "lblAnnoCaption", 190, 150, 70, 40, QStringLiteral("Anno:"));
    lblAnno->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    yearBox = MakeEdit(pan, d.yearBoxName, 260, 150, 130, 40, 4);
    yearBox->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    yearBox->setAlignment(Qt::AlignCenter);
    openButton = MakeButton(pan, d.openButtonName, 410, 150, 120, 40, QStringLiteral("Apri"));
    openButton->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));

    // The bottom row is placed from the panel height, so it sits at the foot of either design's
    // panel.
    const int bottom = d.panelHeight;
    // The picture and the link beside it both open the logo dialog.
    imgEmail = MakePictureButton(pan, "imgEmail", 190, bottom - 64, 30, 30, QString(), [this] { lnkWebClick(); });
    imgEmail->setPixmap(IconDrawing(IconPicture::Immagine, 30));
    lnkWeb = MakeLink(pan, "lnkWeb", 228, bottom - 62, 240, 26, QStringLiteral("Imposta logo Ditta"), [this] { lnkWebClick(); });
    QFont link(QStringLiteral("Tahoma"), 13);
    link.setUnderline(true);
    lnkWeb->setFont(link);
    // Both pictures are 44 wide and placed from the 760 width: the guide starts at 636 and the
    // exit at 692, ending 24 from the right edge.
    imgGuida = MakePictureButton(pan, "imgGuida", 760 - 124, bottom - 70, 44, 44, QStringLiteral("Guida all'utilizzo del software"),
                                 [this] { imgGuidaClick(); });
    imgGuida->setPixmap(IconDrawing(IconPicture::Guida, 44));
    imgEsci = MakePictureButton(pan, "imgEsci", 760 - 68, bottom - 70, 44, 44, QStringLiteral("Torna al menu principale"),
                                [this] { FormClose(); });
    imgEsci->setPixmap(IconDrawing(IconPicture::Esci, 44));

    // Enter moves to "Apri" without pressing it.
    WireEnterKeyChain({{yearBox, openButton, KeyFilter::Digits}}, Qt::OtherFocusReason);
}

void TYearMenuForm::FormShow()
{
    yearBox->setText(CurrentYearText());
    // Cleared at each showing, so the exit picture after an earlier "Apri" goes back to the usual
    // window instead of to that editor.
    m_next = nullptr;
    yearBox->setFocus();
}

std::optional<QString> TYearMenuForm::takeYear()
{
    const std::optional<QString> year = AcceptedYear(yearBox->text());
    if (!year) {
        NoticeDialog(NoticeKind::Warning, YearDigitsWarning);
        yearBox->setFocus();
    }
    return year;
}

void TYearMenuForm::openEditorYear(TDocumentEditor *editor, const QString &captionPrefix, bool writeYear)
{
    const std::optional<QString> year = takeYear();
    // On a rejected year the warning has been shown and the menu stays open, with the editor
    // untouched.
    if (!year)
        return;
    // The archive path comes from the year and the editor's kind; without writeYear the editor is
    // handed an empty year text.
    editor->takeYearArchive(YearArchivePath(*year, editor->kind()), writeYear ? *year : QString());
    editor->setWindowTitle(captionPrefix + *year);
    closeOnto(editor);
}

void TYearMenuForm::closeOnto(QWidget *next)
{
    m_next = next;
    FormClose();
}

// m_next is a QPointer: an editor destroyed in the meantime reads as null, and the window shown on
// closing is used instead.
void TYearMenuForm::FormClose() { ShowInstead(m_next ? m_next.data() : shownOnClosing(), this); }

void TYearMenuForm::lnkWebClick()
{
    ShowLogoDialog(this);
}

void TYearMenuForm::imgGuidaClick()
{
    // m_guide is left to the derived menu; while it is unset, the guide picture does nothing.
    if (m_guide)
        ShowGuide(this, m_guide());
}
