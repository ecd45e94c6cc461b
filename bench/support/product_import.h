// The products workbook the import benchmarks read, in the template's fifteen columns (every
// row with a category of "分类1" … "分类10", the unit "个", prices and a bar code), and raw
// SQLite doing the import's work on it.
#pragma once

#include "platform/office/workbook.h"

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>

namespace benchsupport {

// rows products; numbered: the 商品编号 column holds "DR000001" …, else it is left empty for
// the import to number the products itself.
inline void writeProductWorkbook(const QString& path, int rows, bool numbered) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    const char* titles[] = {"商品编号", "商品名称", "商品规格", "分类名称", "单位",
                            "库存下限", "库存上限", "成本价",   "进价",     "报价",
                            "最低报价", "批发价",   "零售价",   "条形码",   "备注"};
    for (int c = 0; c < 15; ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), titles[c], nullptr);
    for (int r = 1; r <= rows; ++r) {
        if (numbered)
            worksheet_write_string(ws, lxw_row_t(r), 0,
                                   QStringLiteral("DR%1").arg(r, 6, 10, QLatin1Char('0')).toUtf8().constData(),
                                   nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 1, QStringLiteral("导入商品%1号").arg(r).toUtf8().constData(),
                               nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 2, "500ml", nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 3, QStringLiteral("分类%1").arg(r % 10 + 1).toUtf8().constData(),
                               nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 4, "个", nullptr);
        for (int c = 5; c < 13; ++c)
            worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), c == 6 ? 0 : r % 100 + c * 0.25, nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 13, 6901234500000.0 + r, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 14, "备注", nullptr);
    }
    workbook_close(wb);
}

// Raw SQLite doing the import's work on the workbook's values: the workbook read (the reader
// the import uses, timed by bench_workbook against its own limit), then per row the name
// look-up, the category and unit looked up once each per file (as the import keeps them), the
// number (when the workbook has none, the counter row read, made when missing, and written
// with its counter and last number) and its test, and the insert of the row's values, in one
// transaction: committed, as the import does, when commit is set (the caller removes the rows),
// else rolled back so the database stays as it was.
inline double rawImportMs(sqlite3* h, const QString& workbook, bool commit = false) {
    QElapsedTimer t;
    t.start();
    bool ok = false;
    const office::Sheet sheet = office::readWorkbook(workbook, &ok);
    sqlite3_exec(h, "begin", nullptr, nullptr, nullptr);
    const char* sqls[] = {
        "select spmc from sp_spb where spmc=?1",
        "select flbh from sp_flb where flmc=?1 limit 1",
        "select dwmc from sp_dwb where dwmc=?1",
        "select rowid,lsh from sp_lsh where dh='SPBH'",
        "update sp_lsh set lsh=?1,zhdh=?2 where rowid=?3",
        "select spbh from sp_spb where spbh=?1 limit 1",
        "insert into sp_spb (spbh,spmc,spgg,spflbh,spflmc,spdwmc,spkcxx,spkcsx,spcbj,spjj,spbj,spzdbj,"
        "sppfj,spsj,sptxm,spbz,spty) values (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,'N')",
        "insert into sp_lsh (dh,lsh,mc) values ('SPBH','0','商品编号')"};
    constexpr int kStatements = 8;
    sqlite3_stmt* st[kStatements] = {};
    for (int i = 0; i < kStatements; ++i)
        sqlite3_prepare_v2(h, sqls[i], -1, &st[i], nullptr);
    QHash<QString, QString> categories;
    QSet<QString> units;
    auto text = [](sqlite3_stmt* s, int at, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, at, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    auto step = [](sqlite3_stmt* s) {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    };
    for (int r = 1; r < sheet.rowCount(); ++r) {
        const QString name = sheet.value(r, 1).toString(), category = sheet.value(r, 3).toString(),
                      unit = sheet.value(r, 4).toString();
        text(st[0], 1, name);
        step(st[0]);
        auto known = categories.constFind(category);
        if (known == categories.cend()) {
            text(st[1], 1, category);
            QString flbh;
            if (sqlite3_step(st[1]) == SQLITE_ROW)
                flbh = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st[1], 0)));
            sqlite3_reset(st[1]);
            known = categories.insert(category, flbh);
        }
        const QString flbh = *known;
        if (!units.contains(unit)) {
            text(st[2], 1, unit);
            step(st[2]);
            units.insert(unit);
        }
        QString number = sheet.value(r, 0).toString();
        if (number.isEmpty()) {
            if (sqlite3_step(st[3]) != SQLITE_ROW) {
                sqlite3_reset(st[3]);
                step(st[7]);
                sqlite3_step(st[3]);
            }
            const sqlite3_int64 row = sqlite3_column_int64(st[3], 0);
            const qlonglong n = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st[3], 1)))
                                    .toLongLong() + 1;
            sqlite3_reset(st[3]);
            number = QStringLiteral("SP%1").arg(n, 6, 10, QLatin1Char('0'));
            text(st[4], 1, QString::number(n));
            text(st[4], 2, number);
            sqlite3_bind_int64(st[4], 3, row);
            step(st[4]);
        }
        text(st[5], 1, number);
        step(st[5]);
        sqlite3_stmt* ins = st[6];
        text(ins, 1, number);
        text(ins, 2, name);
        text(ins, 3, sheet.value(r, 2).toString());
        text(ins, 4, flbh);
        text(ins, 5, category);
        text(ins, 6, unit);
        for (int c = 5; c < 13; ++c)
            sqlite3_bind_double(ins, c + 2, sheet.value(r, c).toDouble());
        text(ins, 15, QString::number(sheet.value(r, 13).toDouble(), 'f', 0));
        text(ins, 16, sheet.value(r, 14).toString());
        step(ins);
    }
    for (auto* s : st)
        sqlite3_finalize(s);
    sqlite3_exec(h, commit ? "commit" : "rollback", nullptr, nullptr, nullptr);
    return t.nsecsElapsed() / 1e6;
}

} // namespace benchsupport
