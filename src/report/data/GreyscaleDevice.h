#pragma once
// Drawing in shades of grey on another paint device: what a print in greyscale gives where the
// device itself cannot turn colours grey (a PDF writer). Every pen, brush, background, gradient
// stop and picture reaches the device as its grey (qGray, the same weights the printers use),
// alpha kept; shapes, text, clipping and transforms reach it unchanged.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

class QBrush;
class QColor;
class QImage;

// The grey of a colour, its alpha kept.
QColor GreyColor(const QColor &color);
// The grey of a picture, its alpha kept.
QImage GreyImage(const QImage &image);
// The brush drawn in grey: its colour, gradient stops or texture; its style and transform kept.
QBrush GreyBrush(const QBrush &brush);

class GreyscalePaintEngine final : public QPaintEngine
{
public:
    explicit GreyscalePaintEngine(QPaintDevice &target);

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;

    void drawRects(const QRectF *rects, int count) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawEllipse(const QRectF &rect) override;
    void drawPath(const QPainterPath &path) override;
    void drawPoints(const QPointF *points, int count) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override;
    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override;
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source, Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF &origin, const QTextItem &item) override;
    Type type() const override { return User; }

private:
    QPaintDevice &m_target;
    QPainter m_painter; // on the target while a painter is active on the grey device
};

// A paint device of the target's size and resolution; a painter on it draws on the target in
// grey. Pages are the target's business: turn them on the target (QPdfWriter::newPage) while the
// painter on this device is active.
class GreyscaleDevice final : public QPaintDevice
{
public:
    explicit GreyscaleDevice(QPaintDevice &target);
    ~GreyscaleDevice() override;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPaintDevice &m_target;
    mutable GreyscalePaintEngine m_engine;
};
