// The chart module: the bars, axes, legend and labels of a BarChart drawn with Qt Charts. The
// program opens it when it makes its first chart (see barchart.cpp).
#include "platform/chart/canvas.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPainter>
#include <QPointer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// A round upper bound for the value axis, so the labels above the bars stay inside.
double niceMax(double v) {
    if (v <= 0) return 1;
    const double e = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (v * 1.08 <= m * e) return m * e;
    return 12 * e;
}

class BarCanvas final : public chart::Canvas {
public:
    explicit BarCanvas(QWidget* parent) : m_chart(new QChart) {
        m_chart->setBackgroundBrush(Qt::white);
        m_chart->legend()->setVisible(true);
        m_chart->legend()->setAlignment(Qt::AlignBottom);
        QFont tf(QStringLiteral("Noto Sans CJK SC"));
        tf.setPointSize(12);
        tf.setBold(true);
        m_chart->setTitleFont(tf);
        m_chart->setTitleBrush(QColor(Qt::blue));
        m_view = new QChartView(m_chart, parent);
        m_view->setObjectName(QStringLiteral("ChartView"));
        m_view->setRenderHint(QPainter::Antialiasing);
        m_placing = QObject::connect(m_chart, &QChart::plotAreaChanged, m_view, [this] { placeLabels(); });
        // The series and both axes stay for the chart's life: replacing them leaves the old
        // axes' items in the scene until the event loop deletes them, and a picture taken
        // before then would show both.
        m_bars = new QBarSeries;
        m_chart->addSeries(m_bars);
        m_xAxis = new QBarCategoryAxis;
        m_yAxis = new QValueAxis;
        m_chart->addAxis(m_xAxis, Qt::AlignBottom);
        m_chart->addAxis(m_yAxis, Qt::AlignLeft);
        m_bars->attachAxis(m_xAxis);
        m_bars->attachAxis(m_yAxis);
    }
    // The view owns the chart and its labels.
    ~BarCanvas() override {
        QObject::disconnect(m_placing);
        delete m_view.data();
    }

    QWidget* widget() override { return m_view; }
    QChart* chart() const override { return m_chart; }
    void setTitle(const QString& title) override { m_chart->setTitle(title); }
    void setTitleColor(const QColor& c) override { m_chart->setTitleBrush(c); }
    void setLegendVisible(bool on) override { m_chart->legend()->setVisible(on); }

    void setBars(const chart::Bars& bars) override {
        m_shown = bars;
        clearLabels();
        m_bars->clear();
        double top = 0;
        for (const chart::Bars::Set& s : bars.sets) {
            auto* set = new QBarSet(s.name);
            set->setColor(s.color);
            set->setBorderColor(s.color.darker(130));
            for (double x : s.values) {
                *set << x;
                top = std::max(top, x);
            }
            m_bars->append(set);
        }
        m_xAxis->clear();
        m_xAxis->append(bars.categories);
        const double yMax = niceMax(top);
        m_yAxis->setRange(0, yMax);
        // Whole numbers, unless the steps of a small range would repeat them (0 0 1 1 1).
        m_yAxis->setLabelFormat(yMax < 10 ? QStringLiteral("%.3g") : QStringLiteral("%.0f"));
        placeLabels();
    }

    void setLabels(const QList<QStringList>& labels) override {
        for (qsizetype s = 0; s < m_shown.sets.size(); ++s)
            m_shown.sets[s].labels = labels.value(s);
        placeLabels();
    }

    // Qt's own bar labels cannot follow a number mask, so the labels are our own items
    // placed over the bars.
    void placeLabels() override {
        clearLabels();
        if (m_chart->plotArea().isEmpty()) return;
        const int n = int(m_shown.sets.size());
        const double bw = m_bars->barWidth();
        QFont f(QStringLiteral("Noto Sans CJK SC"));
        f.setPointSize(8);
        for (int s = 0; s < n; ++s) {
            const chart::Bars::Set& set = m_shown.sets[s];
            for (int j = 0; j < set.values.size() && j < set.labels.size(); ++j) {
                const double cx = j - bw / 2 + (s + 0.5) / n * bw;
                const QPointF pos = m_chart->mapToPosition(QPointF(cx, set.values[j]), m_bars);
                auto* item = new QGraphicsSimpleTextItem(set.labels[j], m_chart);
                item->setFont(f);
                item->setBrush(QColor(0x30, 0x30, 0x30));
                const QRectF br = item->boundingRect();
                item->setPos(pos.x() - br.width() / 2, pos.y() - br.height() - 2);
                item->setZValue(10);
                m_labelItems << item;
            }
        }
    }

    QImage picture(const QSize& sz, bool shown) override {
        if (!shown) {
            m_view->resize(sz);
            m_chart->resize(sz);
        }
        // New values lay out the legend and axes through posted events; a picture taken before
        // the event loop has run them would show the old layout.
        QCoreApplication::sendPostedEvents(m_chart->legend());
        QCoreApplication::sendPostedEvents(m_chart);
        if (m_chart->layout()) m_chart->layout()->activate();
        QCoreApplication::sendPostedEvents(m_view->scene());
        placeLabels();
        QImage img(sz, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_view->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(sz)), m_chart->geometry());
        p.end();
        return img;
    }

private:
    void clearLabels() {
        qDeleteAll(m_labelItems);
        m_labelItems.clear();
    }

    QChart* m_chart;
    QPointer<QChartView> m_view;
    QBarSeries* m_bars = nullptr;
    QBarCategoryAxis* m_xAxis = nullptr;
    QValueAxis* m_yAxis = nullptr;
    chart::Bars m_shown;
    QList<QGraphicsSimpleTextItem*> m_labelItems;
    QMetaObject::Connection m_placing;
};

} // namespace

extern "C" Q_DECL_EXPORT chart::Canvas* invfree_make_chart_canvas(QWidget* parent) { return new BarCanvas(parent); }
