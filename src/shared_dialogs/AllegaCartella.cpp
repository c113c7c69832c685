/*
 * Builds the attachments window as three rows of controls. Each row is wired through lambdas that
 * carry its 1-based slot number n. setAttachments and attachments move the slots in and out,
 * trimming each text. "Sfoglia..." hands AttachFile an overwrite question and a copy runner that
 * shows progress and honours cancel, and only a successful attach writes the returned name into
 * the slot. "Apri" refuses names that IsPlainAttachmentName rejects. "Applica e chiudi" passes the
 * slots to the function set by handBackTo, and closes only if one was set.
 */
#include "shared_dialogs/AllegaCartella.h"

#include "common/Dialogs.h"
#include "common/data/Text.h"
#include "shared_dialogs/OpenURL.h"
#include "shared_dialogs/data/Pictures.h"

namespace {
// Gives object names such as "txtFile02" for slot 2.
QByteArray SlotName(const char *stem, int n) { return QByteArray(stem) + "0" + QByteArray::number(n); }
} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : TDialogForm(owner, QStringLiteral(" Allega file"), 600, 404)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    QWidget *previous = nullptr;
    // Each widget handed to chain follows the previous one in tab order: row by row, then Applica,
    // then Annulla.
    auto chain = [this, &previous](QWidget *w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    const QFont captionFont(QStringLiteral("Verdana"), 9, QFont::Bold);
    for (int n = 1; n <= 3; ++n) {
        // k is the 0-based array index; n is the 1-based slot shown in captions and passed to the
        // handlers.
        const std::size_t k = std::size_t(n - 1);
        // Rows are 118 px apart, so their tops are 14, 132 and 250.
        const int top = 14 + (n - 1) * 118;
        MakeLabel(this, "", 18, top, 400, 18, QStringLiteral("Nome %1° file allegato:").arg(n))->setFont(captionFont);
        txtFile[k] = MakeEdit(this, SlotName("txtFile", n).constData(), 18, top + 20, 330, 24);
        txtFile[k]->setReadOnly(true); // only the window's own buttons change it
        btnSfoglia[k] = MakeButton(this, SlotName("btnSfoglia", n).constData(), 356, top + 18, 96, 28, QStringLiteral("Sfoglia..."));
        btnApri[k] = MakeButton(this, SlotName("btnApri", n).constData(), 458, top + 18, 80, 28, QStringLiteral("Apri"));
        // Starts disabled to match the empty edit; the textChanged connection below keeps it in
        // step afterwards.
        btnApri[k]->setEnabled(false);
        imgCancella[k] = MakePictureButton(this, SlotName("imgCancella", n).constData(), 548, top + 20, 24, 24, QString(),
                                           [this, n] { imgCancellaClick(n); });
        imgCancella[k]->setPixmap(IconDrawing(IconPicture::Cancella, 24));
        MakeLabel(this, "", 18, top + 52, 400, 18, QStringLiteral("Descrizione %1° file allegato:").arg(n))->setFont(captionFont);
        txtDesc[k] = MakeEdit(this, SlotName("txtDesc", n).constData(), 18, top + 72, 554, 24, 250);
        connect(btnSfoglia[k], &QPushButton::clicked, this, [this, n] { btnSfogliaClick(n); });
        connect(btnApri[k], &QPushButton::clicked, this, [this, n] { btnApriClick(n); });
        QPushButton *open = btnApri[k];
        // Because the edit is read-only, only setText from setAttachments, Sfoglia or the clear
        // picture fires this. "Apri" is enabled exactly while the name is not blank.
        connect(txtFile[k], &QLineEdit::textChanged, this, [open](const QString &t) { open->setEnabled(!Trim(t).isEmpty()); });
        for (QWidget *w : {static_cast<QWidget *>(txtFile[k]), static_cast<QWidget *>(btnSfoglia[k]),
                           static_cast<QWidget *>(btnApri[k]), static_cast<QWidget *>(txtDesc[k])})
            chain(w);
    }
    btnApplica = MakeButton(this, "btnApplica", 18, 362, 160, 30, QStringLiteral("Applica e chiudi"));
    btnAnnulla = MakeButton(this, "btnAnnulla", 472, 362, 100, 30, QStringLiteral("Annulla"));
    chain(btnApplica);
    chain(btnAnnulla);
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmAllegaCartella::setAttachments(const AttachmentSlots &given)
{
    for (std::size_t k = 0; k < given.size(); ++k) {
        // Trimmed on the way in, as attachments() trims on the way out, so a round trip leaves the
        // texts unchanged.
        txtFile[k]->setText(Trim(given[k].file));
        txtDesc[k]->setText(Trim(given[k].desc));
    }
}

AttachmentSlots TfrmAllegaCartella::attachments() const
{
    AttachmentSlots out;
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = {Trim(txtFile[k]->text()), Trim(txtDesc[k]->text())};
    return out;
}

void TfrmAllegaCartella::btnSfogliaClick(int n)
{
    const QString source = OpenFileDialog(QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*.*)|*.*"));
    if (source.isEmpty())
        return;
    // The copy runs beside the window, which keeps painting; a long one shows its progress and
    // can be stopped with "Annulla", leaving the slot and the folder as they were.
    const auto runCopy = [](const std::function<void(const CopyProgress &)> &copy) {
        RunWithProgress(AttachmentCopyProgressText, [&copy](TaskProgress &task) {
            // The callback receives bytes copied and total. It returns false once the user
            // cancels, which tells the copy to stop.
            copy([&task](qint64 copied, qint64 total) {
                task.report(copied, total);
                return !task.cancelled();
            });
        });
    };
    // The question lambda and runCopy are passed to AttachFile, which decides when to call them.
    const AttachOutcome outcome = AttachFile(source, [] { return QuestionDialog(AttachmentOverwriteQuestion); }, runCopy);
    // A cancelled attach shows nothing and leaves the slot as it was.
    if (outcome.cancelled)
        return;
    if (!outcome.attached) {
        // The slot keeps what it named: never a file that is not in the folder.
        NoticeDialog(NoticeKind::Warning, outcome.warning);
        return;
    }
    // The slot is set to outcome.name, not to the chosen source path.
    txtFile[std::size_t(n - 1)]->setText(outcome.name);
}

void TfrmAllegaCartella::btnApriClick(int n)
{
    const QString name = txtFile[std::size_t(n - 1)]->text();
    // A stored name that leads out of the attachments folder is never opened.
    if (!IsPlainAttachmentName(name)) {
        NoticeDialog(NoticeKind::Warning, AttachmentNameNotPlainWarning);
        return;
    }
    TMisc::Open(AttachmentOpenCommand(name));
}

// Empties only the file name; the description stays, and "Apri" becomes disabled through
// textChanged.
void TfrmAllegaCartella::imgCancellaClick(int n) { txtFile[std::size_t(n - 1)]->setText(QString()); }

void TfrmAllegaCartella::handBackTo(std::function<void(const AttachmentSlots &)> apply) { m_apply = std::move(apply); }

void TfrmAllegaCartella::btnApplicaClick()
{
    if (!m_apply)
        return; // nowhere to hand the slots: nothing is written and the window stays
    // The slots are read from the edits at the moment of the click.
    m_apply(attachments());
    closeForm();
}
