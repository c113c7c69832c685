/*
 * Carries out the card operations against a window's archive file. Each public operation runs its
 * file work inside Guarded, which first clears the site's failure text, then turns exceptions into
 * AccessFailed or ArchiveDamaged and keeps the cause. Records are numbered from 1, and the
 * window's record-number label carries the position between calls; an empty label means a new
 * card. Moves open the archive for reading only and load through LoadAt, which reads into the
 * site's one buffer, closes the file and only then fills the controls; saving alone opens for
 * writing.
 */
#include "common/data/CardArchive.h"

#include "common/data/Numbers.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"

bool CardDone(CardOutcome outcome)
{
    // Every outcome is listed here, so a new outcome must be placed on one side or the other.
    switch (outcome) {
    case CardOutcome::Loaded:
    case CardOutcome::Updated:
    case CardOutcome::Added:
    case CardOutcome::DuplicateReady:
        return true;
    case CardOutcome::Unmoved:
    case CardOutcome::EmptyArchive:
    case CardOutcome::DuplicateRefused:
    case CardOutcome::AccessFailed:
    case CardOutcome::ArchiveDamaged:
    case CardOutcome::NotStorable:
        break;
    }
    return false;
}

int RecordNumberValue(const QString &label)
{
    if (Trim(label).isEmpty())
        return 0;
    int n = 0;
    // A label of spaces gives 0, "12" gives 12 and "x" gives -1. The moves and the save turn -1
    // into an ArchiveError.
    return TryStrToInt(label, n) ? n : -1;
}

namespace {

// Runs one operation's file work; any failure is AccessFailed, its cause kept on the site.
template <typename Work>
CardOutcome Guarded(CardSite &site, Work work)
{
    site.setArchiveFailure(QString());
    try {
        return work();
    } catch (const ArchiveError &e) {
        site.setArchiveFailure(e.cause());
        return e.damaged() ? CardOutcome::ArchiveDamaged : CardOutcome::AccessFailed;
    } catch (const std::exception &) {
        return CardOutcome::AccessFailed;
    }
}

// Browsing reads the archive only; a save is the one operation that needs to write it.
RecordFile OpenArchive(CardSite &site) { return RecordFile::OpenForReading(Trim(site.archivePath()), site.layout().size()); }
RecordFile OpenArchiveForSaving(CardSite &site)
{
    return RecordFile::OpenOrCreate(Trim(site.archivePath()), site.layout().size());
}

CardOutcome LoadAt(CardSite &site, RecordFile &file, int k)
{
    file.read(k, site.buffer());
    file.close();
    site.loadCard(site.buffer());
    site.setRecordNumber(QString::number(k));
    return CardOutcome::Loaded;
}

} // namespace

CardOutcome CardFirst(CardSite &site)
{
    return Guarded(site, [&] {
        RecordFile file = OpenArchive(site);
        if (file.count() == 0) {
            file.close();
            return CardOutcome::EmptyArchive;
        }
        return LoadAt(site, file, 1);
    });
}

CardOutcome CardLast(CardSite &site)
{
    return Guarded(site, [&] {
        RecordFile file = OpenArchive(site);
        const int count = file.count();
        if (count == 0) {
            file.close();
            return CardOutcome::EmptyArchive;
        }
        return LoadAt(site, file, count);
    });
}

CardOutcome CardNext(CardSite &site)
{
    return Guarded(site, [&] {
        RecordFile file = OpenArchive(site);
        // An empty label counts as 0, so Next on a new card loads record 1.
        const int current = RecordNumberValue(site.recordNumber());
        if (current < 0)
            throw ArchiveError(QStringLiteral("bad record number"));
        const int count = file.count();
        if (count == 0) {
            site.setRecordNumber(QString());
            file.close();
            return CardOutcome::EmptyArchive;
        }
        if (current >= count)
            return CardOutcome::Unmoved;
        return LoadAt(site, file, current + 1);
    });
}

CardOutcome CardPrevious(CardSite &site)
{
    return Guarded(site, [&] {
        RecordFile file = OpenArchive(site);
        // The label "1" gives Unmoved before the count is looked at, so this answer holds even for
        // an empty archive.
        if (Trim(site.recordNumber()) == QStringLiteral("1"))
            return CardOutcome::Unmoved;
        if (file.count() == 0) {
            file.close();
            return CardOutcome::EmptyArchive;
        }
        const int current = RecordNumberValue(site.recordNumber());
        if (current < 0)
            throw ArchiveError(QStringLiteral("bad record number"));
        // A new card (0) moves to record 1; label "5" loads record 4.
        return LoadAt(site, file, current == 0 ? 1 : current - 1);
    });
}

CardOutcome CardSave(CardSite &site)
{
    // Checked before Guarded, so NotStorable leaves the previous failure cause in place.
    if (!site.canStoreCard())
        return CardOutcome::NotStorable;
    return Guarded(site, [&] {
        RecordFile file = OpenArchiveForSaving(site);
        const int current = RecordNumberValue(site.recordNumber());
        if (current < 0)
            throw ArchiveError(QStringLiteral("bad record number"));
        site.storeCard(site.buffer());
        if (current > 0) {
            file.write(current, site.buffer()); // past the end: refused, nothing written
            file.close();
            return CardOutcome::Updated;
        }
        const int k = file.append(site.buffer());
        file.close();
        site.setRecordNumber(QString::number(k));
        return CardOutcome::Added;
    });
}

CardOutcome CardDuplicate(CardSite &site, const std::function<void()> &clearAttachments)
{
    if (Trim(site.recordNumber()).isEmpty())
        return CardOutcome::DuplicateRefused;
    if (clearAttachments)
        clearAttachments();
    site.setRecordNumber(QString());
    return Guarded(site, [&] {
        // The record number is already cleared when this runs, so a failure to open leaves a new
        // card and gives AccessFailed.
        OpenArchive(site).close();
        return CardOutcome::DuplicateReady;
    });
}
