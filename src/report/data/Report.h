#pragma once
// Report templates built in code: A4 pages in millimetres with objects at fixed places and,
// where a page lists data, bands (a title, a master-data band repeated once per row, a footer)
// that flow down the sheet and break onto new sheets. Objects are found by name; preparing
// turns the template into the page model (PageModel.h) that every output draws.
#include "report/data/PageModel.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct ReportFont
{
    QString family = QStringLiteral("Arial");
    double size = 8; // points
    bool bold = false;
    QColor color = Qt::black;
};

// Positions are millimetres from the top-left corner of the printable area (inside the
// margins) for objects placed on a page, or from the band's top-left corner inside a band.
class ReportObject
{
public:
    virtual ~ReportObject() = default;
    QString name;
    double left = 0, top = 0, width = 0, height = 0;

protected:
    ReportObject(const QString &name, double left, double top, double width, double height)
        : name(name), left(left), top(top), width(width), height(height) {}
};

// A text box. Its text is always printed as it is: nothing in it is ever read as markup.
class ReportMemo : public ReportObject
{
public:
    ReportMemo(const QString &name, double left, double top, double width, double height)
        : ReportObject(name, left, top, width, height) {}
    QString text;
    ReportFont font;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wordWrap = false; // without it every line stays one line, cut at the box's edge
    QColor fill;           // invalid: transparent
    double paddingX = 0.53, paddingY = 0.26; // inner margins, mm

    void setText(const QString &t) { text = t; }
    // One memo line per entry.
    void setLines(const QStringList &lines) { text = lines.join(QLatin1Char('\n')); }
    int lineCount() const;
};

// A horizontal (height 0) or vertical (width 0) line.
class ReportLine : public ReportObject
{
public:
    ReportLine(const QString &name, double left, double top, double width, double height)
        : ReportObject(name, left, top, width, height) {}
    QColor color = Qt::black;
    double lineWidth = 0.26;
};

// A rectangle drawn as an outline, filled where a colour is given.
class ReportShape : public ReportObject
{
public:
    ReportShape(const QString &name, double left, double top, double width, double height)
        : ReportObject(name, left, top, width, height) {}
    QColor fill;
    QColor outline = Qt::black;
    double lineWidth = 0.26;
};

// A picture scaled into its box keeping its proportions, placed at the box's top-left corner.
class ReportPicture : public ReportObject
{
public:
    ReportPicture(const QString &name, double left, double top, double width, double height)
        : ReportObject(name, left, top, width, height) {}
    QImage picture;
    void setPicture(const QImage &image) { picture = image; }
};

// Objects of a page or a band, kept in drawing order.
class ReportContainer
{
public:
    ReportMemo *addMemo(const QString &name, double left, double top, double width, double height,
                        const QString &text = QString(), const ReportFont &font = ReportFont());
    ReportLine *addHLine(const QString &name, double left, double top, double length);
    ReportLine *addVLine(const QString &name, double left, double top, double length);
    ReportShape *addShape(const QString &name, double left, double top, double width, double height,
                          const QColor &fill = QColor());
    ReportPicture *addPicture(const QString &name, double left, double top, double width, double height);

    const std::vector<std::unique_ptr<ReportObject>> &objects() const { return m_objects; }
    ReportObject *findObject(const QString &name) const;

private:
    template <class T> T *add(std::unique_ptr<T> obj);
    std::vector<std::unique_ptr<ReportObject>> m_objects;
};

enum class BandKind {
    ReportTitle, // once, at the top of the first sheet
    MasterData,  // once per row
    Footer,      // once, after the rows
};

class ReportBand : public ReportContainer
{
public:
    ReportBand(const QString &name, BandKind kind, double height) : name(name), kind(kind), height(height) {}
    QString name;
    BandKind kind;
    double height; // mm
    // A band taller than the room left on the sheet is split between its text lines and goes
    // on onto the next sheet; otherwise it starts a new sheet whole.
    bool allowSplit = false;
    int rowCount = 1; // master data only
    // Master data: called before each row (0-based) is laid out, to fill the band's objects.
    std::function<void(int row)> beforeRow;
};

class ReportPage : public ReportContainer
{
public:
    explicit ReportPage(const QString &name) : name(name) {}
    QString name;
    ReportOrientation orientation = ReportOrientation::Portrait;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;

    // A4 in the page's orientation, mm.
    QSizeF paperSize() const;
    QSizeF printableSize() const;

    ReportBand *addBand(const QString &name, BandKind kind, double height);
    const std::vector<std::unique_ptr<ReportBand>> &bands() const { return m_bands; }

private:
    std::vector<std::unique_ptr<ReportBand>> m_bands;
};

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

class Report
{
public:
    explicit Report(const QString &name) : m_name(name) {}
    QString name() const { return m_name; }

    ReportPage *addPage(const QString &name);
    const std::vector<std::unique_ptr<ReportPage>> &pages() const { return m_pages; }

    // Finding by name: null when there is no object of that name and kind.
    ReportObject *findObject(const QString &name) const;
    ReportMemo *findMemo(const QString &name) const;
    ReportLine *findLine(const QString &name) const;
    ReportShape *findShape(const QString &name) const;
    ReportPicture *findPicture(const QString &name) const;
    ReportBand *findBand(const QString &name) const;
    ReportPage *findPage(const QString &name) const;
    // As above, but a missing object is a fault of the template: throws ReportError.
    ReportMemo &memo(const QString &name) const;
    ReportPicture &picture(const QString &name) const;

    // Lays the template out afresh into the page model, discarding the last preparation.
    void prepare();
    const PreparedReport &prepared() const { return m_prepared; }

private:
    QString m_name;
    std::vector<std::unique_ptr<ReportPage>> m_pages;
    PreparedReport m_prepared;
};
