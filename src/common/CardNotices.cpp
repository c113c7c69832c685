#include "common/CardNotices.h"

#include "common/data/Messages.h"

bool ShowCardOutcome(CardOutcome outcome, NoticeKind accessErrorKind)
{
    switch (outcome) {
    case CardOutcome::Loaded:
    case CardOutcome::Unmoved:
        break;
    case CardOutcome::EmptyArchive:
        NoticeDialog(NoticeKind::Information, EmptyArchiveNotice);
        break;
    case CardOutcome::Updated:
        NoticeDialog(NoticeKind::Information, RecordUpdatedNotice);
        break;
    case CardOutcome::Added:
        NoticeDialog(NoticeKind::Information, RecordAddedNotice);
        break;
    case CardOutcome::DuplicateRefused:
        NoticeDialog(NoticeKind::Warning, DuplicateRefusedWarning);
        break;
    case CardOutcome::DuplicateReady:
        NoticeDialog(NoticeKind::Information, DuplicateReadyNotice);
        break;
    case CardOutcome::AccessFailed:
        NoticeDialog(accessErrorKind, ArchiveAccessError);
        break;
    case CardOutcome::ArchiveDamaged:
        NoticeDialog(accessErrorKind, ArchiveFailureText(true));
        break;
    case CardOutcome::NotStorable:
        break;
    }
    return CardDone(outcome);
}
