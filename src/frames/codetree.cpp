#include "frames/codetree.h"

#include "platform/log.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

#include <QTreeWidget>

#include <array>

namespace frames {

namespace {
constexpr int kCodeRole = Qt::UserRole;
}

int codeDepth(const QString& code) {
    const int length = int(code.size());
    if (length < 2 * kCodeStep || length > kCodeStep * (kMaxCodeDepth + 1) || length % kCodeStep) return -1;
    return (length - kCodeStep) / kCodeStep;
}

QString nodeCode(const QTreeWidgetItem* node) { return node ? node->data(0, kCodeRole).toString() : QString(); }

void setNodeCode(QTreeWidgetItem* node, const QString& code) { node->setData(0, kCodeRole, code); }

QTreeWidgetItem* findCodeNode(QTreeWidget* tree, const QString& code) {
    QTreeWidgetItem* node = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr;
    if (!node || nodeCode(node) == code) return node;
    // Walk down by prefix: at each level the child whose code starts the wanted one.
    while (node) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0, n = node->childCount(); i < n; ++i) {
            QTreeWidgetItem* child = node->child(i);
            const QString c = nodeCode(child);
            if (c == code) return child;
            if (code.startsWith(c)) {
                next = child;
                break;
            }
        }
        node = next;
    }
    return nullptr;
}

void FillCodeTree(QTreeWidget* tree, db::DataSet& rows, const QString& rootCaption, const QString& codeField,
                  const QString& nameField) {
    tree->clear();
    auto* root = new QTreeWidgetItem(QStringList{rootCaption});
    setNodeCode(root, kRootCode);
    // Whatever happens to the rows, the root and what was built so far reach the tree.
    struct Attach {
        QTreeWidget* tree;
        QTreeWidgetItem* root;
        ~Attach() { tree->addTopLevelItem(root); }
    } attach{tree, root};

    if (!rows.active()) return;
    const int codeColumn = rows.fieldIndex(codeField);
    const int nameColumn = rows.fieldIndex(nameField);
    if (codeColumn < 0 || nameColumn < 0) {
        qCWarning(lcApp, "code tree: fields %s/%s missing", qPrintable(codeField), qPrintable(nameField));
        return;
    }
    // The last node and its code for each depth; the root is depth 0.
    std::array<QTreeWidgetItem*, kMaxCodeDepth> last{};
    std::array<QString, kMaxCodeDepth> lastCode{};
    last[0] = root;
    lastCode[0] = kRootCode;

    const int count = rows.recordCount();
    for (int row = 0; row < count; ++row) {
        const QString code = rows.text(row, codeColumn);
        const int depth = codeDepth(code);
        if (depth < 1) continue;
        QTreeWidgetItem* parent = last[depth - 1];
        if (!parent || !code.startsWith(lastCode[depth - 1])) continue;
        auto* node = new QTreeWidgetItem(parent, QStringList{rows.text(row, nameColumn)});
        setNodeCode(node, code);
        if (depth < kMaxCodeDepth) {
            last[depth] = node;
            lastCode[depth] = code;
        }
    }
    if (count > 0) rows.last();
}

} // namespace frames
