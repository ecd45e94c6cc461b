#pragma once

#include "frames/stock_posting.h"

#include <QString>

class QWidget;

namespace frames {

inline const QString kStockCountPending = QStringLiteral(
    "此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
inline const QString kRereadFailed = QStringLiteral("读取单据时出现错误!");
inline const QString kDamagedFlags = QStringLiteral("此单据的审核或作废标志无效,不能进行此操作!");

// The user's text of a refusal of command on a document of rules; line: what the failed line names.
QString refusalText(Refusal refusal, DocumentCommand command, const PostingRules& rules, const QString& line = {});

// Runs one command on the document djbh as the user asked it: checks the stored document,
// asks the effect's question, posts, and tells every refusal and failure.
PostingResult runDocumentCommand(const PostingRules& rules, DocumentCommand command, const QString& djbh,
                                 QWidget* parent = nullptr);

} // namespace frames
