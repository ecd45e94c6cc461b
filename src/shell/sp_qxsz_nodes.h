#pragma once

// What the parts of the rights window share: the built-in entries and the list nodes.

#include <QString>
#include <QStringList>
#include <QTreeWidget>

namespace qxsz {

inline const QString kAdminCode = QStringLiteral("00000");
inline const QString kAdminRole = QStringLiteral("管理员");
inline const QString kAdminNode = QStringLiteral("[00000]管理员");
inline const QString kOperatorCaption = QStringLiteral("操作员:");
inline const QString kRoleCaption = QStringLiteral("角色:");
constexpr int kCodeRole = Qt::UserRole + 1;

inline QTreeWidgetItem* addNode(QTreeWidget* tree, const QString& caption, const QString& code = {}) {
    auto* node = new QTreeWidgetItem(QStringList{caption});
    if (!code.isEmpty()) node->setData(0, kCodeRole, code);
    tree->addTopLevelItem(node);
    return node;
}

inline QString currentCaption(const QTreeWidget* tree) {
    const QTreeWidgetItem* n = tree->currentItem();
    return n ? n->text(0) : QString();
}

} // namespace qxsz
