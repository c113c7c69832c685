// Whole year archives against a raw read of the same file: counting the records, decoding all
// 246 fields of every record, the totals of every document (straight from the field bytes, and
// through the fields' texts), and a two-criteria text match (the archive searches), for years
// of 1,000 to 40,000 documents generated into a temporary folder.
// Every iteration also times a raw read of the same file, rewritten in one piece (RawRead.h); the
// counters give that time (raw_ms) and the work's time over it (ratio). Each runs warm and cold. The "PerRecord"
// benchmarks do the same work through RecordFile::read and Record::text, one record at a time.
#include "DocumentRows.h"
#include "common/data/DocumentRecord.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"
#include "documents/data/DocumentTotals.h"
#include "common/data/RecordScan.h"
#include "archive_windows/data/SearchMatch.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

#include "RawRead.h"

namespace {

const char *const kSurnames[] = {"Rossi", "Bianchi", "Ferrari", "Esposito", "Romano", "Colombo", "Ricci",
                                 "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini"};
const char *const kNames[] = {"Mario", "Giovanna", "Luca", "Francesca", "Paolo", "Chiara", "Nicolò", "Lucia"};
const char *const kCities[] = {"Milano", "Torino", "Bologna", "Firenze", "Forlì", "Cantù", "Napoli", "Bari"};
const char *const kItems[] = {"Pneumatico 205/55 R16 91V", "Cambio olio e filtro", "Pastiglie freno anteriori",
                              "Equilibratura e convergenza", "Batteria 70Ah", "Spazzole tergicristallo",
                              "Manodopera (ore)", "Revisione periodica", "Liquido di raffreddamento"};

QString Pick(QRandomGenerator &g, const char *const *list, int n) { return QString::fromUtf8(list[g.bounded(n)]); }
#define PICK(g, list) Pick(g, list, int(std::size(list)))

// Document k of a year: the company block, a customer, one to thirty rows (most have few),
// totals, sometimes transport data and notes.
QByteArray Document(int k)
{
    QRandomGenerator g(quint32(k) * 2654435761u);
    Record r(DocumentLayout());
    auto set = [&r](const char *name, const QString &text) { r.setText(QString::fromLatin1(name), text); };
    set("NumFatt", QStringLiteral("%1/2026").arg(k));
    set("Data", QStringLiteral("%1/%2/2026").arg(1 + g.bounded(28), 2, 10, QLatin1Char('0')).arg(1 + g.bounded(12), 2, 10, QLatin1Char('0')));
    set("Ditta", QStringLiteral("Officine Rinaldi S.r.l."));
    set("ViaDitta", QStringLiteral("Via dell'Industria 12"));
    set("CapDitta", QStringLiteral("47121"));
    set("CittaDitta", QString::fromUtf8("Forlì"));
    set("ProvDitta", QStringLiteral("FC"));
    set("IvaDitta", QStringLiteral("01234567890"));
    set("CodFiscDitta", QStringLiteral("01234567890"));
    set("Libero01", QStringLiteral("Tel. 0543 123456"));
    set("Cliente", PICK(g, kSurnames) + QLatin1Char(' ') + PICK(g, kNames));
    set("ViaCliente", QStringLiteral("Via Roma %1").arg(1 + g.bounded(200)));
    set("CapCliente", QString::number(10000 + g.bounded(89999)));
    set("CittaCliente", PICK(g, kCities));
    set("ProvCliente", QStringLiteral("MI"));
    set("IvaCliente", QString::number(10000000000LL + g.bounded(899999999)));
    set("CodFiscCliente", QStringLiteral("RSSMRA80A01F205X"));
    set("Riferimenti", g.bounded(3) ? QString() : QStringLiteral("Ordine n. %1").arg(g.bounded(1000)));
    set("Pagamento", QStringLiteral("Bonifico bancario a 30 giorni"));
    set("Banca", QStringLiteral("Banca di Credito Cooperativo"));
    set("Iban", QStringLiteral("IT60X0542811101000000123456"));
    if (g.bounded(2)) {
        set("Veicolo", QStringLiteral("Fiat Panda 1.2"));
        set("Marca", QStringLiteral("Fiat"));
        set("Colore", QStringLiteral("Bianco"));
        set("Immatricolazione", QStringLiteral("03/2019"));
        set("Alimentazione", QStringLiteral("Benzina"));
        set("Targa", QStringLiteral("FT123AB"));
    }
    const int rows = g.bounded(4) ? 1 + g.bounded(8) : 1 + g.bounded(30);
    for (int row = 1; row <= rows; ++row) {
        const int cents = 100 + g.bounded(50000);
        WriteRow(r, row,
                 {QString::number(1 + g.bounded(4)), QStringLiteral("ART-%1").arg(g.bounded(10000)), PICK(g, kItems),
                  QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')),
                  g.bounded(5) ? QString() : QStringLiteral("10"), QStringLiteral("%1,00").arg(cents / 50), g.bounded(6) == 0});
    }
    set("TotImponibile", QStringLiteral("1.234,56"));
    set("PercIva", QStringLiteral("22"));
    set("TotImposta", QStringLiteral("271,60"));
    set("TotIva", QStringLiteral("1.506,16"));
    set("TotEsente", QStringLiteral("0,00"));
    set("TotFattura", QStringLiteral("1.506,16"));
    set("Note", g.bounded(4) ? QString() : QString::fromUtf8("Prezzi validi 30 giorni. Ritiro entro venerdì."));
    r.setSiNo(QStringLiteral("Saldata"), g.bounded(2));
    return r.bytes();
}

// The year archive of n documents, written once per size.
QString YearOf(int n)
{
    static QTemporaryDir dir;
    static std::map<int, QString> paths;
    auto it = paths.find(n);
    if (it != paths.end())
        return it->second;
    const QString path = dir.filePath(QStringLiteral("%1.pre").arg(n));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (int k = 1; k <= n; ++k)
        f.write(Document(k));
    f.close();
    return paths[n] = path;
}

// Runs work once per iteration beside a raw read of the same file.
template <typename Work>
void BesideRawRead(benchmark::State &state, Work work)
{
    const int n = int(state.range(1));
    const QString path = YearOf(n);
    MeasureBesideRawRead(state, path, n, [&] { benchmark::DoNotOptimize(work(path)); });
}

// Warm and cold, for years of 1,000 to 40,000 documents.
void Sizes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"cold", "n"});
    for (int cold : {0, 1})
        for (int n : {1000, 2500, 5000, 10000, 20000, 40000})
            b->Args({cold, n});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The raw read beside itself: its ratio shows how far two reads of the same bytes differ.
void BM_RawRead(benchmark::State &state) { BesideRawRead(state, [](const QString &path) { return RawReadSeconds(path); }); }
BENCHMARK(BM_RawRead)->Apply(Sizes);

const QString kCustomer = QStringLiteral("ross");
const QString kCity = QStringLiteral("MIL");

void BM_Count(benchmark::State &state)
{
    BesideRawRead(state, [](const QString &path) { return ScanRecordFile(path, DocumentRecordSize, [](const RecordView &) {}); });
}
BENCHMARK(BM_Count)->Apply(Sizes);

// Every field of every record turned into its text; text(r, f) gives its length.
template <typename Text>
void DecodeAll(benchmark::State &state, Text text)
{
    const RecordLayout &layout = DocumentLayout();
    std::vector<FieldSlot> fields;
    for (int i = 0; i < layout.fieldCount(); ++i)
        fields.push_back(SlotOf(layout, i));
    BesideRawRead(state, [&](const QString &path) {
        qsizetype chars = 0;
        ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) {
            for (const FieldSlot &f : fields)
                chars += text(r, f);
        });
        return chars;
    });
}

// Each text a view into one fixed buffer.
void BM_DecodeAll(benchmark::State &state)
{
    FieldTextBuffer buffer;
    DecodeAll(state, [&](const RecordView &r, FieldSlot f) {
        const QStringView t = r.text(f, buffer);
        return t.size() + (t.isEmpty() ? 0 : t.back().unicode());
    });
}
BENCHMARK(BM_DecodeAll)->Apply(Sizes);

// Each text decoded into one reused QString.
void BM_DecodeAllIntoString(benchmark::State &state)
{
    QString text;
    DecodeAll(state, [&](const RecordView &r, FieldSlot f) {
        r.text(f, text);
        return text.size() + (text.isEmpty() ? 0 : text.back().unicode());
    });
}
BENCHMARK(BM_DecodeAllIntoString)->Apply(Sizes);

void BM_Totals(benchmark::State &state)
{
    BesideRawRead(state, [](const QString &path) {
        int ok = 0;
        TotalsTexts t;
        ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) {
            ComputeStoredDocumentTotals(r.bytes().data(), t);
            ok += t.ok;
        });
        return ok;
    });
}
BENCHMARK(BM_Totals)->Apply(Sizes);

// The same totals through the texts of the fields, as the editor hands them over.
void BM_TotalsFromTexts(benchmark::State &state)
{
    const RecordLayout &layout = DocumentLayout();
    const FieldArray quant(layout, QStringLiteral("Quant")), prezzo(layout, QStringLiteral("Prezzo")),
        sconto(layout, QStringLiteral("PercSconto")), importo(layout, QStringLiteral("Importo")), es(layout, QStringLiteral("Es"));
    const FieldSlot percIva = SlotOf(layout, QStringLiteral("PercIva"));
    TotalsInput in; // its texts are decoded into again for every document
    BesideRawRead(state, [&](const QString &path) {
        int ok = 0;
        ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) {
            for (int row = 1; row <= TotalsRowCount; ++row) {
                TotalsRowInput &x = in.rows[std::size_t(row - 1)];
                r.text(quant[row], x.quant);
                r.text(prezzo[row], x.prezzo);
                r.text(sconto[row], x.sconto);
                r.text(importo[row], x.importo);
                x.esente = r.siNo(es[row], false);
            }
            r.text(percIva, in.percIva);
            ok += ComputeDocumentTotals(in).ok;
        });
        return ok;
    });
}
BENCHMARK(BM_TotalsFromTexts)->Apply(Sizes);

// The quote search with two of its ten criteria filled: customer and city.
void BM_TextMatch(benchmark::State &state)
{
    const SearchCriteria criteria(DocumentLayout(), DocumentSearchFields(), {QString(), QString(), kCustomer, QString(), kCity});
    BesideRawRead(state, [&](const QString &path) {
        int found = 0;
        ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) { found += criteria.matches(r); });
        return found;
    });
}
BENCHMARK(BM_TextMatch)->Apply(Sizes);

// The same work one record at a time: RecordFile::read, Record::text, ReadRow.
template <typename PerRecord>
int EachRecord(const QString &path, PerRecord perRecord)
{
    RecordFile file = OpenYearArchive(path);
    Record r(DocumentLayout());
    int sum = 0;
    for (int k = 1; k <= file.count(); ++k) {
        file.read(k, r);
        sum += perRecord(r);
    }
    file.close();
    return sum;
}

void BM_CountPerRecord(benchmark::State &state)
{
    BesideRawRead(state, [](const QString &path) { return EachRecord(path, [](const Record &) { return 1; }); });
}
BENCHMARK(BM_CountPerRecord)->Apply(Sizes);

void BM_DecodeAllPerRecord(benchmark::State &state)
{
    const RecordLayout &layout = DocumentLayout();
    BesideRawRead(state, [&](const QString &path) {
        return EachRecord(path, [&](const Record &r) {
            int chars = 0;
            for (int i = 0; i < layout.fieldCount(); ++i) {
                const QString t = r.text(i);
                chars += int(t.size()) + (t.isEmpty() ? 0 : t.back().unicode());
            }
            return chars;
        });
    });
}
BENCHMARK(BM_DecodeAllPerRecord)->Apply(Sizes);

void BM_TotalsPerRecord(benchmark::State &state)
{
    BesideRawRead(state, [](const QString &path) {
        return EachRecord(path, [](const Record &r) {
            TotalsInput in;
            for (int row = 1; row <= TotalsRowCount; ++row) {
                const RigaDocumento d = ReadRow(r, row);
                in.rows[std::size_t(row - 1)] = {d.quant, d.prezzo, d.percSconto, d.importo, d.es};
            }
            in.percIva = r.text(QStringLiteral("PercIva"));
            return int(ComputeDocumentTotals(in).ok);
        });
    });
}
BENCHMARK(BM_TotalsPerRecord)->Apply(Sizes);

void BM_TextMatchPerRecord(benchmark::State &state)
{
    const QString customer = LowerCase(kCustomer), city = LowerCase(kCity);
    BesideRawRead(state, [&](const QString &path) {
        return EachRecord(path, [&](const Record &r) {
            return int(LowerCase(r.text(QStringLiteral("Cliente"))).contains(customer)
                       && LowerCase(r.text(QStringLiteral("CittaCliente"))).contains(city));
        });
    });
}
BENCHMARK(BM_TextMatchPerRecord)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
