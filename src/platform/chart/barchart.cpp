/*
 * Keeps a bar chart's title, categories and series as plain data and draws them through a canvas
 * taken from a module loaded at run time. Changes to categories or series go through rebuild,
 * which sends the whole set of bars again; title, legend and label changes go straight to the
 * canvas. Without the module m_canvas stays null: the widget shows the reason, still keeps its
 * data, and skips the drawing calls.
 */
#include "platform/chart/barchart.h"

#include "platform/chart/canvas.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/db/format.h"
#include "platform/ui/module.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QSaveFile>
#include <QVBoxLayout>

namespace chart {

namespace {

// Colours for series that bring none; they repeat after the sixth.
const QColor kPalette[] = {QColor(Qt::red),          QColor(0x1f, 0x5f, 0xbf), QColor(0x2e, 0x9e, 0x3e),
                           QColor(0xe0, 0x9a, 0x10), QColor(0x8e, 0x44, 0xad), QColor(0x16, 0xa0, 0xa0)};

// The chart module, opened with the first chart: linked to the program, Qt Charts and the
// OpenGL libraries it brings would be loaded at every start.
MakeCanvas makeCanvas(QString* why) {
    // The cast is unchecked, so the module's entry must have exactly the MakeCanvas signature. On
    // failure the result is null and why holds the text to show.
    return reinterpret_cast<MakeCanvas>(ui::moduleEntry(INVFREE_CHART_MODULE, kMakeCanvas, why));
}

} // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BarChart"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    QString failure;
    if (const MakeCanvas make = makeCanvas(&failure)) m_canvas.reset(make(this));
    // Tests the canvas, not the entry, so a module that loads but returns no canvas also ends in
    // the message.
    if (m_canvas) {
        l->addWidget(m_canvas->widget());
    } else {
        auto* why = new QLabel(QStringLiteral("图表无法显示: %1").arg(failure), this);
        why->setObjectName(QStringLiteral("ChartMissing"));
        why->setWordWrap(true);
        l->addWidget(why);
    }
    resize(640, 420);
    rebuild();
}

BarChart::~BarChart() = default;

// Null without the module, so callers have to check.
QChart* BarChart::chart() const { return m_canvas ? m_canvas->chart() : nullptr; }

void BarChart::setTitle(const QString& title) {
    // Stored here as well, so title() answers even without a canvas. The title colour is not
    // stored and has no effect then.
    m_title = title;
    if (m_canvas) m_canvas->setTitle(title);
}
QString BarChart::title() const { return m_title; }
void BarChart::setTitleColor(const QColor& c) {
    if (m_canvas) m_canvas->setTitleColor(c);
}

// The series may be set before or after the categories, since rebuild fits their values to the
// current count.
void BarChart::setCategories(const QStringList& categories) {
    m_categories = categories;
    rebuild();
}

void BarChart::addSeries(const QString& name, const QList<double>& values, const QColor& color) {
    Series s{name, values, color};
    // The index is the number of series already there: the first gets entry 0, and the seventh
    // gets 6 % 6 = 0, red again.
    if (!s.color.isValid()) s.color = kPalette[m_series.size() % std::size(kPalette)];
    m_series << s;
    rebuild();
}

void BarChart::clearSeries() {
    m_series.clear();
    rebuild();
}

QString BarChart::seriesName(int i) const { return i >= 0 && i < m_series.size() ? m_series[i].name : QString(); }

// Fits the values to the categories: with three categories, 5 and 7 become 5, 7, 0, and of four
// values the last is dropped. Only the returned copy changes, so values cut off now come back when
// more categories are set.
QList<double> BarChart::seriesValues(int i) const {
    if (i < 0 || i >= m_series.size()) return {};
    QList<double> v = m_series[i].values.mid(0, m_categories.size());
    while (v.size() < m_categories.size())
        v << 0.0;
    return v;
}

// Replaces all categories and series; a null or closed data set leaves the chart empty. If the
// category field is not found, the rows are numbered from 1.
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
            // The first name that is not empty wins: the caller's, then the field's display label,
            // then the field name itself.
            s.name = k < seriesNames.size() && !seriesNames[k].isEmpty()   ? seriesNames[k]
                     : vc >= 0 && !ds->fieldDef(vc).displayLabel.isEmpty() ? ds->fieldDef(vc).displayLabel
                                                                           : valueFields[k];
            s.color = kPalette[k % std::size(kPalette)];
            // A field that is not found still gives a series, filled with zeros, so the later ones
            // keep their place, name and colour.
            for (int r = 0; r < n; ++r)
                s.values << (vc >= 0 ? ds->value(r, vc).toDouble() : 0.0);
            m_series << s;
        }
    }
    rebuild();
}

// Only the label texts are sent; the bars stay as they are.
void BarChart::setValueLabels(bool on) {
    m_labels = on;
    if (m_canvas) m_canvas->setLabels(labels());
}

void BarChart::setValueFormat(const QString& mask) {
    m_mask = mask;
    if (m_canvas) m_canvas->setLabels(labels());
}

void BarChart::setLegendVisible(bool on) {
    if (m_canvas) m_canvas->setLegendVisible(on);
}

void BarChart::rebuild() {
    if (!m_canvas) return;
    Bars bars{m_categories, {}};
    const QList<QStringList> texts = labels();
    // With labels off, texts is an empty list. value(i) then gives an empty entry, where indexing
    // would run past the end.
    for (int i = 0; i < m_series.size(); ++i)
        bars.sets.append({m_series[i].name, seriesValues(i), m_series[i].color, texts.value(i)});
    m_canvas->setBars(bars);
}

// Each bar's value through the number mask; none while the labels are off.
QList<QStringList> BarChart::labels() const {
    QList<QStringList> out;
    if (!m_labels) return out;
    for (int i = 0; i < m_series.size(); ++i) {
        QStringList texts;
        // Goes through seriesValues, not the stored values, so there is exactly one text per bar,
        // padded zeros included.
        for (double v : seriesValues(i))
            texts << db::formatNumber(v, m_mask);
        out << texts;
    }
    return out;
}

void BarChart::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Placed after the base has handled the resize, because the labels' positions depend on the
    // new size.
    if (m_canvas) m_canvas->placeLabels();
}

QImage BarChart::picture() {
    if (!m_canvas) return {};
    // A chart that was never shown has not been laid out yet: it is laid out at the widget's size.
    const QSize sz = size().isValid() && !size().isEmpty() ? size() : QSize(640, 420);
    return m_canvas->picture(sz, isVisible());
}

// The suffix chooses the format, in upper or lower case; anything but bmp or png returns false
// before the file is touched. So does a chart without a canvas, whose picture is null.
bool BarChart::savePicture(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext != QLatin1String("bmp") && ext != QLatin1String("png")) return false;
    const QImage img = picture();
    if (img.isNull()) return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an existing picture unchanged.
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
