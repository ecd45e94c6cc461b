#include "support/bench_db.h"
#include "support/bench_main.h"

#include "basedata/sp_sp.h"
#include "basedata/sp_spdr.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/office/workbook.h"
#include "platform/ui/recorder.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_public_unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

constexpr int kRows = 5000;

// A fresh database with one unit and ten categories, and a workbook of kRows products in the
// template's fifteen columns, each row with a category, a unit, prices and a bar code.
struct Data : benchsupport::ProgramDatabase {
    QString workbook;
    Data() {
        db::Query q(nullptr, &conn);
        q.sql().add(QStringLiteral("insert into sp_dwb (dwmc) values ('个')"));
        q.execSql();
        for (int i = 1; i <= 10; ++i) {
            db::Query fl(nullptr, &conn);
            fl.sql().add(QStringLiteral("insert into sp_flb (flbh,flmc) values (:c,:n)"));
            fl.paramByName(QStringLiteral("c")).setValue(QStringLiteral("0000%1").arg(i, 4, 10, QLatin1Char('0')));
            fl.paramByName(QStringLiteral("n")).setValue(QStringLiteral("分类%1").arg(i));
            fl.execSql();
        }
        workbook = dir.filePath(QStringLiteral("商品.xlsx"));
        lxw_workbook* wb = workbook_new(QFile::encodeName(workbook).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        const char* titles[] = {"商品编号", "商品名称", "商品规格", "分类名称", "单位",
                                "库存下限", "库存上限", "成本价",   "进价",     "报价",
                                "最低报价", "批发价",   "零售价",   "条形码",   "备注"};
        for (int c = 0; c < 15; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), titles[c], nullptr);
        for (int r = 1; r <= kRows; ++r) {
            worksheet_write_string(ws, lxw_row_t(r), 1, QStringLiteral("导入商品%1号").arg(r).toUtf8().constData(),
                                   nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 2, "500ml", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 3,
                                   QStringLiteral("分类%1").arg(r % 10 + 1).toUtf8().constData(), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 4, "个", nullptr);
            for (int c = 5; c < 13; ++c)
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), c == 6 ? 0 : r % 100 + c * 0.25, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 13, 6901234500000.0 + r, nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 14, "备注", nullptr);
        }
        workbook_close(wb);
    }
    void reset() {
        db::Query q(nullptr, &conn);
        q.sql().add(QStringLiteral("delete from sp_spb"));
        q.execSql();
        q.sql().clear();
        q.sql().add(QStringLiteral("delete from sp_lsh"));
        q.execSql();
    }
};

Data& data() {
    static std::unique_ptr<Data> d = std::make_unique<Data>();
    return *d;
}

// Raw SQLite doing the rows' work on the workbook's values: the workbook read (the reader the
// import uses, timed by bench_workbook against its own limit), then per row the name,
// category and unit look-ups, the counter's read and write, the number's test and the insert
// of the row's fifteen values, in one transaction (rolled back).
double rawMs(sqlite3* h, const QString& workbook) {
    QElapsedTimer t;
    t.start();
    bool ok = false;
    const office::Sheet sheet = office::readWorkbook(workbook, &ok);
    sqlite3_exec(h, "begin", nullptr, nullptr, nullptr);
    const char* sqls[] = {
        "select spmc from sp_spb where spmc=?1",
        "select flbh from sp_flb where flmc=?1 limit 1",
        "select dwmc from sp_dwb where dwmc=?1",
        "select lsh from sp_lsh where dh='SPBH'",
        "update sp_lsh set lsh=?1 where dh='SPBH'",
        "select spbh from sp_spb where spbh=?1 limit 1",
        "insert into sp_spb (spbh,spmc,spgg,spflbh,spflmc,spdwmc,spkcxx,spkcsx,spcbj,spjj,spbj,spzdbj,"
        "sppfj,spsj,sptxm,spbz,spty) values (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,'N')"};
    sqlite3_stmt* st[7] = {};
    for (int i = 0; i < 7; ++i)
        sqlite3_prepare_v2(h, sqls[i], -1, &st[i], nullptr);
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
        text(st[1], 1, category);
        QString flbh;
        if (sqlite3_step(st[1]) == SQLITE_ROW)
            flbh = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st[1], 0)));
        sqlite3_reset(st[1]);
        text(st[2], 1, unit);
        step(st[2]);
        step(st[3]);
        sqlite3_bind_int(st[4], 1, r);
        step(st[4]);
        const QString number = QStringLiteral("SP%1").arg(r, 6, 10, QLatin1Char('0'));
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
    sqlite3_exec(h, "rollback", nullptr, nullptr, nullptr);
    return t.nsecsElapsed() / 1e6;
}

// The whole import of the workbook with generated numbers and the name test, as a user runs it.
void BM_ImportWorkbook(benchmark::State& state) {
    Data& d = data();
    ui::Recorder rec;
    Tsp_sp_frm list;
    list.show();
    Tsp_spdr_frm dialog(&list, &list);
    dialog.Edit20->setText(d.workbook);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.reset();
        list.ADOQuery1->close();
        list.ADOQuery1->open();
        rec.clear();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        dialog.SpeedButton1Click();
        total += t.nsecsElapsed() / 1e6;
    }
    if (rec.lastText() != QStringLiteral("数据导入成功!"))
        state.SkipWithError(rec.lastText().toStdString().c_str());
    double raw = 0;
    d.reset();
    for (int i = 0; i < 3; ++i)
        raw += rawMs(d.conn.handle(), d.workbook);
    const double per = total / double(state.iterations());
    state.counters["ms"] = per;
    state.counters["x_raw_sqlite"] = per / (raw / 3);
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ImportWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading the workbook alone.
void BM_ReadWorkbook(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        bool ok = false;
        benchmark::DoNotOptimize(office::readWorkbook(d.workbook, &ok).size());
    }
}
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
