#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QChart;

namespace db {
class DataSet;
}

namespace chart {

class Canvas;

// A bar chart: categories along the bottom, one bar set per series, optional value labels
// written through a number mask, legend, and saving as a picture. It is drawn by the chart
// module, opened with the first chart; when that cannot be opened the chart says so and has
// no picture.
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

    // The drawn chart; null when the chart module could not be opened.
    QChart* chart() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Series {
        QString name;
        QList<double> values;
        QColor color;
    };
    void rebuild();
    QList<QStringList> labels() const;

    std::unique_ptr<Canvas> m_canvas;
    QString m_title;
    QStringList m_categories;
    QList<Series> m_series;
    bool m_labels = true;
    QString m_mask;
};

} // namespace chart
