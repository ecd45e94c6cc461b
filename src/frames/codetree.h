#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace db {
class DataSet;
}

namespace frames {

// Coded hierarchies: the root "0000" is not stored; a node of depth d (1 to 19) has its
// parent's code followed by four digits, so stored codes are 8 to 80 characters long.
inline constexpr int kCodeStep = 4;
inline constexpr int kMaxCodeDepth = 19;
inline const QString kRootCode = QStringLiteral("0000");

// The depth a code of this length stands for, or -1 for a length no node can have.
int codeDepth(const QString& code);

// Clears the tree and fills it under a root of this caption from the rows of an open
// dataset sorted by the code field. One pass: each row's parent is the last node kept
// for the depth above, so a row whose parent row is missing (and everything below it)
// gets no node. The tree is built detached and attached once, which keeps 5,000 nodes
// within a few milliseconds.
void FillCodeTree(QTreeWidget* tree, db::DataSet& rows, const QString& rootCaption, const QString& codeField,
                  const QString& nameField);

// The product picker's name for the same routine.
inline void BuildCategoryTree(QTreeWidget* tree, db::DataSet& rows, const QString& rootCaption,
                              const QString& codeField, const QString& nameField) {
    FillCodeTree(tree, rows, rootCaption, codeField, nameField);
}

// The code a node carries ("0000" for the root); empty for no node.
QString nodeCode(const QTreeWidgetItem* node);
void setNodeCode(QTreeWidgetItem* node, const QString& code);
// The node of this code, or null.
QTreeWidgetItem* findCodeNode(QTreeWidget* tree, const QString& code);

} // namespace frames
