#include "platform/chart/barchart.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QImageWriter>
#include <QLegend>
#include <QPainter>
#include <QSaveFile>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

const QColor kPalette[] = {QColor(Qt::red),          QColor(0x1f, 0x5f, 0xbf), QColor(0x2e, 0x9e, 0x3e),
                           QColor(0xe0, 0x9a, 0x10), QColor(0x8e, 0x44, 0xad), QColor(0x16, 0xa0, 0xa0)};

// A round upper bound for the value axis, so the labels above the bars stay inside.
double niceMax(double v) {
    if (v <= 0) return 1;
    const double e = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (v * 1.08 <= m * e) return m * e;
    return 12 * e;
}

} // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent), m_chart(new QChart) {
    setObjectName(QStringLiteral("BarChart"));
    m_chart->setBackgroundBrush(Qt::white);
    m_chart->legend()->setVisible(true);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    QFont tf(QStringLiteral("Noto Sans CJK SC"));
    tf.setPointSize(12);
    tf.setBold(true);
    m_chart->setTitleFont(tf);
    m_chart->setTitleBrush(QColor(Qt::blue));
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("ChartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeLabels(); });
    resize(640, 420);
    rebuild();
}

BarChart::~BarChart() = default;

void BarChart::setTitle(const QString& title) { m_chart->setTitle(title); }
QString BarChart::title() const { return m_chart->title(); }
void BarChart::setTitleColor(const QColor& c) { m_chart->setTitleBrush(c); }

void BarChart::setCategories(const QStringList& categories) {
    m_categories = categories;
    rebuild();
}

void BarChart::addSeries(const QString& name, const QList<double>& values, const QColor& color) {
    Series s{name, values, color};
    if (!s.color.isValid()) s.color = kPalette[m_series.size() % std::size(kPalette)];
    m_series << s;
    rebuild();
}

void BarChart::clearSeries() {
    m_series.clear();
    rebuild();
}

QString BarChart::seriesName(int i) const { return i >= 0 && i < m_series.size() ? m_series[i].name : QString(); }

QList<double> BarChart::seriesValues(int i) const {
    if (i < 0 || i >= m_series.size()) return {};
    QList<double> v = m_series[i].values.mid(0, m_categories.size());
    while (v.size() < m_categories.size())
        v << 0.0;
    return v;
}

void BarChart::fromDataSet(db::DataSet* ds, const QString& categoryField, const QStringList& valueFields,
                           const QStringList& seriesNames) {
    m_categories.clear();
    m_series.clear();
    if (ds && ds->active()) {
        const int cc = ds->fieldIndex(categoryField);
        const int n = ds->recordCount();
        for (int r = 0; r < n; ++r)
            m_categories << (cc >= 0 ? ds->value(r, cc).toString() : QString::number(r + 1));
        for (int k = 0; k < valueFields.size(); ++k) {
            const int vc = ds->fieldIndex(valueFields[k]);
            Series s;
            s.name = k < seriesNames.size() && !seriesNames[k].isEmpty()   ? seriesNames[k]
                     : vc >= 0 && !ds->fieldDef(vc).displayLabel.isEmpty() ? ds->fieldDef(vc).displayLabel
                                                                           : valueFields[k];
            s.color = kPalette[k % std::size(kPalette)];
            for (int r = 0; r < n; ++r)
                s.values << (vc >= 0 ? ds->value(r, vc).toDouble() : 0.0);
            m_series << s;
        }
    }
    rebuild();
}

void BarChart::setValueLabels(bool on) {
    m_labels = on;
    placeLabels();
}

void BarChart::setValueFormat(const QString& mask) {
    m_mask = mask;
    placeLabels();
}

void BarChart::setLegendVisible(bool on) { m_chart->legend()->setVisible(on); }

// The series and both axes stay for the chart's life: replacing them leaves the old axes'
// items in the scene until the event loop deletes them, and a picture taken before then
// would show both.
void BarChart::rebuild() {
    qDeleteAll(m_labelItems);
    m_labelItems.clear();
    if (!m_bars) {
        m_bars = new QBarSeries;
        m_chart->addSeries(m_bars);
        m_xAxis = new QBarCategoryAxis;
        m_yAxis = new QValueAxis;
        m_chart->addAxis(m_xAxis, Qt::AlignBottom);
        m_chart->addAxis(m_yAxis, Qt::AlignLeft);
        m_bars->attachAxis(m_xAxis);
        m_bars->attachAxis(m_yAxis);
    }
    m_bars->clear();
    double top = 0;
    for (int i = 0; i < m_series.size(); ++i) {
        auto* set = new QBarSet(m_series[i].name);
        set->setColor(m_series[i].color);
        set->setBorderColor(m_series[i].color.darker(130));
        const QList<double> v = seriesValues(i);
        for (double x : v) {
            *set << x;
            top = std::max(top, x);
        }
        m_bars->append(set);
    }
    m_xAxis->clear();
    m_xAxis->append(m_categories);
    const double yMax = niceMax(top);
    m_yAxis->setRange(0, yMax);
    // Whole numbers, unless the steps of a small range would repeat them (0 0 1 1 1).
    m_yAxis->setLabelFormat(yMax < 10 ? QStringLiteral("%.3g") : QStringLiteral("%.0f"));
    placeLabels();
}

// Qt's own bar labels cannot follow a number mask, so the labels are our own items
// placed over the bars.
void BarChart::placeLabels() {
    qDeleteAll(m_labelItems);
    m_labelItems.clear();
    if (!m_labels || !m_bars || m_chart->plotArea().isEmpty()) return;
    const int n = int(m_series.size());
    const double bw = m_bars->barWidth();
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPointSize(8);
    for (int s = 0; s < n; ++s) {
        const QList<double> v = seriesValues(s);
        for (int j = 0; j < v.size(); ++j) {
            const double cx = j - bw / 2 + (s + 0.5) / n * bw;
            const QPointF pos = m_chart->mapToPosition(QPointF(cx, v[j]), m_bars);
            auto* item = new QGraphicsSimpleTextItem(db::formatNumber(v[j], m_mask), m_chart);
            item->setFont(f);
            item->setBrush(QColor(0x30, 0x30, 0x30));
            const QRectF br = item->boundingRect();
            item->setPos(pos.x() - br.width() / 2, pos.y() - br.height() - 2);
            item->setZValue(10);
            m_labelItems << item;
        }
    }
}

void BarChart::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeLabels();
}

QImage BarChart::picture() {
    // A chart that was never shown has not been laid out yet: lay it out at the widget's size.
    const QSize sz = size().isValid() && !size().isEmpty() ? size() : QSize(640, 420);
    if (!isVisible()) {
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

bool BarChart::savePicture(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext != QLatin1String("bmp") && ext != QLatin1String("png")) return false;
    const QImage img = picture();
    if (img.isNull()) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QImageWriter w(&f, ext.toLatin1());
    if (!w.write(img)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace chart
