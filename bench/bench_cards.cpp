// The customer card browsing a whole archive: First, then Next to the last of 10,000 cards in
// "Clienti.pro", each card read from the file and loaded into all 38 controls of the window's
// field table, exactly as the navigation arrows do it (the file opened and closed per card).
// Beside it, a raw read of the same file in the same binary: "raw_ms" is that time and "ratio"
// the browse's time over it.
#include "common/data/CardRecords.h"
#include "common/Dialogs.h"
#include "common/data/ProgramFolder.h"
#include "common/data/RecordFile.h"
#include "registries/Clienti.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RawRead.h"

namespace {

constexpr int kCards = 10000;

// A text as an office fills it: short fields nearly full, long ones with a few words, different
// in every card, with accented letters and the euro sign.
QString Filler(const QString &field, int capacity, int k)
{
    static const QStringList words{"Rossi", "verdi", "Via Roma", "Città", "gomme", "ordine", "nota", "Bianchi", "€", "Srl"};
    const int length = std::min(capacity, 12 + (k * 7 + int(field.size())) % 40);
    QString s;
    int i = k;
    while (s.size() < length)
        s += words[(i++ * 7 + field.size()) % words.size()] + QLatin1Char(' ');
    return s.left(length);
}

QString CustomersArchive()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        SetProgramFolder(dir.path());
        const QString p = ProgramFolder() + CustomerFileName;
        RecordFile file = RecordFile::OpenOrCreate(p, CustomerLayout().size());
        Record r(CustomerLayout());
        for (int k = 1; k <= kCards; ++k) {
            for (const FieldDef &f : CustomerLayout().fields())
                r.setText(f.name, Filler(f.name, f.capacity, k));
            r.setText(QStringLiteral("Ricontatta"), k % 4 ? QStringLiteral("No") : QStringLiteral("S\u00EC"));
            file.append(r);
        }
        return p;
    }();
    return path;
}

// Any message box would stop the benchmark: it is counted instead.
class CountedDialogs : public DialogBackend
{
public:
    int shown = 0;
    void notice(NoticeKind, const QString &) override { ++shown; }
    bool question(const QString &) override { return ++shown, false; }
    void plainMessage(const QString &) override { ++shown; }
    bool inputBox(const QString &, const QString &, QString &) override { return ++shown, false; }
    QString openFile(const QString &, const QString &, const QString &) override { return ++shown, QString(); }
    bool printDialog(QPrinter *) override { return ++shown, false; }
    void shellOpen(const QString &, const std::function<void(bool)> &opened) override
    {
        ++shown;
        opened(true);
    }
};

void BM_RawRead_Customers(benchmark::State &state)
{
    const QString path = CustomersArchive();
    MeasureBesideRawRead(state, path, kCards, [&] { RawReadSeconds(path); });
}
BENCHMARK(BM_RawRead_Customers)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

void BM_CustomerCard_BrowseFirstToLast(benchmark::State &state)
{
    const QString path = CustomersArchive();
    CountedDialogs dialogs;
    SetDialogBackend(&dialogs);
    TfrmClienti card;
    card.show();
    MeasureBesideRawRead(state, path, kCards, [&] {
        card.cmdPrimoClick();
        for (int k = 2; k <= kCards; ++k)
            card.cmdAvantiClick();
    });
    if (card.lblPosizione->text() != QString::number(kCards) || dialogs.shown)
        state.SkipWithError("the browse did not reach the last card");
    SetDialogBackend(nullptr);
}
BENCHMARK(BM_CustomerCard_BrowseFirstToLast)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
