#include "common/data/ListLines.h"

#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "common/data/Cp1252.h"
#include "common/data/Text.h"

#include <algorithm>

QString PadText(const QString &s, int width)
{
    if (width <= 0)
        return QString();
    if (s.size() >= width)
        return s.left(width);
    return s + QString(width - s.size(), QLatin1Char(' '));
}

namespace {

// One piece of a line: a fixed text, or trimmed fields joined by a joiner, padded or cut to
// a width (Whole: neither padded nor cut).
constexpr int Whole = -1;
struct Piece
{
    QString literal;
    std::vector<FieldSlot> fields;
    QString joiner;
    int width = Whole;
};

class LineFormat
{
public:
    LineFormat(const RecordLayout &layout) : m_layout(layout) {}
    LineFormat &text(const char *literal)
    {
        Piece p;
        p.literal = QString::fromUtf8(literal);
        m_maxLength += p.literal.size();
        m_pieces.push_back(p);
        return *this;
    }
    LineFormat &field(const QStringList &names, int width, const QString &joiner = QStringLiteral(" "))
    {
        Piece p;
        for (const QString &n : names)
            p.fields.push_back(SlotOf(m_layout, n));
        p.joiner = joiner;
        p.width = width;
        qsizetype whole = joiner.size() * qsizetype(p.fields.size() - 1);
        for (const FieldSlot &f : p.fields)
            whole += f.capacity;
        m_maxLength += std::max<qsizetype>(whole, width);
        m_pieces.push_back(p);
        return *this;
    }

    // Written in place into one reused buffer of the longest possible size, then copied out at
    // its length: a line holds only its own characters, not room for the longest line.
    QString build(const RecordView &record, const QString &prefix = QString()) const
    {
        thread_local std::vector<QChar> scratch;
        scratch.resize(std::size_t(prefix.size() + m_maxLength));
        QChar *const begin = scratch.data();
        QChar *d = begin;
        const auto put = [&d](const QString &s) {
            std::copy(s.constData(), s.constData() + s.size(), d);
            d += s.size();
        };
        put(prefix);
        const char16_t *units = Cp1252Units();
        for (const Piece &p : m_pieces) {
            if (p.fields.empty()) {
                put(p.literal);
                continue;
            }
            QChar *const start = d;
            for (std::size_t i = 0; i < p.fields.size(); ++i) {
                if (i > 0)
                    put(p.joiner);
                const QByteArrayView b = record.trimmed(p.fields[i]);
                const auto *src = reinterpret_cast<const unsigned char *>(b.data());
                for (qsizetype k = 0; k < b.size(); ++k)
                    *d++ = QChar(units[src[k]]);
            }
            if (p.width == Whole)
                continue;
            if (d - start > p.width)
                d = start + p.width;
            while (d - start < p.width)
                *d++ = QLatin1Char(' ');
        }
        return QString(begin, d - begin);
    }

private:
    const RecordLayout &m_layout;
    std::vector<Piece> m_pieces;
    qsizetype m_maxLength = 0;
};

using N = QStringList;

LineFormat CustomerFormat(const char *last)
{
    LineFormat f(CustomerLayout());
    f.field(N{"Cognome", "Nome"}, 30).text("  Tel. ").field(N{"Recapito"}, 16).text("  C.F. ").field(N{"CodFisc"}, 16)
        .text("  Città: ").field(N{"ComuneRes"}, 28).text("  ").field(N{QString::fromLatin1(last)}, Whole);
    return f;
}

LineFormat SupplierFormat(const char *last)
{
    LineFormat f(SupplierLayout());
    f.field(N{"Ditta"}, 30).text("  ").field(N{"Titolare"}, 30).text("  Tel. ").field(N{"Recapito"}, 20).text("  ")
        .field(N{QString::fromLatin1(last)}, Whole);
    return f;
}

LineFormat ProductFormat(bool inventory)
{
    LineFormat f(ProductLayout());
    f.field(N{"Codice"}, 30).text("  ").field(N{"Marca", "Modello"}, 40).text(inventory ? "  Costo: € " : "  Costo: ")
        .field(N{"Costo"}, 12).text("  Giacenza: ").field(N{"Giacenza"}, 12);
    if (inventory)
        f.text("  Valore: € ").field(N{"Valore"}, Whole);
    else
        f.text("  Note: ").field(N{"Note"}, Whole);
    return f;
}

LineFormat ImportFormat()
{
    LineFormat f(ProductLayout());
    f.field(N{"Codice"}, 30).text("  ").field(N{"Descrizione"}, 45).text("  Prezzo: ").field(N{"Prezzo"}, 15)
        .text("  Giacenza: ").field(N{"Giacenza"}, Whole);
    return f;
}

LineFormat DocumentFormat()
{
    LineFormat f(DocumentLayout());
    f.field(N{"NumFatt", "Data"}, 25, QStringLiteral(" del ")).text("  ").field(N{"Cliente"}, 35).text("  P.I. ")
        .field(N{"IvaCliente"}, 11).text("  Rif. ").field(N{"Riferimenti"}, 35).text("  Tot. € ")
        .field(N{"TotFattura"}, Whole);
    return f;
}

} // namespace

QString CustomerListLine(const RecordView &record)
{
    static const LineFormat f = CustomerFormat("Note");
    return f.build(record);
}

QString CustomerRecontactLine(const RecordView &record)
{
    static const LineFormat f = CustomerFormat("Questioni");
    return f.build(record);
}

QString SupplierListLine(const RecordView &record)
{
    static const LineFormat f = SupplierFormat("Note");
    return f.build(record);
}

QString SupplierRecontactLine(const RecordView &record)
{
    static const LineFormat f = SupplierFormat("Questioni");
    return f.build(record);
}

QString ProductListLine(const RecordView &record)
{
    static const LineFormat f = ProductFormat(false);
    return f.build(record);
}

QString InventoryListLine(const RecordView &record)
{
    static const LineFormat f = ProductFormat(true);
    return f.build(record);
}

QString ImportListLine(const RecordView &record)
{
    static const LineFormat f = ImportFormat();
    return f.build(record);
}

QString DocumentListLine(const RecordView &record, const QString &prefix)
{
    static const LineFormat f = DocumentFormat();
    return f.build(record, prefix);
}

namespace {

// A before b in CompareTextNoCase's order: A-Z folded to capitals, code unit by code unit, a
// prefix before the longer text. Folded as it compares, so sorting copies no line.
bool BeforeNoCase(const QString &a, const QString &b)
{
    const char16_t *x = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *y = reinterpret_cast<const char16_t *>(b.constData());
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t p = x[i], q = y[i];
        if (p == q)
            continue;
        if (p >= u'a' && p <= u'z')
            p = char16_t(p - 32);
        if (q >= u'a' && q <= u'z')
            q = char16_t(q - 32);
        if (p != q)
            return p < q;
    }
    return a.size() < b.size();
}

} // namespace

void SortListEntries(ListEntries &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ListEntry &a, const ListEntry &b) { return BeforeNoCase(a.line, b.line); });
}

QStringList ListEntryLines(const ListEntries &entries)
{
    QStringList out;
    out.reserve(qsizetype(entries.size()));
    for (const ListEntry &e : entries)
        out << e.line;
    return out;
}

int ListLineLookup(const ListEntries &entries, int row)
{
    if (row < 0 || std::size_t(row) >= entries.size())
        return 0;
    return entries[std::size_t(row)].record;
}

bool ContainsTextNoCase(const QString &text, const QString &key)
{
    const qsizetype n = text.size(), m = key.size();
    if (m == 0 || m > n)
        return false;
    const auto fold = [](char16_t c) -> char16_t { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
    const QChar *t = text.constData();
    const QChar *k = key.constData();
    const char16_t k0 = fold(k[0].unicode());
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (fold(t[i].unicode()) != k0)
            continue;
        qsizetype j = 1;
        while (j < m && fold(t[i + j].unicode()) == fold(k[j].unicode()))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

ListFinder::Result ListFinder::findNext(const QStringList &lines, int selectedRow, const QString &typed)
{
    const int n = int(lines.size());
    if (n == 0)
        return Result{Outcome::EmptyList, -1};
    int selected = (selectedRow < 0 || selectedRow >= n) ? 0 : selectedRow;
    const QString key = LowerCase(typed);
    int start = 0;
    int found = -1;
    if (key != m_last) {
        start = 0;
        if (ContainsTextNoCase(lines.at(0), key))
            found = 0;
    } else {
        start = selected;
    }
    for (int i = start; found < 0;) {
        i = (i + 1) % n;
        if (ContainsTextNoCase(lines.at(i), key))
            found = i;
        if (i == start)
            break;
    }
    m_last = key;
    if (found >= 0)
        return Result{Outcome::Found, found};
    return Result{Outcome::NotFound, selected};
}

QString ListCountText(int lines) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(lines); }

QString RegistryCountText(int lines) { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lines); }
