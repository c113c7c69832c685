#pragma once
// Draws prepared pages with QPainter: the printer, the preview and page pictures.
#include "report/data/PageModel.h"

#include <QImage>

class QPainter;

// Draws one sheet; the painter's origin is the sheet's top-left corner and pxPerMm its scale.
void PaintPreparedPage(QPainter &painter, const PreparedPage &page, double pxPerMm);
// The sheet as a white picture at a resolution (dots per inch).
QImage RenderPageImage(const PreparedPage &page, double dpi);
