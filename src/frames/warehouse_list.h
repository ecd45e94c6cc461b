#pragma once

#include <QString>

class QWidget;

namespace db {
class Condition;
}

namespace frames {

// The text of a query dialog's warehouse box, as the warehouse picker writes it:
// "/A/B/" keeps rows of any listed warehouse, "\A\B\" drops rows of every listed one, other
// non-empty text is one warehouse name, and empty text adds nothing. A list holding only
// separators matches the empty name, so it finds nothing. "/" is read before "\", so a name
// in a "/" list may contain "\".
//
// Adds the piece for `column` to `condition` with every name bound. A list that does not
// begin and end with its separator adds nothing and returns false.
bool warehouseListCondition(const QString& text, const QString& column, db::Condition& condition);

// The same, telling the user the dialog's own `refusal` ("入库仓库不规范!") when refused.
bool warehouseListCondition(const QString& text, const QString& column, db::Condition& condition,
                            const QString& refusal, QWidget* parent = nullptr);

} // namespace frames
