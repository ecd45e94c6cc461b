#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QChart;
class QChartView;
class QBarSeries;
class QBarCategoryAxis;
class QValueAxis;
class QGraphicsSimpleTextItem;

namespace db {
class DataSet;
}

namespace chart {

// A bar chart: categories along the bottom, one bar set per series, optional value labels
// written through a number mask, legend, and saving as a picture.
class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);
    ~BarChart() override;

    void setTitle(const QString& title);
    QString title() const;
    void setTitleColor(const QColor& c);

    void setCategories(const QStringList& categories);
    QStringList categories() const { return m_categories; }
    // Values beyond the categories are dropped; missing ones count as 0.
    void addSeries(const QString& name, const QList<double>& values, const QColor& color = QColor());
    void clearSeries();
    int seriesCount() const { return int(m_series.size()); }
    QString seriesName(int i) const;
    QList<double> seriesValues(int i) const;

    // Categories from one field, one series per value field (named by its display label or
    // seriesNames); null values count as 0. Replaces what the chart held.
    void fromDataSet(db::DataSet* ds, const QString& categoryField, const QStringList& valueFields,
                     const QStringList& seriesNames = {});

    void setValueLabels(bool on);
    bool valueLabels() const { return m_labels; }
    // Mask of the value labels ("0.00", "#,##0.00"); empty: shortest text.
    void setValueFormat(const QString& mask);
    QString valueFormat() const { return m_mask; }
    void setLegendVisible(bool on);

    // A picture of the chart at its current size on white: "bmp" or "png" by the file's
    // extension (any case). False when the extension is neither or the file cannot be written.
    [[nodiscard]] bool savePicture(const QString& path);
    QImage picture();

    QChart* chart() const { return m_chart; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Series {
        QString name;
        QList<double> values;
        QColor color;
    };
    void rebuild();
    void placeLabels();

    QChart* m_chart;
    QChartView* m_view;
    QStringList m_categories;
    QList<Series> m_series;
    bool m_labels = true;
    QString m_mask;
    QBarSeries* m_bars = nullptr;
    QBarCategoryAxis* m_xAxis = nullptr;
    QValueAxis* m_yAxis = nullptr;
    QList<QGraphicsSimpleTextItem*> m_labelItems;
};

} // namespace chart
