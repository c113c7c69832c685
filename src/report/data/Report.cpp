/*
 * Holds the page model's look-ups, the template containers and the layout that prepare runs.
 * prepare hands each template page to a SheetBuilder, which opens sheets that carry the page's own
 * objects. It then places title bands, master-data rows and footers in that order. A band's
 * objects are laid out from the band's top and shifted down to the sheet's running height. A band
 * that does not fit moves whole to a new sheet or is split between text lines by SplitItems.
 */
#include "report/data/Report.h"

#include "report/data/TextMetrics.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// The page model's look-ups

QStringList PreparedPage::linesOf(const QString &objectName) const
{
    // Only Text items count, in drawing order; blank memo lines make no item, so they never appear
    // here.
    QStringList out;
    for (const DrawItem &it : items)
        if (it.kind == DrawItem::Text && it.objectName == objectName)
            out << it.text;
    return out;
}

QList<DrawItem> PreparedPage::itemsOf(const QString &objectName) const
{
    QList<DrawItem> out;
    for (const DrawItem &it : items)
        if (it.objectName == objectName)
            out << it;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Templates

int ReportMemo::lineCount() const { return text.isEmpty() ? 0 : int(text.count(QLatin1Char('\n'))) + 1; }

template <class T> T *ReportContainer::add(std::unique_ptr<T> obj)
{
    // The pointer is taken before the move, which leaves obj empty; the container keeps ownership.
    T *raw = obj.get();
    m_objects.push_back(std::move(obj));
    return raw;
}

ReportMemo *ReportContainer::addMemo(const QString &name, double left, double top, double width, double height,
                                     const QString &text, const ReportFont &font)
{
    auto m = std::make_unique<ReportMemo>(name, left, top, width, height);
    m->text = text;
    m->font = font;
    return add(std::move(m));
}

ReportLine *ReportContainer::addHLine(const QString &name, double left, double top, double length)
{
    // A height of 0 makes the Line item run straight across its rect; addVLine does the same with
    // a width of 0.
    return add(std::make_unique<ReportLine>(name, left, top, length, 0.0));
}

ReportLine *ReportContainer::addVLine(const QString &name, double left, double top, double length)
{
    return add(std::make_unique<ReportLine>(name, left, top, 0.0, length));
}

ReportShape *ReportContainer::addShape(const QString &name, double left, double top, double width, double height,
                                       const QColor &fill)
{
    auto s = std::make_unique<ReportShape>(name, left, top, width, height);
    s->fill = fill;
    return add(std::move(s));
}

ReportPicture *ReportContainer::addPicture(const QString &name, double left, double top, double width, double height)
{
    return add(std::make_unique<ReportPicture>(name, left, top, width, height));
}

ReportObject *ReportContainer::findObject(const QString &name) const
{
    // The first object with the name wins; a later one with the same name is never found.
    for (const auto &o : m_objects)
        if (o->name == name)
            return o.get();
    return nullptr;
}

QSizeF ReportPage::paperSize() const
{
    return orientation == ReportOrientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
}

QSizeF ReportPage::printableSize() const
{
    const QSizeF p = paperSize();
    // Margins are subtracted with no floor: portrait with 10 mm margins gives 190 x 277.
    return QSizeF(p.width() - marginLeft - marginRight, p.height() - marginTop - marginBottom);
}

ReportBand *ReportPage::addBand(const QString &name, BandKind kind, double height)
{
    m_bands.push_back(std::make_unique<ReportBand>(name, kind, height));
    return m_bands.back().get();
}

ReportPage *Report::addPage(const QString &name)
{
    m_pages.push_back(std::make_unique<ReportPage>(name));
    return m_pages.back().get();
}

ReportObject *Report::findObject(const QString &name) const
{
    // For each page, the page's own objects are searched before its bands.
    for (const auto &p : m_pages) {
        if (ReportObject *o = p->findObject(name))
            return o;
        for (const auto &b : p->bands())
            if (ReportObject *o = b->findObject(name))
                return o;
    }
    return nullptr;
}

// The cast applies to the first object with the name: if that object is of another kind, the
// result is null even when a later object of the right kind has the same name.
ReportMemo *Report::findMemo(const QString &name) const { return dynamic_cast<ReportMemo *>(findObject(name)); }
ReportLine *Report::findLine(const QString &name) const { return dynamic_cast<ReportLine *>(findObject(name)); }
ReportShape *Report::findShape(const QString &name) const { return dynamic_cast<ReportShape *>(findObject(name)); }
ReportPicture *Report::findPicture(const QString &name) const { return dynamic_cast<ReportPicture *>(findObject(name)); }

ReportBand *Report::findBand(const QString &name) const
{
    for (const auto &p : m_pages)
        for (const auto &b : p->bands())
            if (b->name == name)
                return b.get();
    return nullptr;
}

ReportPage *Report::findPage(const QString &name) const
{
    for (const auto &p : m_pages)
        if (p->name == name)
            return p.get();
    return nullptr;
}

ReportMemo &Report::memo(const QString &name) const
{
    ReportMemo *m = findMemo(name);
    if (!m)
        throw ReportError(QStringLiteral("Il modello di stampa \"%1\" non contiene il testo \"%2\".").arg(m_name, name));
    return *m;
}

ReportPicture &Report::picture(const QString &name) const
{
    ReportPicture *p = findPicture(name);
    if (!p)
        throw ReportError(QStringLiteral("Il modello di stampa \"%1\" non contiene l'immagine \"%2\".").arg(m_name, name));
    return *p;
}

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

void LayoutMemo(const ReportMemo &m, QPointF at, QList<DrawItem> &out)
{
    // The fill is output before the text, so it is drawn under it.
    const QRectF box(at.x() + m.left, at.y() + m.top, m.width, m.height);
    if (m.fill.isValid()) {
        DrawItem r;
        r.kind = DrawItem::Rect;
        r.objectName = m.name;
        r.rect = box;
        r.fill = m.fill;
        r.color = QColor(); // no outline
        out << r;
    }
    const StandardFace face = FaceForFamily(m.font.family);
    const bool bold = m.font.bold;
    const double size = m.font.size;
    const QStringList lines = LayoutLines(PrintableText(m.text), face, bold, size, m.width - 2 * m.paddingX, m.wordWrap);
    if (lines.isEmpty())
        return;
    const double lh = LineHeightMm(size);
    // Face metrics are in thousandths of the size: 750 at 10 points is 7.5 points, or 2.65 mm.
    const double ascent = FaceAscent(face, bold) / 1000.0 * size / kPointsPerMm;
    const double descent = FaceDescent(face, bold) / 1000.0 * size / kPointsPerMm;
    const double innerTop = box.top() + m.paddingY;
    const double innerHeight = m.height - 2 * m.paddingY;
    const double block = lines.size() * lh;
    double y0 = innerTop;
    // Example: an inner height of 10 mm with two 4 mm lines gives an 8 mm block, so Center starts
    // 1 mm below innerTop and Bottom starts 2 mm below it.
    if (m.verticalAlign == VerticalAlign::Center)
        y0 = innerTop + (innerHeight - block) / 2;
    else if (m.verticalAlign == VerticalAlign::Bottom)
        y0 = innerTop + innerHeight - block;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // A blank line draws nothing but still takes its slot, because slotTop uses its index.
        if (line.isEmpty())
            continue;
        DrawItem t;
        t.kind = DrawItem::Text;
        t.objectName = m.name;
        t.rect = box;
        t.text = line;
        t.face = face;
        t.bold = bold;
        t.size = size;
        t.color = m.font.color;
        t.width = TextWidthMm(line, face, bold, size);
        double x = box.left() + m.paddingX;
        // Centring uses the whole box width and ignores paddingX; Right keeps paddingX from the
        // right edge.
        if (m.align == TextAlign::Center)
            x = box.left() + (box.width() - t.width) / 2;
        else if (m.align == TextAlign::Right)
            x = box.right() - m.paddingX - t.width;
        const double slotTop = y0 + i * lh;
        // The glyph height, ascent minus descent, is centred in the line's slot, and the baseline
        // lies ascent below the glyph top.
        t.origin = QPointF(x, slotTop + (lh - (ascent - descent)) / 2 + ascent);
        out << t;
    }
}

void LayoutObject(const ReportObject &o, QPointF at, QList<DrawItem> &out)
{
    if (auto m = dynamic_cast<const ReportMemo *>(&o)) {
        LayoutMemo(*m, at, out);
    } else if (auto l = dynamic_cast<const ReportLine *>(&o)) {
        DrawItem d;
        d.kind = DrawItem::Line;
        d.objectName = l->name;
        d.rect = QRectF(at.x() + l->left, at.y() + l->top, l->width, l->height);
        d.color = l->color;
        d.lineWidth = l->lineWidth;
        out << d;
    } else if (auto s = dynamic_cast<const ReportShape *>(&o)) {
        DrawItem d;
        d.kind = DrawItem::Rect;
        d.objectName = s->name;
        d.rect = QRectF(at.x() + s->left, at.y() + s->top, s->width, s->height);
        d.fill = s->fill;
        d.color = s->outline;
        d.lineWidth = s->lineWidth;
        out << d;
    } else if (auto p = dynamic_cast<const ReportPicture *>(&o)) {
        if (p->picture.isNull() || p->picture.width() <= 0 || p->picture.height() <= 0)
            return;
        // scale is in millimetres per pixel, the smaller of the two fits: a 40 x 20 mm box and a
        // 400 x 100 picture give min(0.1, 0.2) = 0.1, so the picture is 40 x 10 mm.
        const double scale = std::min(p->width / p->picture.width(), p->height / p->picture.height());
        DrawItem d;
        d.kind = DrawItem::Image;
        d.objectName = p->name;
        d.rect = QRectF(at.x() + p->left, at.y() + p->top, p->picture.width() * scale, p->picture.height() * scale);
        d.image = p->picture;
        out << d;
    }
}

QList<DrawItem> LayoutContainer(const ReportContainer &c, QPointF at)
{
    QList<DrawItem> out;
    for (const auto &o : c.objects())
        LayoutObject(*o, at, out);
    return out;
}

void Shift(QList<DrawItem> &items, double dy)
{
    for (DrawItem &it : items) {
        it.rect.translate(0, dy);
        it.origin.ry() += dy;
    }
}

double GlyphTop(const DrawItem &t) { return t.origin.y() - FaceAscent(t.face, t.bold) / 1000.0 * t.size / kPointsPerMm; }
double GlyphBottom(const DrawItem &t) { return t.origin.y() - FaceDescent(t.face, t.bold) / 1000.0 * t.size / kPointsPerMm; }

// Divides a band's items at height cut: what lies above stays, the rest moves up by cut.
void SplitItems(const QList<DrawItem> &items, double cut, QList<DrawItem> &first, QList<DrawItem> &rest)
{
    for (const DrawItem &it : items) {
        const QRectF r = it.rect.normalized();
        switch (it.kind) {
        case DrawItem::Text:
            // The 1e-9 absorbs rounding. A line kept above the cut has its clip ended at the cut;
            // a line below keeps a clip that starts at the cut, moved up into the rest's
            // coordinates.
            if (GlyphBottom(it) <= cut + 1e-9) {
                DrawItem a = it;
                a.rect.setBottom(std::min(a.rect.bottom(), cut));
                first << a;
            } else {
                DrawItem b = it;
                b.rect.setTop(std::max(b.rect.top(), cut));
                b.rect.translate(0, -cut);
                b.origin.ry() -= cut;
                rest << b;
            }
            break;
        case DrawItem::Image:
            // Pictures are never divided: one that starts above the cut stays whole, even if it
            // reaches past the cut.
            if (r.top() < cut) {
                first << it;
            } else {
                DrawItem b = it;
                b.rect.translate(0, -cut);
                rest << b;
            }
            break;
        case DrawItem::Rect:
        case DrawItem::Line:
            // A horizontal line lying exactly on the cut has top == cut, so it moves to the rest,
            // while a rectangle that ends at the cut stays.
            if (r.bottom() <= cut + 1e-9 && (r.top() < cut || it.kind == DrawItem::Rect)) {
                first << it;
            } else if (r.top() >= cut) {
                DrawItem b = it;
                b.rect.translate(0, -cut);
                rest << b;
            } else {
                // An item that crosses the cut is divided: a rectangle from 5 to 15 cut at 10
                // leaves 5 to 10 here and 0 to 5 in the rest.
                DrawItem a = it, b = it;
                a.rect = QRectF(r.left(), r.top(), r.width(), cut - r.top());
                b.rect = QRectF(r.left(), 0, r.width(), r.bottom() - cut);
                first << a;
                rest << b;
            }
            break;
        }
    }
}

class SheetBuilder
{
public:
    SheetBuilder(const ReportPage &page, PreparedReport &out) : m_page(page), m_out(out)
    {
        // The first sheet opens at once, so a page with no bands still gives one sheet.
        m_bottom = page.paperSize().height() - page.marginBottom;
        newSheet();
    }

    void placeBand(const ReportBand &band)
    {
        QList<DrawItem> items = LayoutContainer(band, QPointF(m_page.marginLeft, 0));
        double h = std::max(0.0, band.height);
        for (;;) {
            const double avail = m_bottom - m_y;
            if (h <= avail + 1e-9) {
                Shift(items, m_y);
                m_out.pages.last().items += items;
                m_y += h;
                return;
            }
            const bool atTop = m_y <= m_page.marginTop + 1e-9;
            // A band that may not split goes whole to a fresh sheet, unless it already starts at
            // the top or would not fit even on an empty sheet; in those cases it is split like any
            // other band.
            if (!band.allowSplit && !atTop && h <= m_bottom - m_page.marginTop + 1e-9) {
                newSheet();
                continue;
            }
            // Split between text lines: no line is cut in two.
            double cut = avail;
            // Example: with m_y 270, m_bottom 287 and avail 17, a text line spanning 15 to 19
            // gives cut 15; the rest, 15 mm shorter, continues on the next sheet.
            for (const DrawItem &it : items)
                if (it.kind == DrawItem::Text && GlyphTop(it) < cut && GlyphBottom(it) > cut)
                    cut = std::min(cut, GlyphTop(it));
            // A cut at 0 means the band's first line crosses the bottom: the band then starts a
            // new sheet, unless it is already at the top of one.
            if (cut <= 1e-9) {
                if (!atTop) {
                    newSheet();
                    continue;
                }
                cut = avail; // a line taller than a sheet: cut it
            }
            QList<DrawItem> first, rest;
            SplitItems(items, cut, first, rest);
            Shift(first, m_y);
            m_out.pages.last().items += first;
            newSheet();
            items = rest;
            // rest is already in coordinates that start at the cut, so only the height left to
            // place shrinks.
            h -= cut;
        }
    }

private:
    void newSheet()
    {
        PreparedPage p;
        p.size = m_page.paperSize();
        p.orientation = m_page.orientation;
        // Objects placed on the page itself stand on every sheet of it.
        p.items = LayoutContainer(m_page, QPointF(m_page.marginLeft, m_page.marginTop));
        m_out.pages << p;
        m_y = m_page.marginTop;
    }

    const ReportPage &m_page;
    PreparedReport &m_out;
    double m_bottom = 0;
    double m_y = 0;
};

} // namespace

void Report::prepare()
{
    // The reset keeps a second call from adding to the earlier pages; each template page's sheets
    // follow those of the page before it.
    m_prepared = PreparedReport();
    m_prepared.name = m_name;
    for (const auto &page : m_pages) {
        SheetBuilder sheets(*page, m_prepared);
        // Kinds are placed in this fixed order whatever order the bands were added in; within a
        // kind, bands go in the order they were added.
        for (BandKind kind : {BandKind::ReportTitle, BandKind::MasterData, BandKind::Footer}) {
            for (const auto &band : page->bands()) {
                if (band->kind != kind)
                    continue;
                // Only master data repeats, rowCount times, and a negative count gives no rows;
                // other kinds are placed once and ignore rowCount.
                const int rows = kind == BandKind::MasterData ? std::max(0, band->rowCount) : 1;
                for (int r = 0; r < rows; ++r) {
                    // beforeRow also runs for a title or footer, with row 0. Its changes show
                    // because placeBand reads the band's objects afresh.
                    if (band->beforeRow)
                        band->beforeRow(r);
                    sheets.placeBand(*band);
                }
            }
        }
    }
}
