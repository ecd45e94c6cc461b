#include "frames/stock_posting.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/log.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"

#include <QDateTime>
#include <QVariant>

namespace frames {
namespace {

QString noDataText(DocumentCommand c) {
    switch (c) {
    case DocumentCommand::Audit:
        return QStringLiteral("没有要审核的数据!");
    case DocumentCommand::Void:
        return QStringLiteral("没有要作废的数据!");
    case DocumentCommand::ReverseAudit:
        return QStringLiteral("没有要反审的数据!");
    }
    return {};
}

// The refusal for stored flags, or an empty text when the command may run.
QString refusal(DocumentCommand c, const QVariant& sfshValue, const QVariant& sfzfValue) {
    const QString sfsh = sfshValue.isNull() ? QString() : sfshValue.toString();
    const QString sfzf = sfzfValue.isNull() ? QString() : sfzfValue.toString();
    const bool audited = sfsh == QLatin1String("Y");
    const bool entered = sfsh == QLatin1String("N");
    if (c == DocumentCommand::Audit) {
        if (audited) return QStringLiteral("此单据已经审核!");
        if (!entered) return kDamagedFlags;
        return {};
    }
    if (entered) {
        return c == DocumentCommand::Void ? QStringLiteral("此单据还没有审核,不能作废,如不需要请直接删除!")
                                          : QStringLiteral("此单据还没有审核,不能进行反审操作!");
    }
    if (!audited) return kDamagedFlags;
    if (sfzf == QLatin1String("Y")) {
        return c == DocumentCommand::Void ? QStringLiteral("此单据已经作废!")
                                          : QStringLiteral("此单据已经作废,不能进行反审操作!");
    }
    if (sfzf != QLatin1String("N")) return kDamagedFlags;
    return {};
}

// Signs of the change to kcsl, rksl and cksl for one line quantity.
struct Move {
    int kcsl = 0, rksl = 0, cksl = 0;
};

Move moveOf(StockEffect effect, DocumentCommand c) {
    const int sign = c == DocumentCommand::Audit ? 1 : -1;
    switch (effect) {
    case StockEffect::In:
        return {sign, sign, 0};
    case StockEffect::Out:
        return {-sign, 0, sign};
    default:
        return {};
    }
}

bool movesStock(StockEffect e) { return e == StockEffect::In || e == StockEffect::Out; }

double quantity(const QVariant& v, const db::DisplayMask& mask, bool* ok) {
    if (v.isNull()) {
        *ok = false;
        return 0;
    }
    const double d = v.toDouble(ok);
    return *ok ? db::roundToMask(d, mask) : 0;
}

} // namespace

void applyDocumentCommand(const PostingSpec& descriptor, DocumentCommand command, const QString& djbh,
                          const QString& ckbh, QString* lineFailure) {
    db::Connection* conn = db::Connection::defaultConnection();
    const Move move = moveOf(descriptor.stock, command);
    // A type whose stock rule is not written here must not pass for one without stock.
    if (descriptor.stock != StockEffect::None && !movesStock(descriptor.stock))
        throw db::Error(QStringLiteral("no posting rule for this stock effect"));
    if (movesStock(descriptor.stock)) {
        // Prepared once for the whole document: a long receipt posts in a few milliseconds.
        sqlite3* h = conn->handle();
        db::Statement lines(
            h, QStringLiteral("select spbh,sl from %1 where djbh=? order by id").arg(descriptor.lineTable));
        db::Statement find(
            h, QStringLiteral("select rowid,kcsl,rksl,cksl from sp_spkcb where spbh=? and ckbh=? limit 1"));
        db::Statement update(h, QStringLiteral("update sp_spkcb set kcsl=?,rksl=?,cksl=? where rowid=?"));
        // A product new to the warehouse starts from nothing.
        db::Statement insert(
            h, QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (?,?,?,0,?,?)"));
        const db::DisplayMask mask = db::parseMask(QuantityMask());
        lines.bind(1, djbh);
        while (lines.step()) {
            const QVariant spbhValue = lines.column(0);
            const QString spbh = spbhValue.isNull() ? QStringLiteral("") : spbhValue.toString();
            try {
                bool ok = false;
                const double q = quantity(lines.column(1), mask, &ok);
                if (!ok) throw db::Error(QStringLiteral("line quantity is not a number"));
                find.reset();
                find.bind(1, spbhValue);
                find.bind(2, ckbh);
                if (find.step()) {
                    double v[3];
                    for (int i = 0; i < 3; ++i) {
                        v[i] = quantity(find.column(i + 1), mask, &ok);
                        if (!ok) throw db::Error(QStringLiteral("stock quantity is not a number"));
                    }
                    const QVariant rowid = find.column(0);
                    find.reset();
                    update.reset();
                    update.bind(1, v[0] + move.kcsl * q);
                    update.bind(2, v[1] + move.rksl * q);
                    update.bind(3, v[2] + move.cksl * q);
                    update.bind(4, rowid);
                    update.run();
                } else {
                    find.reset();
                    insert.reset();
                    insert.bind(1, spbhValue);
                    insert.bind(2, ckbh);
                    insert.bind(3, move.kcsl * q);
                    insert.bind(4, move.rksl * q);
                    insert.bind(5, move.cksl * q);
                    insert.run();
                }
            } catch (...) {
                if (lineFailure) *lineFailure = spbh;
                throw;
            }
        }
    }
    db::Query header(nullptr, conn);
    const QDateTime now = QDateTime::currentDateTime();
    switch (command) {
    case DocumentCommand::Audit:
        header.sql().add(QStringLiteral("update %1 set sfsh='Y',shrbh=:a,shrxm=:b,shrq=:c where djbh=:d")
                             .arg(descriptor.headerTable));
        break;
    case DocumentCommand::Void:
        header.sql().add(QStringLiteral("update %1 set sfzf='Y',zfrbh=:a,zfrxm=:b,zfrq=:c where djbh=:d")
                             .arg(descriptor.headerTable));
        break;
    case DocumentCommand::ReverseAudit:
        header.sql().add(QStringLiteral("update %1 set sfsh='N',shrbh='',shrxm='',shrq=null where djbh=:d")
                             .arg(descriptor.headerTable));
        break;
    }
    if (command != DocumentCommand::ReverseAudit) {
        header.paramByName(QStringLiteral("a")).setValue(sp_user.czybh);
        header.paramByName(QStringLiteral("b")).setValue(sp_user.czyxm);
        header.paramByName(QStringLiteral("c")).setValue(now);
    }
    header.paramByName(QStringLiteral("d")).setValue(djbh);
    header.execSql();
}

PostingResult runDocumentCommand(const PostingSpec& descriptor, DocumentCommand command, const QString& djbh,
                                 QWidget* parent) {
    db::Connection* conn = db::Connection::defaultConnection();
    QVariant sfsh, sfzf;
    QString ckbh;
    try {
        db::Query reread(nullptr, conn);
        reread.sql().add(QStringLiteral("select top 1 * from %1 where djbh =:djbh").arg(descriptor.headerTable));
        reread.paramByName(QStringLiteral("djbh")).setValue(djbh);
        reread.open();
        if (reread.isEmpty()) {
            ui::info(noDataText(command), parent);
            return PostingResult::Refused;
        }
        sfsh = reread.fieldByName("sfsh").value();
        sfzf = reread.fieldByName("sfzf").value();
        if (const db::Field f = reread.findField("ckbh"); f.isValid()) ckbh = f.asString();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document re-read failed:" << descriptor.headerTable << djbh << e.what();
        ui::info(kRereadFailed, parent);
        return PostingResult::Failed;
    }
    if (const QString r = refusal(command, sfsh, sfzf); !r.isEmpty()) {
        ui::info(r, parent);
        return PostingResult::Refused;
    }
    if (descriptor.stock != StockEffect::None) {
        try {
            db::Query count(nullptr, conn);
            count.sql().add(QStringLiteral("select top 1 * from sp_sppdb where sfsh<>'Y' and ckbh=:ckbh"));
            count.paramByName(QStringLiteral("ckbh")).setValue(ckbh);
            count.open();
            if (!count.isEmpty()) {
                ui::info(kStockCountPending, parent);
                return PostingResult::Refused;
            }
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "stock count check failed:" << ckbh << e.what();
            ui::info(kRereadFailed, parent);
            return PostingResult::Failed;
        }
    }
    const QString& question = command == DocumentCommand::Audit  ? descriptor.askAudit
                              : command == DocumentCommand::Void ? descriptor.askVoid
                                                                 : descriptor.askReverse;
    if (!ui::ask(question, parent)) return PostingResult::Cancelled;

    QString failedLine;
    bool began = false;
    try {
        conn->beginTrans();
        began = true;
        // Another window may have run a command while the question was open: post only from the state asked about.
        db::Query again(nullptr, conn);
        again.sql().add(QStringLiteral("select sfsh,sfzf from %1 where djbh =:djbh").arg(descriptor.headerTable));
        again.paramByName(QStringLiteral("djbh")).setValue(djbh);
        again.open();
        const QString changed = again.isEmpty() ? noDataText(command)
                                                : refusal(command, again.fieldByName("sfsh").value(),
                                                          again.fieldByName("sfzf").value());
        if (!changed.isEmpty()) {
            conn->rollbackTrans();
            ui::info(changed, parent);
            return PostingResult::Refused;
        }
        applyDocumentCommand(descriptor, command, djbh, ckbh, &failedLine);
        conn->commitTrans();
        return PostingResult::Done;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document command failed:" << descriptor.headerTable << djbh << e.what();
        if (began && conn->inTransaction()) {
            try {
                conn->rollbackTrans();
            } catch (const std::exception& r) {
                qCWarning(lcApp) << "rollback failed:" << r.what();
            }
        }
        ui::info(failedLine.isNull() ? QStringLiteral("保存数据时出现错误!")
                                     : QStringLiteral("保存商品编号") + failedLine + QStringLiteral("时出现错误!"),
                 parent);
        return PostingResult::Failed;
    }
}

} // namespace frames
