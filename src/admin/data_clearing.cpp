/*
 * Turns ticked catalogue items into delete statements and runs them all in one transaction.
 * clearData asks clearableTables once for the permitted names, has clearingStatements expand each
 * item against that list, and only then begins the transaction, so a refused name leaves nothing
 * to undo. One hook, shared by the whole process, hears each statement before it is executed.
 */
#include "admin/data_clearing.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/schema.h"
#include "platform/log.h"

namespace admin {

namespace {

struct Series {
    const char16_t* caption;
    const char16_t* key;      // sp_lsh.dh
    const char16_t* listName; // the document list whose settings sp_kdszb keeps under "<name>gl_"
};

// Captions are compared whole and exactly.
constexpr Series kSeries[] = {
    {u"人员信息", u"RYBH", nullptr},  {u"往来单位信息", u"WLDWBH", nullptr},
    {u"商品信息", u"SPBH", nullptr},  {u"采购申请", u"CS", u"cgsq"},
    {u"采购订单", u"CD", u"cgdd"},    {u"采购进货", u"CJ", u"cgzh"},
    {u"采购退货", u"CT", u"cgth"},    {u"采购换货", u"CH", u"cghh"},
    {u"销售报价", u"XB", u"xsbj"},    {u"销售订单", u"XD", u"xsdd"},
    {u"销售出货", u"XC", u"xsch"},    {u"销售退货", u"XT", u"xsth"},
    {u"销售换货", u"XH", u"xshh"},    {u"领用单", u"KL", u"lyd"},
    {u"领用归还单", u"KT", u"lyghd"}, {u"借入单", u"KJ", u"jrd"},
    {u"借入归还单", u"KK", u"jrghd"}, {u"借出单", u"KD", u"jcd"},
    {u"借出归还单", u"KE", u"jcghd"}, {u"获赠单", u"KH", u"hzd"},
    {u"赠送单", u"KZ", u"zsd"},       {u"商品调拨", u"KB", u"spdb"},
    {u"商品报损", u"KS", u"spbs"},    {u"商品报溢", u"KY", u"spby"},
    {u"其它入库", u"KR", u"qtrk"},    {u"其它出库", u"KC", u"qtck"},
    {u"商品盘点", u"KP", u"sppd"},    {u"收款单", u"YS", u"skd"},
    {u"付款单", u"YF", u"fkd"},
};

// The pointer leads into the static table and stays valid; null means the caption has no number
// series, so only its tables are emptied.
const Series* seriesOf(const QString& caption) {
    for (const Series& s : kSeries)
        if (caption == QString::fromUtf16(s.caption)) return &s;
    return nullptr;
}

ClearingHook& hook() {
    static ClearingHook h;
    return h;
}

} // namespace

// With caption "采购订单" and tables "a/b" the result is: delete a, delete sp_lsh where dh='CD',
// delete sp_kdszb like 'cgddgl_%', then the same three for b. A series is therefore reset only if
// the item names at least one table.
QStringList clearingStatements(const ClearingItem& item, const QStringList& allowedTables) {
    QStringList out;
    // These two tables are named literally and bypass allowedTables; they are emptied even when
    // item.tables is empty.
    if (item.caption == QStringLiteral("权限设置")) {
        out << QStringLiteral("delete from sp_czyb where czybh<>'00000'")
            << QStringLiteral("delete from sp_jsqxb where jsmc<>'管理员'");
    }
    const Series* series = seriesOf(item.caption);
    for (const QString& part : item.tables.split(QLatin1Char('/'))) {
        const QString name = part.trimmed();
        // A stray separator ("a//b", "a/") names no table.
        if (name.isEmpty()) continue;
        // The name from the catalogue only serves to find an index; the SQL gets the spelling held
        // in allowedTables.
        qsizetype at = -1;
        for (qsizetype i = 0; i < allowedTables.size() && at < 0; ++i)
            if (allowedTables.at(i).compare(name, Qt::CaseInsensitive) == 0) at = i;
        if (at < 0)
            throw db::Error(QStringLiteral("清空项目“%1”的表 %2 不是本系统可以清空的表").arg(item.caption, name));
        out << QStringLiteral("delete from ") + allowedTables.at(at);
        if (!series) continue;
        out << QStringLiteral("delete from sp_lsh where dh='%1'").arg(QString::fromUtf16(series->key));
        if (series->listName)
            out << QStringLiteral("delete from sp_kdszb where gjz like '%1gl_%'")
                       .arg(QString::fromUtf16(series->listName));
    }
    return out;
}

QStringList clearableTables(db::Connection& connection) {
    const db::SchemaSource source = connection.schema();
    QStringList out;
    // With no schema directory the list is empty, so clearingStatements refuses each table an item
    // names.
    if (source.directory.isEmpty()) return out;
    for (const QString& t : db::schema::tables(source.directory)) {
        if (t.compare(source.identityTable, Qt::CaseInsensitive) == 0) continue;
        // No columns means the open database lacks the table; a delete from it would fail the
        // whole run.
        if (db::schema::columns(connection.handle(), t).isEmpty()) continue;
        out << t;
    }
    return out;
}

void setClearingHook(ClearingHook h) { hook() = std::move(h); }

void clearData(db::Connection& connection, const QList<ClearingItem>& items,
               const std::function<void()>& itemDone) {
    const QStringList allowed = clearableTables(connection);
    QList<QStringList> runs;
    runs.reserve(items.size());
    for (const ClearingItem& item : items)
        runs << clearingStatements(item, allowed);

    connection.beginTrans();
    try {
        for (const QStringList& statements : runs) {
            for (const QString& sql : statements) {
                if (hook()) hook()(sql);
                connection.exec(sql);
            }
            // Called before the commit and also for an item without statements, so hearing the
            // last item does not yet mean the data is gone.
            if (itemDone) itemDone();
        }
        connection.commitTrans();
    } catch (...) {
        // A failed rollback is only logged, so that the throw below still passes on the error that
        // stopped the run.
        try {
            connection.rollbackTrans();
        } catch (const db::Error& e) {
            qCWarning(lcApp) << "the clearing was not rolled back:" << e.text();
        }
        throw;
    }
}

} // namespace admin
