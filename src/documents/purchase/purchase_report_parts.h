#pragma once

#include "frames/column_catalogue.h"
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
// "进货日期" from and to, in the long date format.
frames::QueryInput receiptDateRange();

inline const QString kWarehouseMessage = QStringLiteral("入库仓库不规范!");

// A grid column of these reports, and the catalogue's of a field.
using frames::catalogued;
using frames::column;

// The settings these queried reports share: the export title, print captions and layout files
// follow from the caption and the file key ("cgjgfxb"). They open with no rows until their query
// dialog is run.
frames::ReportSpec queriedReportSpec(const QString& className, const QString& caption, const QString& fileKey,
                                     const QString& emptyCondition);
// "商品编号" with the record count, then name, size, category and unit.
QList<frames::ReportColumn> productColumns();

} // namespace purchase
