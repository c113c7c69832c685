/*
 * Draws the page model with QPainter, turning millimetres into device units with k, the device
 * units per mm. PaintPreparedPage draws the items in order. Text is drawn in a screen font and
 * stretched to the width the shared layout measured. RenderPageImage makes a white picture whose
 * resolution matches k and draws one page on it.
 */
#include "report/data/PainterRenderer.h"

#include "report/data/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

QRectF ToPx(const QRectF &r, double k) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); }

void PaintText(QPainter &p, const DrawItem &t, double k)
{
    QFont font(FamilyForFace(t.face));
    font.setBold(t.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // The size in the device's points that gives t.size points on paper.
    const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
    // Example: on a 96 dpi device with k for 192 dpi, 25.4 * k / dpi is 2, so 8 points become 16;
    // when k matches the device, the size is unchanged.
    font.setPointSizeF(t.size * (25.4 * k) / dpi);
    p.setFont(font);
    const double target = t.width * k;
    const double drawn = QFontMetricsF(font, p.device()).horizontalAdvance(t.text);
    // Clip, pen, translation and stretch are undone at restore, so they do not carry over to the
    // next item.
    p.save();
    p.setClipRect(ToPx(t.rect, k), Qt::IntersectClip);
    p.setPen(t.color);
    p.translate(t.origin.x() * k, t.origin.y() * k);
    // The shared layout measured the line in the standard face: stretch the screen font to it.
    if (drawn > 0 && target > 0)
        p.scale(target / drawn, 1.0);
    p.drawText(QPointF(0, 0), t.text);
    p.restore();
}

} // namespace

void PaintPreparedPage(QPainter &p, const PreparedPage &page, double k)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const DrawItem &it : page.items) {
        switch (it.kind) {
        case DrawItem::Text:
            PaintText(p, it, k);
            break;
        case DrawItem::Line: {
            QPen pen(it.color);
            pen.setWidthF(it.lineWidth * k);
            // Square caps extend each end by half the pen width, so two lines that meet close the
            // corner.
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            p.drawLine(QPointF(it.rect.left() * k, it.rect.top() * k), QPointF(it.rect.right() * k, it.rect.bottom() * k));
            break;
        }
        case DrawItem::Rect: {
            const QRectF r = ToPx(it.rect, k);
            // The fill goes first so the outline is drawn over it; the brush is cleared so
            // drawRect does not fill the rectangle again.
            if (it.fill.isValid())
                p.fillRect(r, it.fill);
            if (it.color.isValid()) {
                QPen pen(it.color);
                pen.setWidthF(it.lineWidth * k);
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        case DrawItem::Image: {
            const QRectF r = ToPx(it.rect, k);
            p.fillRect(r, Qt::white); // pictures are not transparent
            p.drawImage(r, it.image);
            break;
        }
        }
    }
    p.restore();
}

QImage RenderPageImage(const PreparedPage &page, double dpi)
{
    const double k = dpi / 25.4;
    // Sizes are rounded to whole pixels and are at least 1: A4 portrait at 96 dpi is 793.7 x
    // 1122.5, which gives 794 x 1123.
    QImage img(qMax(1, qRound(page.size.width() * k)), qMax(1, qRound(page.size.height() * k)), QImage::Format_RGB32);
    // The resolution is set so that logicalDpiY, which PaintText reads, equals dpi: 96 dpi is 3780
    // dots per metre.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    PaintPreparedPage(p, page, k);
    p.end();
    return img;
}
