#pragma once
// The card operations every one-record-at-a-time window shares: first, last, next, previous,
// save, duplicate. A window describes itself as a CardSite; the operations do the file work,
// the record number label and the shared notices.
#include "common/Dialogs.h"
#include "common/data/Record.h"

#include <QString>
#include <functional>

enum class CardAction { First, Last, Next, Previous, Save, Duplicate };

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
    // The kind of ArchiveAccessError each window shows; error unless it says otherwise.
    virtual NoticeKind accessErrorKind(CardAction) const { return NoticeKind::Error; }

    const RecordLayout &layout() const { return m_buffer.layout(); }
    Record &buffer() { return m_buffer; } // the one record buffer the window reuses

private:
    Record m_buffer;
};

// Each returns true when it loaded or wrote a record.
bool CardFirst(CardSite &site);
bool CardLast(CardSite &site);
bool CardNext(CardSite &site);
bool CardPrevious(CardSite &site);
// Stores the controls and rewrites the record on screen, or appends a new one; the caller has
// checked the required fields. Shows RecordUpdatedNotice or RecordAddedNotice. Nothing is written
// when the site cannot store its texts.
bool CardSave(CardSite &site);
// Refused on a new card; otherwise clearAttachments runs, the record number empties, the
// archive is proved reachable, focusFirst runs and DuplicateReadyNotice shows.
bool CardDuplicate(CardSite &site, const std::function<void()> &clearAttachments, const std::function<void()> &focusFirst);

// A record number label's value: 0 for an empty label, otherwise the integer it holds
// (-1 when it is not one).
int RecordNumberValue(const QString &label);
