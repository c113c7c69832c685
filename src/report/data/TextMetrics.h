#pragma once
// Widths of the standard type faces and the one text layout that every output shares: lines
// are measured with the faces' own character widths, so the printer, the preview and the PDF
// break and place them alike.
#include "report/data/PageModel.h"

#include <QString>
#include <QStringList>

// The standard face that stands for a font family: Arial (and any other family) is Helvetica,
// Courier New Courier, Times New Roman Times.
StandardFace FaceForFamily(const QString &family);
// The family the screen and printer draw a face with (metric-compatible fonts stand in).
QString FamilyForFace(StandardFace face);
// The PDF name of a standard font ("Helvetica-Bold", "Times-Roman" ...).
const char *StandardFontName(StandardFace face, bool bold);

// What a text becomes on paper: characters without a Windows-1252 byte become '?', control
// characters become blanks, line breaks are kept.
QString PrintableText(const QString &text);

// Advance width in millimetres of a printable text (no line breaks) in a face and size (pt).
double TextWidthMm(const QString &text, StandardFace face, bool bold, double size);
// Ascent and descent (descent negative) in thousandths of the size.
int FaceAscent(StandardFace face, bool bold);
int FaceDescent(StandardFace face, bool bold);
// Height of one text line in millimetres.
double LineHeightMm(double size);

// Splits a printable text into lines: at every line break and, with wrapping, between words
// where the next word would pass width (a word longer than a whole line is broken between
// characters). Without wrapping, each paragraph stays one line (the box cuts it).
QStringList LayoutLines(const QString &text, StandardFace face, bool bold, double size, double width, bool wordWrap);
