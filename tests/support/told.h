#pragma once

#include <QString>

// The refusals many windows tell, as the user reads them.
namespace told {

inline const QString kNoRight = QStringLiteral("您没有此项操作的权限!");
inline const QString kCountPending = QStringLiteral(
    "此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
inline const QString kRereadFailed = QStringLiteral("读取单据时出现错误!");
inline const QString kDamagedFlags = QStringLiteral("此单据的审核或作废标志无效,不能进行此操作!");

} // namespace told
