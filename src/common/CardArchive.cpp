/*
 * Carries out the card moves, save and duplicate for a one-record-at-a-time window. Each operation
 * opens the archive at the site's trimmed path with the layout's record size, does one read, write
 * or append through the site's shared buffer, and closes the file. Each one runs inside Guarded,
 * so any std::exception thrown by the file work becomes one access error dialog of the site's
 * chosen kind and a false result. That includes the ArchiveError raised for a record number label
 * that is not an integer. LoadAt is the common tail of the four moves.
 */
#include "common/CardArchive.h"

#include "common/data/Messages.h"
#include "common/data/Numbers.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"

// A label of blanks gives 0, which marks a new card. "7" gives 7 and "7a" gives -1, which each
// caller here turns into an ArchiveError.
int RecordNumberValue(const QString &label)
{
    if (Trim(label).isEmpty())
        return 0;
    int n = 0;
    return TryStrToInt(label, n) ? n : -1;
}

namespace {

// Runs one action's file work; any failure shows ArchiveAccessError of the window's kind.
template <typename Work>
bool Guarded(CardSite &site, CardAction action, Work work)
{
    try {
        return work();
    } catch (const std::exception &e) {
        // The dialog text is built from the exception itself, and the false result tells the
        // window that nothing was loaded or written.
        NoticeDialog(site.accessErrorKind(action), ArchiveFailureText(e));
        return false;
    }
}

bool LoadAt(CardSite &site, RecordFile &file, int k)
{
    // The file is closed before loadCard runs, so the window fills its controls with the archive
    // already released. The label is set last, to the number just read.
    file.read(k, site.buffer());
    file.close();
    site.loadCard(site.buffer());
    site.setRecordNumber(QString::number(k));
    return true;
}

} // namespace

bool CardFirst(CardSite &site)
{
    return Guarded(site, CardAction::First, [&] {
        RecordFile file = RecordFile::OpenOrCreate(Trim(site.archivePath()), site.layout().size());
        if (file.count() == 0) {
            file.close();
            NoticeDialog(NoticeKind::Information, EmptyArchiveNotice);
            return false;
        }
        return LoadAt(site, file, 1);
    });
}

bool CardLast(CardSite &site)
{
    return Guarded(site, CardAction::Last, [&] {
        RecordFile file = RecordFile::OpenOrCreate(Trim(site.archivePath()), site.layout().size());
        const int count = file.count();
        if (count == 0) {
            file.close();
            NoticeDialog(NoticeKind::Information, EmptyArchiveNotice);
            return false;
        }
        return LoadAt(site, file, count);
    });
}

bool CardNext(CardSite &site)
{
    return Guarded(site, CardAction::Next, [&] {
        RecordFile file = RecordFile::OpenOrCreate(Trim(site.archivePath()), site.layout().size());
        // A new card (value 0) moves to record 1. On the last record (current equal to count, e.g.
        // 5 of 5) nothing moves and no notice shows.
        const int current = RecordNumberValue(site.recordNumber());
        if (current < 0)
            throw ArchiveError(QStringLiteral("bad record number"));
        const int count = file.count();
        if (count == 0) {
            // Unlike the other moves, an empty archive here also empties the label, so the card on
            // screen becomes a new one.
            site.setRecordNumber(QString());
            file.close();
            NoticeDialog(NoticeKind::Information, EmptyArchiveNotice);
            return false;
        }
        if (current >= count)
            return false;
        return LoadAt(site, file, current + 1);
    });
}

bool CardPrevious(CardSite &site)
{
    return Guarded(site, CardAction::Previous, [&] {
        RecordFile file = RecordFile::OpenOrCreate(Trim(site.archivePath()), site.layout().size());
        // On record 1 there is nowhere to go back to. This is checked before the count, so record
        // 1 in an empty archive gives no notice.
        if (Trim(site.recordNumber()) == QStringLiteral("1"))
            return false;
        if (file.count() == 0) {
            file.close();
            NoticeDialog(NoticeKind::Information, EmptyArchiveNotice);
            return false;
        }
        const int current = RecordNumberValue(site.recordNumber());
        if (current < 0)
            throw ArchiveError(QStringLiteral("bad record number"));
        // A new card (0) loads record 1; otherwise the move loads the record before, e.g. 4 loads
        // 3.
        return LoadAt(site, file, current == 0 ? 1 : current - 1);
    });
}

bool CardSave(CardSite &site)
{
    // This is checked before the archive is opened, so a refused card touches no file and shows no
    // notice here.
    if (!site.canStoreCard())
        return false;
    return Guarded(site, CardAction::Save, [&] {
        RecordFile file = RecordFile::OpenOrCreate(Trim(site.archivePath()), site.layout().size());
        const int current = RecordNumberValue(site.recordNumber());
        if (current < 0)
            throw ArchiveError(QStringLiteral("bad record number"));
        // The controls go into the buffer first, so the buffer holds exactly what is written or
        // appended.
        site.storeCard(site.buffer());
        if (current > 0) {
            file.write(current, site.buffer()); // past the end: refused, nothing written
            file.close();
            NoticeDialog(NoticeKind::Information, RecordUpdatedNotice);
        } else {
            // A new card (value 0) is appended, and its label takes the number append returns, so
            // a second save rewrites that record instead of appending again.
            const int k = file.append(site.buffer());
            file.close();
            site.setRecordNumber(QString::number(k));
            NoticeDialog(NoticeKind::Information, RecordAddedNotice);
        }
        return true;
    });
}

bool CardDuplicate(CardSite &site, const std::function<void()> &clearAttachments, const std::function<void()> &focusFirst)
{
    // A new card has no record to copy from, so the callbacks do not run and the label is left as
    // it is.
    if (Trim(site.recordNumber()).isEmpty()) {
        NoticeDialog(NoticeKind::Warning, DuplicateRefusedWarning);
        return false;
    }
    if (clearAttachments)
        clearAttachments();
    // Emptying the label makes the next CardSave append the controls as a new record instead of
    // rewriting the original. This happens before the file work, so it holds even when the archive
    // then proves unreachable.
    site.setRecordNumber(QString());
    return Guarded(site, CardAction::Duplicate, [&] {
        // The archive is opened only to prove it can be reached; nothing is read or written.
        RecordFile file = RecordFile::OpenOrCreate(Trim(site.archivePath()), site.layout().size());
        if (focusFirst)
            focusFirst();
        file.close();
        NoticeDialog(NoticeKind::Information, DuplicateReadyNotice);
        return true;
    });
}
