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

// The year of a dialog's year box.
int chosenYear(const frames::ReportQueryFrame& dialog);

} // namespace purchase
