/*
 * Paints the program's artwork at whatever size is asked, using QPainter and no image files: a
 * banner, coloured area tiles, pill-shaped caption plates, title text, round icons, and built-in
 * default and blank logos. Every public function starts from a transparent pixmap made by Blank
 * and turns on the same smoothing hints. The anonymous-namespace helpers Person, Sheet and Tile
 * draw the shapes that the area tiles share. Most sizes are fractions of the requested width or
 * height, so each drawing scales with its size. The three named colours are shared across all the
 * drawings.
 */
#include "shared_dialogs/data/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

const QColor kDeepBlue(0x1B, 0x3F, 0x8B);
const QColor kBlue(0x2F, 0x6F, 0xD0);
const QColor kSky(0xA9, 0xC8, 0xF2);

// Filled with transparency so that whatever the shapes leave uncovered shows the background behind
// the pixmap.
QPixmap Blank(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

void Smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The size is set in pixels, so text scales with the pixmap rather than with the screen's point
// size.
QFont Font(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// A person: round head over rounded shoulders, inside the rectangle r.
void Person(QPainter &p, const QRectF &r)
{
    // The head's diameter is 42% of the width. The body is a rounded rectangle 1.6 times the
    // height left below the head, clipped to that space, so only its rounded top shows as
    // shoulders. For example, r 38×56 gives a head of about 16 and a body area starting about 17.2
    // down.
    const double hw = r.width() * 0.42;
    p.drawEllipse(QRectF(r.center().x() - hw / 2, r.top(), hw, hw));
    QPainterPath body;
    const QRectF b(r.left(), r.top() + hw * 1.08, r.width(), r.height() - hw * 1.08);
    body.addRoundedRect(QRectF(b.left(), b.top(), b.width(), b.height() * 1.6), b.width() * 0.45, b.width() * 0.45);
    // save/restore keeps the clip from staying on the caller's painter.
    p.save();
    p.setClipRect(b);
    p.drawPath(body);
    p.restore();
}

// A sheet of paper with a folded corner and text lines.
void Sheet(QPainter &p, const QRectF &r, const QColor &ink)
{
    // The corner cut is 28% of the width. The outline skips the corner, and the triangle drawn
    // next fills it as the folded flap.
    const double fold = r.width() * 0.28;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xD6, 0xE2, 0xF5));
    p.drawPath(corner);
    // The pen is 5% of the sheet's width. The four lines sit at 36%, 50%, 64% and 78% of the
    // height. The last one stops 45% short of the right edge instead of 16%, like the end of a
    // paragraph.
    p.setPen(QPen(ink, r.width() * 0.05, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double y = r.top() + r.height() * (0.36 + 0.14 * i);
        const double right = r.right() - r.width() * (i == 3 ? 0.45 : 0.16);
        p.drawLine(QPointF(r.left() + r.width() * 0.16, y), QPointF(right, y));
    }
}

void Tile(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    // A translucent black copy is drawn 3% of the height lower before the tile itself, so it shows
    // only as a shadow along the bottom.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(r.translated(0, r.height() * 0.03), r.width() * 0.18, r.width() * 0.18);
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.18, r.width() * 0.18);
    // A soft gloss over the upper half.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), r.width() * 0.18, r.width() * 0.18);
}

} // namespace

QPixmap BannerPicture(int width, int height, const QString &title, const QString &subtitle)
{
    QPixmap pix = Blank(width, height);
    QPainter p(&pix);
    Smooth(p);
    // A diagonal gradient fills the banner. Two faint white circles, both partly outside the
    // banner, are laid over it.
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, kDeepBlue);
    g.setColorAt(1, kBlue);
    p.fillRect(pix.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawEllipse(QPointF(width - height * 0.4, height * 0.1), height * 1.1, height * 1.1);
    p.drawEllipse(QPointF(width - height * 1.6, height * 1.2), height * 0.8, height * 0.8);
    // Integer arithmetic. For height 90: the icon is 60 px at x 15, y 15, and textLeft is 15 + 60
    // + 18 = 93.
    const int icon = height * 2 / 3;
    p.drawPixmap(height / 6, (height - icon) / 2, IconDrawing(IconPicture::Logo, icon));
    const int textLeft = height / 6 + icon + height / 5;
    p.setPen(Qt::white);
    // The title font is 30% of the height, capped at 44 px (27 px for height 90). The title box is
    // bottom-aligned in the upper 58%, and the subtitle starts at 60%. Both leave 8 px on the
    // right.
    p.setFont(Font(QStringLiteral("Liberation Sans"), qMin(height * 30 / 100, 44), true));
    p.drawText(QRect(textLeft, 0, width - textLeft - 8, height * 58 / 100), Qt::AlignLeft | Qt::AlignBottom, title);
    p.setPen(QColor(0xDD, 0xE8, 0xFA));
    p.setFont(Font(QStringLiteral("Liberation Sans"), qMin(height * 16 / 100, 18), false));
    p.drawText(QRect(textLeft, height * 60 / 100, width - textLeft - 8, height * 35 / 100), Qt::AlignLeft | Qt::AlignTop, subtitle);
    return pix;
}

QPixmap AreaDrawing(AreaPicture area, int size)
{
    QPixmap pix = Blank(size, size);
    QPainter p(&pix);
    Smooth(p);
    // The tile covers 92% of the size, set 4% from the left and 2% from the top. Its shadow,
    // shifted 3% of the tile height lower, ends near 97% of the size, inside the pixmap.
    const QRectF tile(size * 0.04, size * 0.02, size * 0.92, size * 0.92);
    QColor top, bottom;
    switch (area) {
    case AreaPicture::Clienti: top = QColor(0x4F, 0x9B, 0xF0); bottom = QColor(0x1E, 0x5C, 0xC0); break;
    case AreaPicture::Fornitori: top = QColor(0x3C, 0xC0, 0xA8); bottom = QColor(0x16, 0x86, 0x74); break;
    case AreaPicture::Magazzino: top = QColor(0xF5, 0xB0, 0x46); bottom = QColor(0xD0, 0x7A, 0x12); break;
    case AreaPicture::Inventario: top = QColor(0x9A, 0x7B, 0xE8); bottom = QColor(0x60, 0x44, 0xB8); break;
    case AreaPicture::Preventivi: top = QColor(0x5C, 0xC8, 0x5C); bottom = QColor(0x2B, 0x8E, 0x35); break;
    case AreaPicture::Proforma: top = QColor(0xEF, 0x6F, 0x6F); bottom = QColor(0xC0, 0x33, 0x3A); break;
    case AreaPicture::Trasporto: top = QColor(0x7F, 0xA8, 0xD6); bottom = QColor(0x46, 0x82, 0xB4); break;
    }
    Tile(p, tile, top, bottom);
    // u is one hundredth of the tile's width, so the figures below are laid out on a 0 to 100 grid
    // from the tile's top-left corner, which R converts to pixels.
    const double u = tile.width() / 100.0;
    const QPointF o = tile.topLeft();
    auto R = [&](double x, double y, double w, double h) { return QRectF(o.x() + x * u, o.y() + y * u, w * u, h * u); };
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The second switch draws the white figure. The tile's bottom colour is reused for details, so
    // they match the tile.
    switch (area) {
    case AreaPicture::Clienti:
        // The rear figure is drawn first and half transparent, and the front figure overlaps it
        // fully opaque.
        p.setBrush(QColor(255, 255, 255, 170));
        Person(p, R(52, 22, 32, 56));
        p.setBrush(Qt::white);
        Person(p, R(22, 26, 38, 56));
        break;
    case AreaPicture::Fornitori:
    // Both areas draw the same truck and differ only in tile colours.
    case AreaPicture::Trasporto: {
        p.drawRoundedRect(R(14, 32, 46, 34), 3 * u, 3 * u);
        QPainterPath cab;
        cab.moveTo(o + QPointF(63 * u, 42 * u));
        cab.lineTo(o + QPointF(76 * u, 42 * u));
        cab.lineTo(o + QPointF(86 * u, 54 * u));
        cab.lineTo(o + QPointF(86 * u, 66 * u));
        cab.lineTo(o + QPointF(63 * u, 66 * u));
        cab.closeSubpath();
        p.drawPath(cab);
        p.setBrush(bottom);
        p.drawRect(R(67, 46, 9, 8));
        p.setBrush(Qt::white);
        // The wheels are white with a pen in the tile colour, which separates them from the white
        // body they overlap.
        p.setPen(QPen(bottom, 3 * u));
        p.drawEllipse(R(20, 60, 15, 15));
        p.drawEllipse(R(66, 60, 15, 15));
        break;
    }
    case AreaPicture::Magazzino: {
        // Each box resets its own pen and brush. The tape strip is 20% of the box's width and 35%
        // of its height, centred on the top edge. The third box, at 35 to 65, sits centred on the
        // two lower boxes.
        auto box = [&](double x, double y, double s) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(R(x, y, s, s), 2 * u, 2 * u);
            p.setBrush(QColor(0xF3, 0xC9, 0x86));
            p.drawRect(R(x + s * 0.4, y, s * 0.2, s * 0.35));
        };
        box(18, 48, 30);
        box(52, 48, 30);
        box(35, 16, 30);
        break;
    }
    case AreaPicture::Inventario: {
        p.drawRoundedRect(R(24, 20, 52, 64), 5 * u, 5 * u);
        p.setBrush(QColor(0xD9, 0xD0, 0xF5));
        p.drawRoundedRect(R(38, 14, 24, 12), 3 * u, 3 * u);
        for (int i = 0; i < 3; ++i) {
            const double y = 38 + i * 14;
            // The pen is set on every row because the tick and the line use different pens.
            // NoBrush keeps the open tick path from being filled.
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x48), 3.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath tick;
            tick.moveTo(o + QPointF(31 * u, (y + 1) * u));
            tick.lineTo(o + QPointF(35 * u, (y + 5) * u));
            tick.lineTo(o + QPointF(42 * u, (y - 3) * u));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
            p.setPen(QPen(bottom, 3 * u, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(o + QPointF(48 * u, (y + 1) * u), o + QPointF(68 * u, (y + 1) * u));
        }
        break;
    }
    case AreaPicture::Preventivi: {
        Sheet(p, R(24, 14, 46, 62), bottom);
        // A pencil across the sheet.
        p.save();
        // The origin moves to (70, 64) and turns by -45°. The body spans -30 to -4 along the
        // turned y axis and the tip reaches 6, so the pencil sits at a slant with its point down.
        // restore undoes the transform.
        p.translate(o + QPointF(70 * u, 64 * u));
        p.rotate(-45);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xD4, 0x4D));
        p.drawRect(QRectF(-4 * u, -30 * u, 8 * u, 26 * u));
        p.setBrush(QColor(0xF2, 0xC1, 0x9E));
        QPainterPath tip;
        tip.moveTo(-4 * u, -4 * u);
        tip.lineTo(4 * u, -4 * u);
        tip.lineTo(0, 6 * u);
        tip.closeSubpath();
        p.drawPath(tip);
        p.restore();
        break;
    }
    case AreaPicture::Proforma: {
        Sheet(p, R(20, 14, 46, 62), bottom);
        p.setBrush(QColor(0xFF, 0xD4, 0x4D));
        p.setPen(QPen(QColor(0xB3, 0x7A, 0x00), 1.5 * u));
        // A coin overlaps the sheet's lower right. Its euro sign is drawn at 20 grid units in
        // pixels, centred in the same square.
        p.drawEllipse(R(52, 52, 30, 30));
        p.setPen(QColor(0x8A, 0x5A, 0x00));
        p.setFont(Font(QStringLiteral("Liberation Sans"), int(20 * u), true));
        p.drawText(R(52, 52, 30, 30), Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    }
    return pix;
}

QPixmap CaptionPlate(const QString &text, int width, int height)
{
    QPixmap pix = Blank(width, height);
    QPainter p(&pix);
    Smooth(p);
    // The rectangle is inset 1 px so the 1 px border is not cut at the pixmap's edge. A radius of
    // half the height makes round ends.
    const QRectF r(1, 1, width - 2, height - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xF7, 0xFA, 0xFF));
    g.setColorAt(1, QColor(0xDC, 0xE7, 0xF8));
    p.setPen(QPen(kSky, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, height / 2.0, height / 2.0);
    p.setPen(kDeepBlue);
    p.setFont(Font(QStringLiteral("Liberation Sans"), height * 46 / 100, true));
    p.drawText(pix.rect(), Qt::AlignCenter, text);
    return pix;
}

QPixmap TitlePicture(const QString &text, int width, int height, int pointSize, bool bold, const QColor &colour)
{
    QPixmap pix = Blank(width, height);
    QPainter p(&pix);
    Smooth(p);
    p.setPen(colour);
    // Points are turned into pixels at 96 per inch, a factor of 4/3, with integer division: 12 pt
    // gives 16 px and 10 pt gives 13 px.
    p.setFont(Font(QStringLiteral("Liberation Sans"), pointSize * 4 / 3, bold));
    p.drawText(pix.rect(), Qt::AlignCenter, text);
    return pix;
}

QPixmap IconDrawing(IconPicture icon, int size)
{
    QPixmap pix = Blank(size, size);
    QPainter p(&pix);
    Smooth(p);
    const double s = size;
    const QRectF disc(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    // Info, Web, Email and Euro, which the first switch does not list, keep kBlue.
    QColor fill = kBlue;
    switch (icon) {
    case IconPicture::Esci: fill = QColor(0xD2, 0x3B, 0x3B); break;
    case IconPicture::Guida: fill = QColor(0x2E, 0x9E, 0x48); break;
    case IconPicture::Pdf: fill = QColor(0xC6, 0x28, 0x28); break;
    case IconPicture::Splash: fill = QColor(0xF0, 0x9A, 0x1A); break;
    case IconPicture::Logo: fill = Qt::white; break;
    case IconPicture::Chart: fill = QColor(0x60, 0x44, 0xB8); break;
    case IconPicture::Cancella: fill = QColor(0xD2, 0x3B, 0x3B); break;
    case IconPicture::Immagine: fill = QColor(0x16, 0x86, 0x74); break;
    default: break;
    }
    // The gradient's centre is moved up and left by 15% and 20% of the size, with a radius of 70%.
    // The lighter colour there gives a highlight.
    QRadialGradient g(disc.center() - QPointF(s * 0.15, s * 0.2), s * 0.7);
    g.setColorAt(0, fill.lighter(135));
    g.setColorAt(1, fill);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(disc);
    // The Logo disc is white, so its mark is drawn in deep blue; every other icon uses white ink.
    const QColor ink = icon == IconPicture::Logo ? kDeepBlue : Qt::white;
    p.setPen(ink);
    p.setBrush(ink);
    auto text = [&](const QString &t, double scale, bool bold = true) {
        // The font's pixel size is the given fraction of the icon size, and the text is centred in
        // the disc.
        p.setFont(Font(QStringLiteral("Liberation Serif"), int(s * scale), bold));
        p.drawText(disc, Qt::AlignCenter, t);
    };
    switch (icon) {
    case IconPicture::Info: text(QStringLiteral("i"), 0.62); break;
    case IconPicture::Guida: text(QStringLiteral("?"), 0.62); break;
    case IconPicture::Logo:
        p.setFont(Font(QStringLiteral("Liberation Serif"), int(s * 0.62), true));
        // The letter is moved down by 2% of the size.
        p.drawText(disc.translated(0, s * 0.02), Qt::AlignCenter, QStringLiteral("V"));
        break;
    case IconPicture::Esci: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, s * 0.09, Qt::SolidLine, Qt::RoundCap));
        const QRectF arc(s * 0.28, s * 0.28, s * 0.44, s * 0.44);
        // Qt measures angles in sixteenths of a degree. The arc starts at 120° and spans 300°,
        // which leaves a 60° gap centred on the top; the line from 20% to 48% of the height passes
        // through that gap.
        p.drawArc(arc, 120 * 16, 300 * 16);
        p.drawLine(QPointF(s / 2, s * 0.2), QPointF(s / 2, s * 0.48));
        break;
    }
    case IconPicture::Web: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, s * 0.05));
        const QRectF globe(s * 0.22, s * 0.22, s * 0.56, s * 0.56);
        p.drawEllipse(globe);
        // A narrow ellipse inside the globe serves as a meridian.
        p.drawEllipse(QRectF(s * 0.38, s * 0.22, s * 0.24, s * 0.56));
        p.drawLine(QPointF(s * 0.22, s / 2), QPointF(s * 0.78, s / 2));
        p.drawLine(QPointF(s / 2, s * 0.22), QPointF(s / 2, s * 0.78));
        break;
    }
    case IconPicture::Email: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, s * 0.055, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF env(s * 0.22, s * 0.32, s * 0.56, s * 0.38);
        p.drawRect(env);
        // The flap runs from both top corners down to the centre at 53% of the height.
        p.drawPolyline(QPolygonF({env.topLeft(), QPointF(s / 2, s * 0.53), env.topRight()}));
        break;
    }
    case IconPicture::Pdf: text(QStringLiteral("PDF"), 0.26); break;
    case IconPicture::Euro:
        p.setFont(Font(QStringLiteral("Liberation Sans"), int(s * 0.56), true));
        p.drawText(disc, Qt::AlignCenter, QStringLiteral("€"));
        break;
    case IconPicture::Cancella:
        p.setPen(QPen(ink, s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.34, s * 0.34), QPointF(s * 0.66, s * 0.66));
        p.drawLine(QPointF(s * 0.66, s * 0.34), QPointF(s * 0.34, s * 0.66));
        break;
    case IconPicture::Immagine: {
        // A small landscape: frame, sun and hills.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, s * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF frame(s * 0.24, s * 0.3, s * 0.52, s * 0.4);
        p.drawRect(frame);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(s * 0.4, s * 0.42), s * 0.05, s * 0.05);
        p.drawPolygon(QPolygonF({QPointF(s * 0.27, s * 0.67), QPointF(s * 0.46, s * 0.5), QPointF(s * 0.58, s * 0.6),
                                 QPointF(s * 0.64, s * 0.54), QPointF(s * 0.73, s * 0.67)}));
        break;
    }
    case IconPicture::Splash: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36° apart, start straight up (-π/2, since y grows downward) and
            // alternate between radii of 34% and 16% of the size. The star is shifted 2% down.
            // Point 0 starts the path.
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rad = (i % 2 ? 0.16 : 0.34) * s;
            const QPointF pt(s / 2 + rad * std::cos(a), s / 2 + rad * std::sin(a) + s * 0.02);
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(Qt::NoPen);
        p.drawPath(star);
        break;
    }
    case IconPicture::Chart: {
        p.setPen(Qt::NoPen);
        const double w = s * 0.11;
        const double heights[] = {0.2, 0.34, 0.26, 0.44};
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(s * 0.24 + i * (w + s * 0.03), s * 0.72 - heights[i] * s, w, heights[i] * s));
        break;
    }
    }
    return pix;
}

QImage DefaultLogoImage()
{
    // A fixed 297×184 opaque image on white: a frame inset 6 px, a blue disc holding a euro sign,
    // and two lines of text with a small caption beneath.
    QImage img(297, 184, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Smooth(p);
    QLinearGradient g(0, 0, 297, 184);
    g.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
    g.setColorAt(1, QColor(0xDC, 0xE7, 0xF8));
    p.setPen(QPen(kSky, 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(6, 6, 285, 172), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(24, 44, 96, 96));
    p.setPen(Qt::white);
    p.setFont(Font(QStringLiteral("Liberation Serif"), 64, true));
    p.drawText(QRectF(24, 46, 96, 96), Qt::AlignCenter, QStringLiteral("€"));
    p.setPen(kDeepBlue);
    p.setFont(Font(QStringLiteral("Liberation Sans"), 26, true));
    p.drawText(QRectF(132, 54, 150, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("La tua"));
    p.drawText(QRectF(132, 88, 150, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ditta"));
    p.setPen(QColor(0x55, 0x6B, 0x8F));
    p.setFont(Font(QStringLiteral("Liberation Sans"), 12, false));
    p.drawText(QRectF(132, 126, 150, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("logo predefinito"));
    return img;
}

QImage BlankLogoImage()
{
    // A 2×2 opaque white image, which unlike a default QImage is not null.
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
