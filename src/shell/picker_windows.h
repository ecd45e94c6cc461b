#pragma once

#include <QString>

namespace shell {

// The pickers that the frames open by what they pick, never by a window's name; the window
// of each kind is the dispatch's to know, as the menu's are.
enum class Picker {
    None,
    Product,
    Partner,
    Staff,
    Category,
    Warehouses,
    Region,
    Industry,
    Department,
    PartnerCategory,
    Stock,        // products with their stock in one warehouse
    StockBatch,   // a product's stock rows by batch
    SupplierLink, // the supplier's products
};

// The class name of the window that picks kind ("" for None).
QString pickerWindow(Picker kind);

} // namespace shell
