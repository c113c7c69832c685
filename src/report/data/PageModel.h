#pragma once
// The prepared pages of a report: what the printer, the preview and the PDF writer draw.
// Everything is already measured and placed, in millimetres from the sheet's top-left corner,
// so the three outputs draw the same lines at the same places.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The three standard type faces every output has without embedding a font file.
enum class StandardFace { Helvetica, Courier, Times };

struct DrawItem
{
    enum Kind { Text, Line, Rect, Image };
    Kind kind = Text;
    QString objectName; // the template object the item was made from

    // Text: one already wrapped line drawn from origin (left end of the baseline), cut at rect.
    // Rect: the rectangle. Image: where the picture is drawn. Line: from rect.topLeft() to
    // rect.bottomRight() (a horizontal or vertical line has a zero height or width).
    QRectF rect;

    QString text;      // as printed: only characters of the Windows-1252 code page
    StandardFace face = StandardFace::Helvetica;
    bool bold = false;
    double size = 8;   // points
    QPointF origin;    // mm
    double width = 0;  // mm, the measured advance of text in the standard face

    QColor color = Qt::black; // text colour, line colour or outline (invalid: no outline)
    QColor fill;              // Rect: fill colour (invalid: not filled)
    double lineWidth = 0.26;  // mm
    QImage image;
};

enum class ReportOrientation { Portrait, Landscape };

struct PreparedPage
{
    QSizeF size; // mm: 210 x 297 portrait, 297 x 210 landscape
    ReportOrientation orientation = ReportOrientation::Portrait;
    QList<DrawItem> items; // in drawing order

    // The text lines drawn for one template object, top to bottom (empty when none).
    QStringList linesOf(const QString &objectName) const;
    // The items made from one template object.
    QList<DrawItem> itemsOf(const QString &objectName) const;
};

struct PreparedReport
{
    QString name;
    QList<PreparedPage> pages;
};

// Millimetres and points.
constexpr double kPointsPerMm = 72.0 / 25.4;
