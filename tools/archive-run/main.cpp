// Runs one archive task of the program headless, the way its window runs it, so that a script
// can time it as a whole process (tools/archive-time.sh). It takes no command-line arguments:
// the folder is VELMORA_PROGRAM_DIR and the task VELMORA_RUN, one of
//   Clienti.xls, Fornitori.xls, Magazzino.xls, Preventivi.xls, Fatture.xls
//       the export of its archive (Clienti.pro, Fornitori.pro, Magazzino.pro, 2026.pre,
//       2026.fat): the grid over the archive, then the file written whole;
//   scarta:<export>     the same export with its bytes written to /dev/null: the work of the
//                       program without the disk's part (the file's sync and the replacing of
//                       the earlier file);
//   inventario          the inventory of every product of Magazzino.pro;
//   conta:<archive>     the records of one of those archives counted in one pass (nothing
//                       decoded);
//   archivi             the five archives written with VELMORA_RECORDS records each (10,000).
// Exit status 0 when the task went through.
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "shell/data/FileSizeSignal.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/RecordFile.h"
#include "common/data/RecordScan.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "warehouse/data/Inventory.h"

#include <QDir>
#include <QStringList>
#include <cstdio>

namespace {

// A text as an office fills it: short fields nearly full, long ones with a few words, different
// in every record, with accented letters, the euro sign and characters the file escapes.
QString Filler(int field, int capacity, int k)
{
    static const QStringList words{"Rossi", "verdi", "Via Roma", "Citt\u00E0", "gomme", "ordine", "nota", "Bianchi & C.",
                                   "\u20AC", "<Srl>"};
    const int length = std::min(capacity, 12 + (k * 7 + field) % 40);
    QString s;
    for (int i = k; s.size() < length; ++i)
        s += words[(i * 7 + field) % words.size()] + QLatin1Char(' ');
    return s.left(length);
}

bool WriteArchive(const QString &path, const RecordLayout &layout, int records)
{
    try {
        QFile::remove(path);
        RecordFile file = RecordFile::OpenOrCreate(path, layout.size());
        Record r(layout);
        for (int k = 1; k <= records; ++k) {
            for (int i = 0; i < layout.fieldCount(); ++i)
                r.setText(layout.fields()[std::size_t(i)].name, Filler(i, layout.fields()[std::size_t(i)].capacity, k));
            if (&layout == &ProductLayout()) {
                r.setText(QStringLiteral("Tipologia"), k % 2 ? QStringLiteral("Gomme invernali") : QStringLiteral("Cerchi"));
                r.setText(QStringLiteral("Giacenza"), QString::number(k % 13));
                r.setText(QStringLiteral("Valore"), QStringLiteral("%1,50").arg(k % 13 * 12));
            }
            file.append(r);
        }
        file.close();
        return true;
    } catch (const ArchiveError &) {
        return false;
    }
}

struct Export
{
    const char *file;
    const ExportDesign &(*design)();
    const char *archive;
};
const Export Exports[] = {{"Clienti.xls", CustomerExport, "Clienti.pro"},
                          {"Fornitori.xls", SupplierExport, "Fornitori.pro"},
                          {"Magazzino.xls", ProductExport, "Magazzino.pro"},
                          {"Preventivi.xls", QuoteExport, "2026.pre"},
                          {"Fatture.xls", InvoiceExport, "2026.fat"}};

} // namespace

int main()
{
    IgnoreFileSizeSignal();
    const QString folder = qEnvironmentVariable("VELMORA_PROGRAM_DIR");
    const QString task = qEnvironmentVariable("VELMORA_RUN");
    if (folder.isEmpty() || !QDir(folder).exists()) {
        std::fprintf(stderr, "VELMORA_PROGRAM_DIR is not a folder\n");
        return 2;
    }
    const QDir dir(folder);
    const bool discard = task.startsWith(QLatin1String("scarta:"));
    for (const Export &e : Exports) {
        if ((discard ? task.mid(7) : task) != QLatin1String(e.file))
            continue;
        const ExportDesign &design = e.design();
        const ArchiveGrid grid = ReadExportGrid(design, dir.filePath(QLatin1String(e.archive)));
        if (!grid.complete)
            return 1;
        if (discard) {
            QFile null(QStringLiteral("/dev/null"));
            return null.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteSpreadsheet(null, grid.grid) ? 0 : 1;
        }
        return WriteSpreadsheetFile(dir.filePath(design.fileName), grid.grid) ? 0 : 1;
    }
    if (task == QLatin1String("inventario")) {
        const InventoryResult r = ReadInventory(dir.filePath(ProductFileName), QString());
        return r.complete && !r.entries.empty() ? 0 : 1;
    }
    if (task.startsWith(QLatin1String("conta:"))) {
        const QString path = dir.filePath(task.mid(6));
        if (!QFile::exists(path))
            return 1;
        int size = DocumentRecordSize;
        for (const Export &e : Exports)
            if (task.mid(6) == QLatin1String(e.archive))
                size = e.design().layout->size();
        try {
            const int n = ScanRecordFile(path, size, [](const RecordView &) {});
            return n >= 0 ? 0 : 1;
        } catch (const ArchiveError &) {
            return 1;
        }
    }
    if (task == QLatin1String("archivi")) {
        const int records = qEnvironmentVariableIsSet("VELMORA_RECORDS") ? qEnvironmentVariableIntValue("VELMORA_RECORDS") : 10000;
        const std::pair<const char *, const RecordLayout &> archives[] = {
            {"Clienti.pro", CustomerLayout()}, {"Fornitori.pro", SupplierLayout()}, {"Magazzino.pro", ProductLayout()},
            {"2026.pre", DocumentLayout()}, {"2026.fat", DocumentLayout()}};
        for (const auto &[name, layout] : archives)
            if (!WriteArchive(dir.filePath(QLatin1String(name)), layout, records))
                return 1;
        return 0;
    }
    std::fprintf(stderr, "VELMORA_RUN: Clienti.xls, Fornitori.xls, Magazzino.xls, Preventivi.xls, Fatture.xls, "
                         "scarta:<export>, inventario, conta:<file>, archivi\n");
    return 2;
}
