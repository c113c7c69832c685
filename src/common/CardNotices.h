#pragma once
// The notice a card operation's outcome shows on a card or an editor.
#include "common/Dialogs.h"
#include "common/data/CardArchive.h"

// EmptyArchiveNotice, RecordUpdatedNotice, RecordAddedNotice and DuplicateReadyNotice as
// information, DuplicateRefusedWarning as a warning, ArchiveAccessError in the window's kind
// followed by the failure's cause when it is known (ArchiveFailureText); nothing for a record
// loaded or nowhere to move. Returns CardDone(outcome).
bool ShowCardOutcome(CardOutcome outcome, NoticeKind accessErrorKind = NoticeKind::Error, const QString &cause = QString());
// The outcome of an operation of site, told with the cause its file work failed with
// (CardSite::archiveFailure), read once the operation has run.
bool ShowCardOutcome(CardOutcome outcome, const CardSite &site, NoticeKind accessErrorKind);
