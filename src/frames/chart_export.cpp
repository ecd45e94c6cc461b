#include "frames/chart_export.h"

#include "platform/chart/barchart.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QFileInfo>

namespace frames {

QString chartPictureName(const QString& chosen) {
    const bool bmp = chosen.right(3).compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    if (bmp && chosen.size() > 3 && chosen.at(chosen.size() - 4) == QLatin1Char('.')) return chosen;
    return chosen + QStringLiteral(".bmp");
}

void exportChartPicture(chart::BarChart& chart, const QString& name, QWidget* parent) {
    const QString suggested = name + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString chosen = ui::saveFileDialog(QStringLiteral("BMP|*.bmp"), suggested, QStringLiteral("导出"),
                                              parent, ui::Overwrite::CallerAsks);
    if (chosen.isEmpty()) return;
    const QString path = chartPictureName(chosen);
    if (QFileInfo::exists(path) &&
        ui::message(QMessageBox::Information, QStringLiteral("确认框"),
                    QStringLiteral("这个图像已经存在,要覆盖吗?"), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::NoButton, parent) != QMessageBox::Yes)
        return;
    if (chart.savePicture(path))
        ui::info(QStringLiteral("图像导出成功!"), parent);
    else
        ui::info(QStringLiteral("图像导出时发生错误!"), parent);
}

} // namespace frames
