#pragma once

#include "platform/report/layout.h"

#include <QImage>
#include <QList>

class QPainter;

namespace db {
class DataSet;
}

namespace report {

// A laid-out page: objects with their texts resolved, in millimetres from the paper's corner.
// Only [PAGE#] and [TOTALPAGES] are left in the texts; painting fills them.
struct PreparedPage {
    QList<ReportObject> items;
};

// Lays the bands out over the datasets (either may be null) and cuts pages.
QList<PreparedPage> buildPages(const Layout& layout, db::DataSet* master, db::DataSet* detail);

// A prepared text with the page number and page count put in.
QString pageText(const QString& text, int pageNo, int totalPages);

// Paints one page (1-based pageNo) on a device whose resolution is pxPerMm; the device's
// logical DPI must match it so point sizes come out right.
void paintPage(QPainter& p, const PreparedPage& page, int pageNo, int totalPages, double pxPerMm);

// A white page image at dpi.
QImage pageImage(const Layout& layout, const PreparedPage& page, int pageNo, int totalPages, int dpi);

// One memo's text with the references resolved against row of ds (null ds: none).
QString resolveText(const ReportObject& o, db::DataSet* ds, int row, db::DataSet* master, db::DataSet* detail);

} // namespace report
