/*
 * Builds and fills the printed card page. BuildCardPage lays out a portrait page with a drawn
 * folder picture, an orange title band, CardPageRowCount rows of caption and value, and an orange
 * footer band. CardPageFrom turns row designs, whose values are templates with {Field} markers,
 * into captions and values through the fieldText callback. FillCardPage then writes title, rows
 * and footer into the memos by name, so those names must match the ones BuildCardPage gives.
 */
#include "archive_windows/data/CardPage.h"

#include "common/data/Text.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);


ReportFont CardFont(double size, const QColor &color)
{
    ReportFont f;
    f.family = QStringLiteral("Arial");
    f.size = size;
    f.color = color;
    return f;
}

// The folder picture of the page's corner, 82 x 68 pixels.
QImage FolderPicture()
{
    // Premultiplied ARGB filled with transparent, so the corners outside the folder shape stay
    // clear on the page.
    QImage image(82, 68, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xA0, 0x6A, 0x00), 2));
    p.setBrush(QColor(0xF2, 0xB8, 0x3A));
    QPainterPath back;
    // The back of the folder with its tab, drawn before the lighter front flap laid over its lower
    // part.
    back.moveTo(3, 12);
    back.lineTo(28, 12);
    back.lineTo(34, 6);
    back.lineTo(78, 6);
    back.lineTo(78, 64);
    back.lineTo(3, 64);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xFF, 0xD0, 0x5C));
    p.drawRoundedRect(QRectF(3, 20, 75, 44), 3, 3);
    return image;
}

void Centred(ReportMemo *m)
{
    m->verticalAlign = VerticalAlign::Center;
    // Text is not wrapped, so a value longer than its box stays on one line.
    m->wordWrap = false;
}

// The value of a row: the template with every {Field} replaced, in one pass, by the field's
// trimmed text (a value holding braces is never read again).
QString RowValue(const QString &design, const CardFieldText &fieldText)
{
    QString out;
    qsizetype i = 0;
    while (i < design.size()) {
        // Example: the template "Via {Strada}, {Numero}" with fieldText giving " Roma " and "3"
        // yields "Via Roma, 3".
        const qsizetype open = design.indexOf(QLatin1Char('{'), i);
        const qsizetype close = open < 0 ? -1 : design.indexOf(QLatin1Char('}'), open);
        // No '{' is left, or one has no '}' after it: the rest, braces included, is copied
        // unchanged, so "a {b" stays "a {b".
        if (close < 0) {
            out += design.mid(i);
            break;
        }
        out += design.mid(i, open - i);
        out += Trim(fieldText(design.mid(open + 1, close - open - 1)));
        // Scanning resumes after the '}' in the template, so braces in an inserted value are never
        // treated as markers.
        i = close + 1;
    }
    return out;
}

} // namespace

std::unique_ptr<Report> BuildCardPage()
{
    auto report = std::make_unique<Report>(CardPageName);
    ReportPage *p = report->addPage(QStringLiteral("Page1"));
    p->orientation = ReportOrientation::Portrait;
    p->marginLeft = p->marginTop = p->marginRight = p->marginBottom = 10;

    p->addPicture(QStringLiteral("imgLogo"), 3, 3, 17, 13)->setPicture(FolderPicture());
    ReportMemo *title = p->addMemo(QStringLiteral("txtTitolo"), 23, 3, 165, 9, QStringLiteral("Titolo Scheda"),
                                   CardFont(16, Qt::white));
    title->fill = kDarkOrange;
    title->align = TextAlign::Center;
    Centred(title);
    p->addHLine(QStringLiteral("linSepara01"), 23, 16, 165);
    // Rows start 10 apart from 24: row 1 at 24, row 3 at 44, each 6 high, leaving a gap of 4.
    for (int n = 1; n <= CardPageRowCount; ++n) {
        const double top = 24 + 10 * (n - 1);
        ReportMemo *caption = p->addMemo(QStringLiteral("titCampo") + TwoDigits(n), 3, top, 52, 6,
                                         QStringLiteral("Campo %1").arg(n), CardFont(9, Qt::white));
        caption->fill = kTeal;
        Centred(caption);
        Centred(p->addMemo(QStringLiteral("txtCampo") + TwoDigits(n), 60, top, 128, 6, QString(), CardFont(10, Qt::black)));
    }
    p->addHLine(QStringLiteral("linSepara02"), 3, 265, 185);
    // The footer band sits under the separator at 265; its text is replaced when the page is
    // filled.
    ReportMemo *foot = p->addMemo(QStringLiteral("txtCalce"), 3, 269, 185, 6, QStringLiteral("Termine scheda"),
                                  CardFont(10, Qt::white));
    foot->fill = kDarkOrange;
    foot->align = TextAlign::Center;
    Centred(foot);
    return report;
}

QString CardPageFooter(const QDate &date, const QTime &time)
{
    return QStringLiteral("Stampa eseguita in data ") + DateToStr(date) + QStringLiteral(" alle ore ")
           + time.toString(QStringLiteral("HH:mm:ss"));
}

void FillCardPage(Report &page, const CardPageData &data, const QString &footer)
{
    // Every page of the report is set to portrait again before filling.
    for (const auto &p : page.pages())
        p->orientation = ReportOrientation::Portrait;
    page.memo(QStringLiteral("txtTitolo")).setText(data.title);
    for (int n = 1; n <= CardPageRowCount; ++n) {
        // data.rows is 0-based while memo names number from 1: row n fills titCampo and txtCampo
        // with n in two digits.
        const CardPageRow &row = data.rows[std::size_t(n - 1)];
        page.memo(QStringLiteral("titCampo") + TwoDigits(n)).setText(row.caption);
        page.memo(QStringLiteral("txtCampo") + TwoDigits(n)).setText(row.value);
    }
    page.memo(QStringLiteral("txtCalce")).setText(footer);
}

CardPageData CardPageFrom(const QString &title, const std::array<CardPageRowDesign, CardPageRowCount> &rows,
                          const CardFieldText &fieldText)
{
    CardPageData data;
    data.title = title;
    for (std::size_t i = 0; i < rows.size(); ++i)
        data.rows[i] = {QString::fromUtf8(rows[i].caption), RowValue(QString::fromUtf8(rows[i].value), fieldText)};
    return data;
}

