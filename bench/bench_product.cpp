// The product card over "Magazzino.pro": 10,000 cards saved one after another through the card's
// own save (defaults, whole-number stock, price with VAT, stock value, store, append), and the
// same archive browsed from the first card to the last; each beside a raw read of the file
// ("raw_ms"; "ratio" is the work's time over it).
#include "RawRead.h"
#include "common/data/CardRecords.h"
#include "common/Dialogs.h"
#include "common/FieldTable.h"
#include "common/data/ProgramFolder.h"
#include "warehouse/Magazzino.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int kCards = 10000;

// Answers every dialog at once, as the user pressing OK.
class SilentDialogs : public DialogBackend
{
public:
    void notice(NoticeKind, const QString &) override {}
    bool question(const QString &) override { return true; }
    void plainMessage(const QString &) override {}
    bool inputBox(const QString &, const QString &, QString &) override { return false; }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    bool printDialog(QPrinter *) override { return false; }
    void shellOpen(const QString &, const std::function<void(bool)> &opened) override { opened(true); }
};

void Fill(TfrmMagazzino &card, int k)
{
    const auto set = [&card](const char *field, const QString &text) {
        SetControlText(card.fieldControl(QString::fromLatin1(field)), text);
    };
    set("Codice", QStringLiteral("ART-%1").arg(k, 5, 10, QLatin1Char('0')));
    set("Tipologia", k % 3 ? QStringLiteral("Pneumatici") : QStringLiteral("Ricambi"));
    set("Marca", QStringLiteral("Marca %1").arg(k % 40));
    set("Modello", QStringLiteral("Modello %1").arg(k % 400));
    set("Descrizione", QStringLiteral("Pneumatico 205/55 R16 91V estivo"));
    set("Fornitore", QStringLiteral("Forniture Rinaldi S.r.l."));
    set("Giacenza", QString::number(k % 50 - 5));
    set("Sottoscorta", QStringLiteral("4"));
    set("Costo", QStringLiteral("%1,35").arg(k % 90));
    set("Prezzo", QStringLiteral("%1,50").arg(k % 120));
    set("PercIva", QStringLiteral("22"));
    set("Note", QStringLiteral("Scheda di prova %1").arg(k));
}

void BM_SaveProductCards(benchmark::State &state)
{
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    TfrmMagazzino card;
    const QString path = card.archivePath();
    const auto saveAll = [&] {
        QFile::remove(path); // each round appends its 10,000 cards to an empty archive
        for (int k = 1; k <= kCards; ++k) {
            card.cmdNuovoClick();
            Fill(card, k);
            if (!card.cmdSalvaClick())
                state.SkipWithError("save failed");
        }
    };
    saveAll(); // the archive the raw read stands beside
    MeasureBesideRawRead(state, path, kCards, saveAll);
}
BENCHMARK(BM_SaveProductCards)->Unit(benchmark::kMillisecond)->Iterations(2)->Apply(WarmAndCold);

void BM_BrowseProductCards(benchmark::State &state)
{
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    TfrmMagazzino card;
    for (int k = 1; k <= kCards; ++k) {
        card.cmdNuovoClick();
        Fill(card, k);
        card.cmdSalvaClick();
    }
    MeasureBesideRawRead(state, card.archivePath(), kCards, [&] {
        card.cmdPrimoClick();
        for (int k = 2; k <= kCards; ++k)
            card.cmdAvantiClick();
        if (card.lblPosizione->text() != QString::number(kCards))
            state.SkipWithError("browse did not reach the last card");
    });
}
BENCHMARK(BM_BrowseProductCards)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(WarmAndCold);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentDialogs dialogs;
    SetDialogBackend(&dialogs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetDialogBackend(nullptr);
    return 0;
}
