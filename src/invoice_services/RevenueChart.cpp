#include "invoice_services/RevenueChart.h"

#include "common/data/Numbers.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

const QString SeriesName = QStringLiteral("Series1");

QFont ChartFont(int pointSize) { return QFont(QStringLiteral("Verdana"), pointSize, QFont::Bold); }

// Text on a coloured point: white on the dark colours, black on the light ones.
QColor TextOn(const QColor &fill) { return fill.lightnessF() < 0.45 ? QColor(Qt::white) : QColor(Qt::black); }

// A thin dark outline keeps the palest colours (September is nearly white) visible.
const QColor Outline(0x40, 0x40, 0x40);

} // namespace

TRevenueChart::TRevenueChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("ChartStats"));
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    auto *c = new QChart;
    c->setBackgroundRoundness(0);
    c->setTitle(RevenueChartCaption);
    c->setTitleFont(ChartFont(20));
    c->setTitleBrush(QColor(0x1B, 0x3F, 0x8B));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setFont(QFont(QStringLiteral("Verdana"), 9));
    setChart(c);

    m_legendTitle = new QGraphicsSimpleTextItem(RevenueChartLegendTitle, c);
    m_legendTitle->setFont(ChartFont(10));
    m_foot = new QGraphicsSimpleTextItem(RevenueChartFoot, c);
    m_foot->setFont(ChartFont(11));
    // Room above the legend's markers for its title and below the chart for the foot.
    c->legend()->setContentsMargins(0, m_legendTitle->boundingRect().height() + 6, 0, 0);
    c->setMargins(QMargins(10, 10, 10, int(m_foot->boundingRect().height()) + 14));
    connect(c, &QGraphicsWidget::geometryChanged, this, [this] { placeTexts(); });
    connect(c->legend(), &QGraphicsWidget::geometryChanged, this, [this] { placeTexts(); });
    connect(c, &QChart::plotAreaChanged, this, [this] { fitMonthLabels(); });
    connect(c, &QGraphicsWidget::geometryChanged, this, [this] { fitMonthLabels(); });
    rebuildSeries();
}

void TRevenueChart::clearPoints()
{
    m_points.clear();
    rebuildSeries();
}

void TRevenueChart::setPoints(const std::array<RevenueMonth, 12> &months)
{
    m_points = QList<RevenueMonth>(months.begin(), months.end());
    rebuildSeries();
}

void TRevenueChart::setKind(RevenueChartKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    rebuildSeries();
}

void TRevenueChart::rebuildSeries()
{
    QChart *c = chart();
    c->removeAllSeries();
    m_monthAxis = nullptr;
    for (QAbstractAxis *axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }

    if (m_kind == RevenueChartKind::Bars) {
        // One set per month, holding its value in its own month only: each bar takes its
        // month's colour and the legend names the months.
        auto *bars = new QStackedBarSeries;
        QStringList months;
        double low = 0, high = 0;
        for (qsizetype i = 0; i < m_points.size(); ++i) {
            const RevenueMonth &m = m_points.at(i);
            auto *set = new QBarSet(m.label);
            for (qsizetype j = 0; j < m_points.size(); ++j)
                set->append(i == j ? m.value : 0.0);
            set->setColor(QColor::fromRgba(m.argb));
            set->setBorderColor(Outline);
            set->setLabelColor(TextOn(set->color()));
            set->setLabelFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
            bars->append(set);
            months << m.label;
            low = std::min(low, m.value);
            high = std::max(high, m.value);
        }
        bars->setLabelsVisible(true);
        bars->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
        bars->setLabelsPrecision(15);
        bars->setBarWidth(0.7);
        c->addSeries(bars);
        auto *x = new QBarCategoryAxis;
        x->append(months);
        x->setLabelsFont(QFont(QStringLiteral("Verdana"), 8));
        c->addAxis(x, Qt::AlignBottom);
        bars->attachAxis(x);
        m_monthAxis = x;
        auto *y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%.0f"));
        // Whole, distinct labels: a step of whole euros, also for a year without invoices.
        const RevenueAxisRange range = RevenueAxis(low, high);
        y->setRange(range.low, range.high);
        y->setTickCount(range.tickCount);
        y->setMinorTickCount(0);
        c->addAxis(y, Qt::AlignLeft);
        bars->attachAxis(y);
        m_series = bars;
    } else {
        // A pie has no room for a month below zero: such a month draws no slice.
        auto *pie = new QPieSeries;
        for (const RevenueMonth &m : m_points) {
            QPieSlice *slice = pie->append(FloatToStr(m.value), std::max(0.0, m.value));
            slice->setColor(QColor::fromRgba(m.argb));
            slice->setBorderColor(Outline);
            slice->setLabelVisible(m.value > 0);
            slice->setLabelFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
        }
        pie->setPieSize(0.75);
        c->addSeries(pie);
        // The slices are labelled with their values, the legend with the months.
        const QList<QLegendMarker *> markers = c->legend()->markers(pie);
        for (qsizetype i = 0; i < markers.size() && i < m_points.size(); ++i)
            markers.at(i)->setLabel(m_points.at(i).label);
        m_series = pie;
    }
    m_series->setName(SeriesName);
    placeTexts();
    fitMonthLabels();
}

void TRevenueChart::fitMonthLabels()
{
    if (m_points.isEmpty())
        return;
    // The legend below the chart is one row of the twelve full names, each after its marker:
    // its font is made smaller, down to 6 points, while the row is wider than the chart.
    QFont legendFont(QStringLiteral("Verdana"), 9);
    for (int points = 9; points >= 6; --points) {
        legendFont.setPointSize(points);
        const QFontMetricsF m(legendFont);
        qreal row = 0;
        for (const RevenueMonth &month : std::as_const(m_points))
            row += m.horizontalAdvance(month.label) + 3 * m.height();
        if (row <= chart()->size().width() - 40)
            break;
    }
    if (chart()->legend()->font() != legendFont)
        chart()->legend()->setFont(legendFont);
    if (!m_monthAxis)
        return;
    const QFontMetricsF metrics(m_monthAxis->labelsFont());
    qreal widest = 0;
    for (const RevenueMonth &m : std::as_const(m_points))
        widest = std::max(widest, metrics.horizontalAdvance(m.label));
    // The axis gives each label the plot's width shared among one more than the bars (its
    // ticks), less its padding and its pen either side.
    const qreal room = chart()->plotArea().width() / (m_points.size() + 1) - 16;
    // Where a full name does not fit, the axis shows the months' first three letters; the legend
    // keeps the full names.
    QStringList labels;
    for (const RevenueMonth &m : std::as_const(m_points))
        labels << (widest <= room ? m.label : m.label.left(3));
    if (m_monthAxis->categories() != labels)
        m_monthAxis->setCategories(labels);
}

void TRevenueChart::placeTexts()
{
    QChart *c = chart();
    const QRectF legend = c->legend()->geometry();
    const QRectF title = m_legendTitle->boundingRect();
    m_legendTitle->setPos(legend.center().x() - title.width() / 2, legend.top() + 2);
    const QRectF foot = m_foot->boundingRect();
    m_foot->setPos((c->size().width() - foot.width()) / 2, c->size().height() - foot.height() - 8);
}

void TRevenueChart::paintChart(QPainter &painter, const QRectF &target)
{
    // A series just replaced has its axes and legend laid out on the event loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRectF source = chart()->sceneBoundingRect();
    if (source.isEmpty())
        return;
    const double scale = std::min(target.width() / source.width(), target.height() / source.height());
    QRectF placed(0, 0, source.width() * scale, source.height() * scale);
    placed.moveCenter(target.center());
    scene()->render(&painter, placed, source, Qt::IgnoreAspectRatio);
}
