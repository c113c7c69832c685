#pragma once
// The notice a card operation's outcome shows on a card or an editor.
#include "common/Dialogs.h"
#include "common/data/CardArchive.h"

// EmptyArchiveNotice, RecordUpdatedNotice, RecordAddedNotice and DuplicateReadyNotice as
// information, DuplicateRefusedWarning as a warning, ArchiveAccessError in the window's kind;
// nothing for a record loaded or nowhere to move. Returns CardDone(outcome).
bool ShowCardOutcome(CardOutcome outcome, NoticeKind accessErrorKind = NoticeKind::Error);
