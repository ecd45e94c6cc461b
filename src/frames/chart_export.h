#pragma once

#include <QString>

class QWidget;

namespace chart {
class BarChart;
}

namespace frames {

// The file a chosen picture name is saved under: ".bmp" is added unless the name already
// ends in ".bmp" (any case).
QString chartPictureName(const QString& chosen);

// Asks for a file (suggested: name and today's date) and saves the chart there as a bitmap at
// its current size, confirming an overwrite; tells the user how it went (nothing when
// cancelled or not confirmed).
void exportChartPicture(chart::BarChart& chart, const QString& name, QWidget* parent = nullptr);

} // namespace frames
