#include "frames/stock_posting.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"

#include <QDateTime>
#include <QVariant>

namespace frames {
namespace {

QString noDataText(DocumentCommand c) {
    switch (c) {
    case DocumentCommand::Audit: return QStringLiteral("没有要审核的数据!");
    case DocumentCommand::Void: return QStringLiteral("没有要作废的数据!");
    case DocumentCommand::ReverseAudit: return QStringLiteral("没有要反审的数据!");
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
    case StockEffect::In: return {sign, sign, 0};
    case StockEffect::Out: return {-sign, 0, sign};
    default: return {};
    }
}

bool movesStock(StockEffect e) { return e == StockEffect::In || e == StockEffect::Out; }

double quantity(const QVariant& v, bool* ok) {
    if (v.isNull()) {
        *ok = false;
        return 0;
    }
    const double d = v.toDouble(ok);
    return *ok ? db::roundToMask(d, db::parseMask(QuantityMask())) : 0;
}

} // namespace

void applyDocumentCommand(const PostingSpec& spec, DocumentCommand command, const QString& djbh,
                          const QString& ckbh, QString* lineFailure) {
    db::Connection* conn = db::Connection::defaultConnection();
    const Move move = moveOf(spec.stock, command);
    if (movesStock(spec.stock)) {
        db::Query lines(nullptr, conn);
        lines.sql().add(QStringLiteral("select spbh,sl from %1 where djbh=:djbh order by id").arg(spec.lineTable));
        lines.paramByName(QStringLiteral("djbh")).setValue(djbh);
        lines.open();
        db::Query stock(nullptr, conn);
        stock.sql().add(QStringLiteral("select rowid as r,kcsl,rksl,cksl from sp_spkcb where spbh=:spbh and ckbh=:ckbh limit 1"));
        db::Query write(nullptr, conn);
        for (int row = 0; row < lines.recordCount(); ++row) {
            const QString spbh = lines.value(row, 0).toString();
            try {
                bool ok = false;
                const double q = quantity(lines.value(row, 1), &ok);
                if (!ok) throw db::Error(QStringLiteral("line quantity is not a number"));
                stock.close();
                stock.paramByName(QStringLiteral("spbh")).setValue(spbh);
                stock.paramByName(QStringLiteral("ckbh")).setValue(ckbh);
                stock.open();
                write.sql().clear();
                if (stock.recordCount() > 0) {
                    double v[3];
                    for (int i = 0; i < 3; ++i) {
                        v[i] = quantity(stock.value(0, i + 1), &ok);
                        if (!ok) throw db::Error(QStringLiteral("stock quantity is not a number"));
                    }
                    write.sql().add(QStringLiteral("update sp_spkcb set kcsl=:k,rksl=:r,cksl=:c where rowid=:id"));
                    write.paramByName(QStringLiteral("k")).setValue(v[0] + move.kcsl * q);
                    write.paramByName(QStringLiteral("r")).setValue(v[1] + move.rksl * q);
                    write.paramByName(QStringLiteral("c")).setValue(v[2] + move.cksl * q);
                    write.paramByName(QStringLiteral("id")).setValue(stock.value(0, 0));
                } else {
                    // A product new to the warehouse starts from nothing.
                    write.sql().add(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) "
                                                   "values (:s,:w,:k,0,:r,:c)"));
                    write.paramByName(QStringLiteral("s")).setValue(spbh);
                    write.paramByName(QStringLiteral("w")).setValue(ckbh);
                    write.paramByName(QStringLiteral("k")).setValue(move.kcsl * q);
                    write.paramByName(QStringLiteral("r")).setValue(move.rksl * q);
                    write.paramByName(QStringLiteral("c")).setValue(move.cksl * q);
                }
                write.execSql();
            } catch (...) {
                if (lineFailure) *lineFailure = spbh.isNull() ? QStringLiteral("") : spbh;
                throw;
            }
        }
    }
    db::Query header(nullptr, conn);
    const QDateTime now = QDateTime::currentDateTime();
    switch (command) {
    case DocumentCommand::Audit:
        header.sql().add(QStringLiteral("update %1 set sfsh='Y',shrbh=:a,shrxm=:b,shrq=:c where djbh=:d").arg(spec.headerTable));
        break;
    case DocumentCommand::Void:
        header.sql().add(QStringLiteral("update %1 set sfzf='Y',zfrbh=:a,zfrxm=:b,zfrq=:c where djbh=:d").arg(spec.headerTable));
        break;
    case DocumentCommand::ReverseAudit:
        header.sql().add(QStringLiteral("update %1 set sfsh='N',shrbh='',shrxm='',shrq=null where djbh=:d").arg(spec.headerTable));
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

PostingResult runDocumentCommand(const PostingSpec& spec, DocumentCommand command, const QString& djbh,
                                 QWidget* parent) {
    db::Connection* conn = db::Connection::defaultConnection();
    QVariant sfsh, sfzf;
    QString ckbh;
    try {
        db::Query reread(nullptr, conn);
        reread.sql().add(QStringLiteral("select top 1 * from %1 where djbh =:djbh").arg(spec.headerTable));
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
        qCWarning(lcApp) << "document re-read failed:" << spec.headerTable << djbh << e.what();
        ui::info(kRereadFailed, parent);
        return PostingResult::Failed;
    }
    if (const QString r = refusal(command, sfsh, sfzf); !r.isEmpty()) {
        ui::info(r, parent);
        return PostingResult::Refused;
    }
    if (spec.stock != StockEffect::None) {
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
    const QString& question = command == DocumentCommand::Audit ? spec.askAudit
                              : command == DocumentCommand::Void ? spec.askVoid
                                                                  : spec.askReverse;
    if (!ui::ask(question, parent)) return PostingResult::Cancelled;

    QString failedLine;
    bool began = false;
    try {
        conn->beginTrans();
        began = true;
        applyDocumentCommand(spec, command, djbh, ckbh, &failedLine);
        conn->commitTrans();
        return PostingResult::Done;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document command failed:" << spec.headerTable << djbh << e.what();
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
