/*
 * Turns colours, pictures and brushes grey and sends everything painted on a grey device to a real
 * target. A QPainter begun on GreyscaleDevice gets the GreyscalePaintEngine from paintEngine().
 * The engine's begin opens its own inner QPainter on the target. updateState copies each changed
 * state field into that painter, with pens, brushes and background passed through GreyBrush, and
 * each draw call forwards shapes unchanged and pictures through GreyImage. metric reports the
 * target's figures, so the outer painter's coordinates are the target's.
 */
#include "report/data/GreyscaleDevice.h"

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

QColor GreyColor(const QColor &color)
{
    // An invalid colour comes back as it is, so a colour that means "none" stays invalid.
    if (!color.isValid())
        return color;
    // qGray weights red, green and blue by 11, 16 and 5 out of 32: pure red (255, 0, 0) gives 255
    // * 11 / 32 = 87, so QColor(87, 87, 87).
    const int grey = qGray(color.rgb());
    return QColor(grey, grey, grey, color.alpha());
}

QImage GreyImage(const QImage &image)
{
    if (image.isNull())
        return image;
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    // ARGB32 is not premultiplied, so qGray sees the true colour, and each pixel is one QRgb that
    // can be rewritten in place, row by row.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return grey;
}

QBrush GreyBrush(const QBrush &brush)
{
    QBrush grey = brush;
    // Solid and pattern styles only need their colour changed on the copy, which keeps style and
    // transform, so they return at once. Gradients and textures are rebuilt as new brushes and
    // fall through to get the transform back.
    switch (brush.style()) {
    case Qt::NoBrush:
        return brush;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
        // gradient() is non-null for these three styles; the copy keeps spread and geometry, and
        // only its stops change.
        QGradient gradient = *brush.gradient();
        QGradientStops stops = gradient.stops();
        for (QGradientStop &stop : stops)
            stop.second = GreyColor(stop.second);
        gradient.setStops(stops);
        grey = QBrush(gradient);
        break;
    }
    case Qt::TexturePattern:
        grey = QBrush(GreyImage(brush.textureImage()));
        break;
    default:
        grey.setColor(GreyColor(brush.color()));
        return grey;
    }
    // A brush built from a gradient or an image starts with no transform, so the original's is put
    // back here.
    grey.setTransform(brush.transform());
    return grey;
}

// ---------------------------------------------------------------------------------------------

GreyscalePaintEngine::GreyscalePaintEngine(QPaintDevice &target) : QPaintEngine(AllFeatures), m_target(target) {}

bool GreyscalePaintEngine::begin(QPaintDevice *)
{
    // The device argument is the grey device itself; the inner painter draws on the target
    // instead.
    return m_painter.begin(&m_target);
}

bool GreyscalePaintEngine::end()
{
    return m_painter.end();
}

void GreyscalePaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags dirty = state.state();
    // The transform first: a clip that comes with it is in its coordinates.
    if (dirty & DirtyTransform)
        m_painter.setTransform(state.transform());
    if (dirty & DirtyPen) {
        QPen pen = state.pen();
        pen.setBrush(GreyBrush(pen.brush()));
        m_painter.setPen(pen);
    }
    if (dirty & DirtyBrush)
        m_painter.setBrush(GreyBrush(state.brush()));
    if (dirty & DirtyBrushOrigin)
        m_painter.setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyFont)
        m_painter.setFont(state.font());
    if (dirty & DirtyBackground)
        m_painter.setBackground(GreyBrush(state.backgroundBrush()));
    if (dirty & DirtyBackgroundMode)
        m_painter.setBackgroundMode(state.backgroundMode());
    if (dirty & DirtyClipRegion)
        m_painter.setClipRegion(state.clipRegion(), state.clipOperation());
    if (dirty & DirtyClipPath)
        m_painter.setClipPath(state.clipPath(), state.clipOperation());
    if (dirty & DirtyClipEnabled)
        m_painter.setClipping(state.isClipEnabled());
    if (dirty & DirtyHints) {
        // All hints are switched off first and then the state's are switched on, so a hint cleared
        // on the grey painter is cleared on the target too.
        m_painter.setRenderHints(m_painter.renderHints(), false);
        m_painter.setRenderHints(state.renderHints(), true);
    }
    if (dirty & DirtyCompositionMode)
        m_painter.setCompositionMode(state.compositionMode());
    if (dirty & DirtyOpacity)
        m_painter.setOpacity(state.opacity());
}

void GreyscalePaintEngine::drawRects(const QRectF *rects, int count) { m_painter.drawRects(rects, count); }

void GreyscalePaintEngine::drawLines(const QLineF *lines, int count) { m_painter.drawLines(lines, count); }

void GreyscalePaintEngine::drawEllipse(const QRectF &rect) { m_painter.drawEllipse(rect); }

void GreyscalePaintEngine::drawPath(const QPainterPath &path) { m_painter.drawPath(path); }

void GreyscalePaintEngine::drawPoints(const QPointF *points, int count) { m_painter.drawPoints(points, count); }

void GreyscalePaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    // Each engine fill mode is mapped to the matching QPainter call; PolylineMode draws an open
    // line with no fill.
    switch (mode) {
    case OddEvenMode:
        m_painter.drawPolygon(points, count, Qt::OddEvenFill);
        break;
    case WindingMode:
        m_painter.drawPolygon(points, count, Qt::WindingFill);
        break;
    case ConvexMode:
        m_painter.drawConvexPolygon(points, count);
        break;
    case PolylineMode:
        m_painter.drawPolyline(points, count);
        break;
    }
}

void GreyscalePaintEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source)
{
    m_painter.drawImage(rect, GreyImage(pixmap.toImage()), source);
}

void GreyscalePaintEngine::drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset)
{
    // drawTiledPixmap takes only a pixmap, so the grey image is turned back into one.
    m_painter.drawTiledPixmap(rect, QPixmap::fromImage(GreyImage(pixmap.toImage())), offset);
}

void GreyscalePaintEngine::drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                                     Qt::ImageConversionFlags flags)
{
    m_painter.drawImage(rect, GreyImage(image), source, flags);
}

void GreyscalePaintEngine::drawTextItem(const QPointF &origin, const QTextItem &item)
{
    // The text's colour is the pen's, already grey.
    m_painter.drawTextItem(origin, item);
}

// ---------------------------------------------------------------------------------------------

GreyscaleDevice::GreyscaleDevice(QPaintDevice &target) : m_target(target), m_engine(target) {}

GreyscaleDevice::~GreyscaleDevice() = default;

// The method is const but hands out the engine for painting, which is why the member is mutable.
QPaintEngine *GreyscaleDevice::paintEngine() const { return &m_engine; }

int GreyscaleDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_target.width();
    case PdmHeight: return m_target.height();
    case PdmWidthMM: return m_target.widthMM();
    case PdmHeightMM: return m_target.heightMM();
    case PdmNumColors: return m_target.colorCount();
    case PdmDepth: return m_target.depth();
    case PdmDpiX: return m_target.logicalDpiX();
    case PdmDpiY: return m_target.logicalDpiY();
    case PdmPhysicalDpiX: return m_target.physicalDpiX();
    case PdmPhysicalDpiY: return m_target.physicalDpiY();
    case PdmDevicePixelRatio: return int(m_target.devicePixelRatio());
    // The integer ratio truncates; the scaled metric, multiplied by devicePixelRatioFScale, keeps
    // a fractional ratio such as 1.5.
    case PdmDevicePixelRatioScaled: return int(m_target.devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}
