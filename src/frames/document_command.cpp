/*
 * Takes one audit, void or reverse command from the user's click to its result. runDocumentCommand
 * checks the stored document, asks for confirmation and then posts, and refusalText words the
 * refusals of both the check and the post. Nothing is posted before the user has agreed.
 */
#include "frames/document_command.h"

#include "platform/ui/messages.h"

namespace frames {

QString refusalText(Refusal refusal, DocumentCommand c, const PostingRules& rules, const QString& line) {
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoData:
        return c == DocumentCommand::Audit  ? QStringLiteral("没有要审核的数据!")
               : c == DocumentCommand::Void ? QStringLiteral("没有要作废的数据!")
                                            : QStringLiteral("没有要反审的数据!");
    case Refusal::Approved:
        return QStringLiteral("此单据已经审核!");
    case Refusal::NotApproved:
        return c == DocumentCommand::Void ? QStringLiteral("此单据还没有审核,不能作废,如不需要请直接删除!")
                                          : QStringLiteral("此单据还没有审核,不能进行反审操作!");
    case Refusal::Voided:
        return c == DocumentCommand::Void ? QStringLiteral("此单据已经作废!")
                                          : QStringLiteral("此单据已经作废,不能进行反审操作!");
    case Refusal::DamagedFlags:
        return kDamagedFlags;
    case Refusal::CountPending:
        return rules.stock == StockEffect::Transfer
                   ? QStringLiteral("出库仓库或入库仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,"
                                    "不要的请删除!")
                   : kStockCountPending;
    case Refusal::RereadFailed:
        return kRereadFailed;
    case Refusal::OutOfRange:
        // rangeFailure must hold a %1, which the name of the failed line replaces.
        return rules.rangeFailure.arg(line);
    }
    return {};
}

PostingResult runDocumentCommand(const PostingRules& rules, DocumentCommand command, const QString& djbh,
                                 QWidget* parent) {
    const PostingOutcome checked = checkDocument(rules, command, djbh);
    if (checked.result != PostingResult::Done) {
        ui::info(refusalText(checked.refusal, command, rules), parent);
        return checked.result;
    }
    // A settlement without lines has questions of its own; each other document gets the ask texts,
    // with or without lines.
    const bool plain = rules.stock == StockEffect::Settlement && !checked.hasLines;
    const QString& question = command == DocumentCommand::Audit  ? (plain ? rules.plainAudit : rules.askAudit)
                              : command == DocumentCommand::Void ? (plain ? rules.plainVoid : rules.askVoid)
                                                                 : (plain ? rules.plainReverse : rules.askReverse);
    if (!ui::ask(question, parent)) return PostingResult::Cancelled;
    // The post reports its own result, so a document that passed the first check can still be
    // refused here, for example for a line whose figure goes out of range.
    const PostingOutcome posted = postDocument(rules, command, djbh);
    if (posted.result == PostingResult::Refused) {
        ui::info(refusalText(posted.refusal, command, rules, posted.failedLine), parent);
    } else if (posted.result == PostingResult::Failed) {
        // Null means that no single line failed. An empty but non-null name still counts as a
        // line, so the test must be isNull and not isEmpty.
        ui::info(posted.failedLine.isNull()
                     ? QStringLiteral("保存数据时出现错误!")
                     : rules.lineFailure + posted.failedLine + QStringLiteral("时出现错误!"),
                 parent);
    }
    return posted.result;
}

} // namespace frames
