#pragma once

#include <QString>

class QComboBox;

namespace frames {

// Adds the first column of each row of sql to box; a list that cannot be read stays as it is
// and is logged under what ("warehouses").
void addItemsOf(QComboBox* box, const QString& sql, const char* what);

} // namespace frames
