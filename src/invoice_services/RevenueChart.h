#pragma once
// The chart of the revenue window: the twelve month points of one year as bars or as a pie,
// each point with its month's label and colour, under the title "Statistiche incassi mensili",
// with the legend ("Incassi:") and the foot below. Qt Charts draws flat charts: there is no
// 3-D view.
#include "invoice_services/data/Summaries.h"

#include <QChartView>
#include <QList>

class QAbstractSeries;
class QBarCategoryAxis;
class QGraphicsSimpleTextItem;
class QPainter;

enum class RevenueChartKind { Bars, Pie };

class TRevenueChart : public QChartView
{
    Q_OBJECT
public:
    explicit TRevenueChart(QWidget *parent = nullptr);

    // The points shown, in month order (none after clearPoints).
    const QList<RevenueMonth> &points() const { return m_points; }
    void clearPoints();
    void setPoints(const std::array<RevenueMonth, 12> &months);

    // The series is replaced by one of the other kind holding the same points; choosing the
    // kind shown changes nothing.
    RevenueChartKind kind() const { return m_kind; }
    void setKind(RevenueChartKind kind);
    // The one series of the chart.
    QAbstractSeries *series() const { return m_series; }

    // The whole chart drawn into target (a printed page), in proportion and centred.
    void paintChart(QPainter &painter, const QRectF &target);

    QGraphicsSimpleTextItem *footText() const { return m_foot; }
    QGraphicsSimpleTextItem *legendTitle() const { return m_legendTitle; }
    // The month axis under the bars (none for the pie).
    QBarCategoryAxis *monthAxis() const { return m_monthAxis; }

private:
    void rebuildSeries();
    void placeTexts();
    // The month names stay whole: in the legend a smaller font where the row of names is wider
    // than the chart; under the bars the full names while each fits its bar's room, their first
    // three letters where they do not.
    void fitMonthLabels();

    QList<RevenueMonth> m_points;
    RevenueChartKind m_kind = RevenueChartKind::Bars;
    QAbstractSeries *m_series = nullptr;
    QBarCategoryAxis *m_monthAxis = nullptr;
    QGraphicsSimpleTextItem *m_foot = nullptr;
    QGraphicsSimpleTextItem *m_legendTitle = nullptr;
};
