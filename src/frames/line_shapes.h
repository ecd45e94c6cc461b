#pragma once

#include "frames/document_types.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace db {
class DataSet;
}

namespace frames {

// How the lines of a shape behave: which figures the user types, what follows from them, what
// a line must hold to be saved, and which column sums to the document's total.
class LineShapeRule {
public:
    virtual ~LineShapeRule() = default;
    // The typed figures; an edited line whose figures are unchanged keeps what follows from them.
    virtual QStringList typed() const = 0;
    // Rounds the current line's figures and derives the rest; throws db::Error with the message.
    // changed: a new line, or a typed figure differs from before the edit.
    virtual void beforePost(db::DataSet& lines, bool appending, bool changed) const = 0;
    // Why line row cannot be saved, or "".
    virtual QString refusal(db::DataSet& lines, int row) const;
    // The column whose sum is the header's ze; "" when the header has no total.
    virtual QString totalField() const = 0;
    // The refusal text of a typed figure column ("" for other columns); its display mask is the column's.
    virtual QString invalidText(const QString& field) const;
};

// labels: the line columns' captions by field; a settlement's refusal names its amount's.
std::unique_ptr<LineShapeRule> lineShapeRule(LineShape shape, const QMap<QString, QString>& labels = {});

} // namespace frames
