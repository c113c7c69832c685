/*
 * Turns the outcome of a card operation into the notice it calls for, then passes the outcome's
 * true or false on through CardDone. The second overload reads the failure cause from the site
 * after its operation has run.
 */
#include "common/CardNotices.h"

#include "common/data/Messages.h"

bool ShowCardOutcome(CardOutcome outcome, NoticeKind accessErrorKind, const QString &cause)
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
        // A plain access failure and a damaged archive share the dialog kind; only the flag given
        // to ArchiveFailureText tells them apart.
        NoticeDialog(accessErrorKind, ArchiveFailureText(false, cause));
        break;
    case CardOutcome::ArchiveDamaged:
        NoticeDialog(accessErrorKind, ArchiveFailureText(true, cause));
        break;
    // The window has already told the user why its texts cannot be stored, so nothing more shows.
    case CardOutcome::NotStorable:
        break;
    }
    return CardDone(outcome);
}

bool ShowCardOutcome(CardOutcome outcome, const CardSite &site, NoticeKind accessErrorKind)
{
    return ShowCardOutcome(outcome, accessErrorKind, site.archiveFailure());
}
