#pragma once
// The attachments window: the three attachment slots of the card on screen. "Sfoglia..." copies
// a chosen file into the attachments folder and names it in its slot, "Apri" opens the slot's
// file, the small picture empties the slot's name; "Applica e chiudi" hands the six texts back
// to the card that opened the window, which stores them at its next save.
#include "common/Controls.h"
#include "common/Forms.h"
#include "shared_dialogs/data/Attachments.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

class TfrmAllegaCartella : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner);

    // The slots as the caller hands them (each text trimmed), and as the edits hold them now.
    void setAttachments(const AttachmentSlots &given);
    AttachmentSlots attachments() const;

    // Given by the opening card: where "Applica e chiudi" hands the slots. Without it, nothing is
    // handed and the window stays.
    void handBackTo(std::function<void(const AttachmentSlots &)> apply);

    // Slot n is 1, 2 or 3.
    void btnSfogliaClick(int n);
    void btnApriClick(int n);
    void imgCancellaClick(int n);
    void btnApplicaClick();
    void btnAnnullaClick() { closeForm(); }

    std::array<TEdit *, 3> txtFile{};
    std::array<TEdit *, 3> txtDesc{};
    std::array<QPushButton *, 3> btnSfoglia{};
    std::array<QPushButton *, 3> btnApri{};
    std::array<QLabel *, 3> imgCancella{};
    QPushButton *btnApplica = nullptr;
    QPushButton *btnAnnulla = nullptr;

private:
    std::function<void(const AttachmentSlots &)> m_apply;
};
