#pragma once
// The card operations every one-record-at-a-time window shares: first, last, next, previous,
// save, duplicate. A window describes itself as a CardSite; the operations do the file work and
// the record number, and say what came of it as a CardOutcome, whose notice the window shows
// (ShowCardOutcome in common/CardNotices).
#include "common/data/Record.h"

#include <QString>
#include <functional>

enum class CardAction { First, Last, Next, Previous, Save, Duplicate };

enum class CardOutcome {
    Loaded,           // a record loaded onto the card
    Unmoved,          // nowhere to move (the first or the last record already shown)
    EmptyArchive,     // no record to show: EmptyArchiveNotice
    Updated,          // the record on screen rewritten: RecordUpdatedNotice
    Added,            // a new record appended, its number shown: RecordAddedNotice
    DuplicateRefused, // a new card has nothing to duplicate: DuplicateRefusedWarning
    DuplicateReady,   // the card made a new one with the same data: DuplicateReadyNotice
    AccessFailed,     // the archive could not be opened, read or written: ArchiveAccessError
    ArchiveDamaged,   // a write failed and its earlier bytes could not be put back: ArchiveAccessError
                      // with ArchiveDamagedNotice
    NotStorable,      // the card's texts cannot be stored as they are; the window has said why
};

// True when the operation loaded or wrote a record, or made the duplicate ready.
bool CardDone(CardOutcome outcome);

class CardSite
{
public:
    explicit CardSite(const RecordLayout &layout) : m_buffer(layout) {}
    virtual ~CardSite() = default;

    virtual QString archivePath() const = 0;
    virtual void loadCard(const Record &record) = 0; // record to controls
    virtual void storeCard(Record &record) = 0;      // controls to record
    // Whether the controls' texts can be stored as they are; when not, the window has told the
    // user why and nothing is written.
    virtual bool canStoreCard() { return true; }
    virtual QString recordNumber() const = 0;        // lblPosizione
    virtual void setRecordNumber(const QString &number) = 0;

    const RecordLayout &layout() const { return m_buffer.layout(); }
    Record &buffer() { return m_buffer; } // the one record buffer the window reuses
    // Why the last operation's file work failed (ArchiveError::cause), when the system said
    // why; empty after an operation that did not fail so.
    const QString &archiveFailure() const { return m_archiveFailure; }
    void setArchiveFailure(const QString &cause) { m_archiveFailure = cause; }

private:
    Record m_buffer;
    QString m_archiveFailure;
};

CardOutcome CardFirst(CardSite &site);
CardOutcome CardLast(CardSite &site);
CardOutcome CardNext(CardSite &site);
CardOutcome CardPrevious(CardSite &site);
// Stores the controls and rewrites the record on screen, or appends a new one; the caller has
// checked the required fields. Nothing is written when the site cannot store its texts.
CardOutcome CardSave(CardSite &site);
// Refused on a new card; otherwise clearAttachments runs, the record number empties and the
// archive is proved reachable.
CardOutcome CardDuplicate(CardSite &site, const std::function<void()> &clearAttachments);

// A record number label's value: 0 for an empty label, otherwise the integer it holds
// (-1 when it is not one).
int RecordNumberValue(const QString &label);
