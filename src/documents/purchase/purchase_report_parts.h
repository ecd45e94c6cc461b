#pragma once

#include "frames/report_query.h"
#include "frames/report_window.h"

namespace purchase {

// Where the price and yearly reports look for the product and supplier inputs: the product's
// current data or what the lines keep, the partner's current name or the one on the receipt.
struct FilterColumns {
    QString productName, barcode, size, category, supplierName;
};

// The product, supplier and warehouse inputs of their query dialogs, in the order their
// conditions are made.
QList<frames::QueryInput> receiptFilterInputs(const FilterColumns& columns);
frames::QueryInput warehouseInput();
frames::QueryInput yearInput();
// "进货日期" from and to, in the long date format.
frames::QueryInput receiptDateRange();

inline const QString kWarehouseMessage = QStringLiteral("入库仓库不规范!");

// A grid column of these reports.
frames::ReportColumn column(const QString& field, const QString& title, int width,
                            frames::Mask mask = frames::Mask::Plain, frames::Footer footer = frames::Footer::None,
                            const QString& footerLabel = QString());
// The year column "采购额|全年" and the twelve month columns after it, each with its sum.
QList<frames::ReportColumn> monthColumns();

// The settings these queried reports share: the export title, print captions and layout files
// follow from the caption and the file key ("cgjgfxb"). They open with no rows until their query
// dialog is run.
frames::ReportSpec queriedReportSpec(const QString& className, const QString& caption, const QString& fileKey,
                                     const QString& emptyCondition);
// "商品编号" with the record count, then name, size, category and unit.
QList<frames::ReportColumn> productColumns();

// The year of a dialog's year box.
int chosenYear(const frames::ReportQueryFrame& dialog);

} // namespace purchase
