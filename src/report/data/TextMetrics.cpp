/*
 * Measures and lays out text with the character widths of the standard PDF fonts, so every output
 * breaks lines at the same places. One libharu document, created on first use, holds six font
 * handles (three faces, plain and bold), and every width, ascent and descent query reads them.
 * PrintableText turns text into what the code page can show. LayoutLines then splits that text at
 * line breaks and, when wrapping, hands each paragraph to a greedy wrapper that measures each
 * candidate line with TextWidthMm.
 */
#include "report/data/TextMetrics.h"

#include "common/data/Cp1252.h"

#include <hpdf.h>

#include <array>

namespace {

// The PDF library knows the widths of the standard fonts; one document kept for measuring.
class FaceMetrics
{
public:
    FaceMetrics()
    {
        m_doc = HPDF_New(nullptr, nullptr);
        // If the document cannot be created, every font slot stays null, and callers fall back to
        // width 0, ascent 750 and descent -250.
        if (!m_doc)
            return;
        // Fills slot f*2+b, the same index font() reads, by casting f to StandardFace; face 1
        // bold, for example, lands in slot 3.
        for (int f = 0; f < 3; ++f)
            for (int b = 0; b < 2; ++b)
                m_fonts[f * 2 + b] = HPDF_GetFont(m_doc, StandardFontName(StandardFace(f), b != 0), "WinAnsiEncoding");
    }
    ~FaceMetrics()
    {
        if (m_doc)
            HPDF_Free(m_doc);
    }
    HPDF_Font font(StandardFace face, bool bold) const { return m_fonts[int(face) * 2 + (bold ? 1 : 0)]; }

private:
    HPDF_Doc m_doc = nullptr;
    std::array<HPDF_Font, 6> m_fonts{};
};

const FaceMetrics &Metrics()
{
    // A function-local static is built once on first use and destroyed at exit, which frees its
    // document.
    static const FaceMetrics metrics;
    return metrics;
}

} // namespace

StandardFace FaceForFamily(const QString &family)
{
    // Only the prefix of the trimmed, lower-cased name counts, so "  TIMES New Roman" gives Times
    // and any unknown family gives Helvetica.
    const QString f = family.trimmed().toLower();
    if (f.startsWith(QLatin1String("courier")))
        return StandardFace::Courier;
    if (f.startsWith(QLatin1String("times")))
        return StandardFace::Times;
    return StandardFace::Helvetica;
}

QString FamilyForFace(StandardFace face)
{
    switch (face) {
    case StandardFace::Courier: return QStringLiteral("Courier New");
    case StandardFace::Times: return QStringLiteral("Times New Roman");
    case StandardFace::Helvetica: break;
    }
    return QStringLiteral("Arial");
}

const char *StandardFontName(StandardFace face, bool bold)
{
    switch (face) {
    case StandardFace::Courier: return bold ? "Courier-Bold" : "Courier";
    case StandardFace::Times: return bold ? "Times-Bold" : "Times-Roman";
    case StandardFace::Helvetica: break;
    }
    return bold ? "Helvetica-Bold" : "Helvetica";
}

QString PrintableText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "a\r\nb" and "a\rb" both become "a\nb": the CR before an LF is skipped, and a lone CR is
        // written as LF.
        if (c == QLatin1Char('\r')) {
            // CR LF and a lone CR are one line break.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('\n')) {
            out += c;
        } else if (c.unicode() < 32 || c.unicode() == 127) {
            // Tabs and the other control characters each become one blank.
            out += QLatin1Char(' ');
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += QLatin1Char('?'); // one character outside the code page
            ++i;
        } else {
            // A negative Cp1252Byte result is taken as meaning no byte in the code page.
            out += Cp1252Byte(c) < 0 ? QChar(QLatin1Char('?')) : c;
        }
    }
    return out;
}

double TextWidthMm(const QString &text, StandardFace face, bool bold, double size)
{
    if (text.isEmpty())
        return 0;
    HPDF_Font font = Metrics().font(face, bold);
    if (!font)
        return 0;
    // The bytes are measured in the same encoding the fonts were loaded with (WinAnsiEncoding).
    const QByteArray bytes = ToCp1252(text);
    const HPDF_TextWidth tw = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE *>(bytes.constData()),
                                                  HPDF_UINT(bytes.size()));
    // Widths come in thousandths of the size: 5000 units at 10 pt give 50 pt, and dividing by
    // kPointsPerMm turns that into millimetres.
    return double(tw.width) / 1000.0 * size / kPointsPerMm;
}

int FaceAscent(StandardFace face, bool bold)
{
    HPDF_Font font = Metrics().font(face, bold);
    return font ? HPDF_Font_GetAscent(font) : 750;
}

int FaceDescent(StandardFace face, bool bold)
{
    HPDF_Font font = Metrics().font(face, bold);
    return font ? HPDF_Font_GetDescent(font) : -250;
}

// 1.2 times the point size, so 10 pt gives 12 pt, expressed in millimetres.
double LineHeightMm(double size) { return size * 1.2 / kPointsPerMm; }

namespace {

// Greedy word wrap of one paragraph; blanks where a line breaks are dropped.
void WrapParagraph(const QString &para, StandardFace face, bool bold, double size, double width, QStringList &out)
{
    auto w = [&](const QString &s) { return TextWidthMm(s, face, bold, size); };
    // An empty paragraph measures 0 and passes this test, so a blank line is kept as one empty
    // line.
    if (w(para) <= width) {
        out << para;
        return;
    }
    QString line;
    int i = 0;
    const int n = para.size();
    while (i < n) {
        // Next word with the blanks before it.
        int j = i;
        // The blanks before a word travel with it. When the word starts a new line (line = word
        // below), those blanks are the ones dropped.
        while (j < n && para.at(j) == QLatin1Char(' '))
            ++j;
        int k = j;
        while (k < n && para.at(k) != QLatin1Char(' '))
            ++k;
        const QString blanks = para.mid(i, j - i);
        const QString word = para.mid(j, k - j);
        if (w(line + blanks + word) <= width) {
            line += blanks + word;
        } else if (!line.isEmpty() && w(word) <= width) {
            out << line;
            line = word;
        } else {
            // The word does not fit on a line of its own: break it between characters.
            if (!line.isEmpty()) {
                out << line;
                line.clear();
            }
            // A character is always added to an empty line, even if it alone is wider than width,
            // so the loop always advances.
            for (const QChar c : word) {
                if (!line.isEmpty() && w(line + c) > width) {
                    out << line;
                    line.clear();
                }
                line += c;
            }
        }
        i = k;
    }
    // Emits the last partial line. An empty one is emitted only when nothing has been emitted yet.
    if (!line.isEmpty() || out.isEmpty())
        out << line;
}

} // namespace

QStringList LayoutLines(const QString &text, StandardFace face, bool bold, double size, double width, bool wordWrap)
{
    QStringList out;
    // Empty text gives no lines, but "\n" gives two empty lines, because split keeps empty parts.
    if (text.isEmpty())
        return out;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &para : paragraphs) {
        // With no wrap, or a width of zero or less, each paragraph stays whole.
        if (!wordWrap || width <= 0)
            out << para;
        else
            WrapParagraph(para, face, bold, size, width, out);
    }
    return out;
}
