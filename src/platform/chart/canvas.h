#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QChart;
class QWidget;

namespace chart {

// What a bar chart shows: the categories along the bottom and one set of bars per series, each
// with a value per category and, when labels are on, the text written above each bar.
struct Bars {
    struct Set {
        QString name;
        QList<double> values;
        QColor color;
        QStringList labels; // empty: none
    };
    QStringList categories;
    QList<Set> sets;
};

// What draws a BarChart, made by the chart module (see barchart.cpp) as a child widget of the
// chart's. Only Qt's own types cross between the two.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual QWidget* widget() = 0;
    virtual QChart* chart() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setTitleColor(const QColor& c) = 0;
    virtual void setLegendVisible(bool on) = 0;
    virtual void setBars(const Bars& bars) = 0;
    // The labels of each set, in the order of setBars; empty: none.
    virtual void setLabels(const QList<QStringList>& labels) = 0;
    // Places the labels again over bars that moved.
    virtual void placeLabels() = 0;
    // The chart on white at size; one not shown is laid out at that size first.
    virtual QImage picture(const QSize& size, bool shown) = 0;
};

// The module's entry, by this name: a canvas drawn in parent.
using MakeCanvas = Canvas* (*)(QWidget* parent);
inline constexpr char kMakeCanvas[] = "invfree_make_chart_canvas";

} // namespace chart
