#pragma once

#include "frames/document_types.h"

#include <QString>

class QWidget;

namespace frames {

// The tables and texts of one document type that the commands use.
struct PostingSpec {
    QString headerTable, lineTable; // "sp_cgzhb", "sp_cgzhjlb"
    StockEffect stock = StockEffect::None;
    // Confirmations, by command.
    QString askAudit, askVoid, askReverse;
};

enum class PostingResult { Done, Refused, Cancelled, Failed };

// Runs one command on the document djbh: re-reads its header, checks the stored flags
// exactly, checks the stock counts of its warehouse, asks, then moves stock by the
// document's lines as the database holds them and sets the flags, all in one
// transaction. Every refusal and failure is told to the user.
PostingResult runDocumentCommand(const PostingSpec& descriptor, DocumentCommand command, const QString& djbh,
                                 QWidget* parent = nullptr);

// The stock and flag change alone, without checks or questions; throws db::Error
// (with the line's product in lineFailure when a line failed) and leaves the
// transaction to the caller.
void applyDocumentCommand(const PostingSpec& descriptor, DocumentCommand command, const QString& djbh,
                          const QString& ckbh, QString* lineFailure = nullptr);

inline const QString kStockCountPending = QStringLiteral(
    "此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
inline const QString kRereadFailed = QStringLiteral("读取单据时出现错误!");
inline const QString kDamagedFlags = QStringLiteral("此单据的审核或作废标志无效,不能进行此操作!");

} // namespace frames
