// The products list over 50,000 products: opening it, a category's products and the quick query
// on a part of the name; each beside Qt and raw SQLite doing the same: the same statements
// read into a table model over a shown view, and for the opening the same kind of window
// (tool buttons, the category tree, the stock pane) built and shown.
#include "support/raw_grid.h"
#include "support/time_collector.h"

#include "basedata/sp_sp.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_public_unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchsupport::RawGrid;
using benchsupport::RawModel;

constexpr int kProducts = 50000;
const QString kCategory = QStringLiteral("00000003");

// 10 categories with 10 below each; products spread over the lower ones, every tenth disabled.
struct Data {
    QTemporaryDir dir;
    db::Connection conn;
    Data() {
        conn.setSchema(shell::programSchema());
        conn.open(dir.filePath(QStringLiteral("sp_data.pdb")));
        db::Connection::setDefaultConnection(&conn);
        sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        auto four = [](int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };
        conn.beginTrans();
        db::Query fl(nullptr, &conn);
        fl.sql().add(QStringLiteral("insert into sp_flb (flbh,flmc) values (:c,:n)"));
        QStringList leaves;
        for (int a = 1; a <= 10; ++a) {
            const QString ca = QStringLiteral("0000") + four(a);
            fl.paramByName(QStringLiteral("c")).setValue(ca);
            fl.paramByName(QStringLiteral("n")).setValue(QStringLiteral("分类") + ca);
            fl.execSql();
            for (int b = 1; b <= 10; ++b) {
                leaves << ca + four(b);
                fl.paramByName(QStringLiteral("c")).setValue(leaves.last());
                fl.paramByName(QStringLiteral("n")).setValue(QStringLiteral("分类") + leaves.last());
                fl.execSql();
            }
        }
        db::Query sp(nullptr, &conn);
        sp.sql().add(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spjj,spsj,spty,spbz) "
                                    "values (:a,:b,'规格','个',:c,'分类',1.5,2.5,:d,'')"));
        for (int i = 1; i <= kProducts; ++i) {
            sp.paramByName(QStringLiteral("a")).setValue(QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0')));
            sp.paramByName(QStringLiteral("b")).setValue(QStringLiteral("商品%1号").arg(i));
            sp.paramByName(QStringLiteral("c")).setValue(leaves[i % leaves.size()]);
            sp.paramByName(QStringLiteral("d")).setValue(i % 10 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
            sp.execSql();
        }
        conn.commitTrans();
    }
};

Data& data() {
    static std::unique_ptr<Data> d = std::make_unique<Data>();
    return *d;
}

// The products window with Qt alone: as many tool buttons, the category tree, the products'
// grid over the first 100 and the stock pane of the first product.
void rawWindow(sqlite3* h, int buttons) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* tools = new QHBoxLayout;
    for (int i = 0; i < buttons; ++i)
        tools->addWidget(new QPushButton(QStringLiteral("按钮%1").arg(i)));
    layout->addLayout(tools);
    auto* split = new QSplitter;
    auto* tree = new QTreeWidget;
    auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("商品分类信息")});
    std::array<QTreeWidgetItem*, 20> last{};
    last[0] = root;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "select * from sp_flb order by flbh", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString code = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        const int depth = int(code.size()) / 4 - 1;
        if (depth < 1 || depth >= 20 || !last[depth - 1]) continue;
        last[depth] = new QTreeWidgetItem(
            last[depth - 1],
            QStringList{QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))});
        last[depth]->setData(0, Qt::UserRole, code);
    }
    sqlite3_finalize(st);
    tree->addTopLevelItem(root);
    tree->expandAll();
    auto* left = new QTabWidget;
    left->addTab(tree, QStringLiteral("分类"));
    split->addWidget(left);
    auto* right = new QSplitter(Qt::Vertical);
    auto* products = new RawModel;
    products->setParent(&w);
    products->read(h, "select * from sp_spb where spty<>'Y' limit 100");
    auto* grid = new QTableView;
    grid->setModel(products);
    right->addWidget(grid);
    auto* stock = new RawModel;
    stock->setParent(&w);
    stock->read(h,
                "select a.ckmc, b.kcsl from sp_ckb a left join (select ckbh, kcsl from sp_spkcb where spbh=?1) b "
                "on a.ckbh=b.ckbh order by b.kcsl desc",
                products->cells.empty() ? QString() : products->text(0));
    auto* stockGrid = new QTableView;
    stockGrid->setModel(stock);
    right->addWidget(stockGrid);
    split->addWidget(right);
    layout->addWidget(split, 1);
    w.resize(900, 560);
    w.show();
    benchmark::DoNotOptimize(products->rowCount());
}

// Creating and showing the list: the first 100 products and the category tree.
void BM_OpenList(benchmark::State& state) {
    data();
    for (auto _ : state) {
        Tsp_sp_frm w;
        w.show();
        benchmark::DoNotOptimize(w.ADOQuery1->recordCount());
    }
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

void BM_OpenList_Raw(benchmark::State& state) {
    int buttons = 0;
    {
        // Its bar holds tool buttons: each counts as one push button of the raw window.
        Tsp_sp_frm w;
        buttons = benchsupport::ownButtons(w);
    }
    for (auto _ : state)
        rawWindow(data().conn.handle(), buttons);
    state.counters["buttons"] = buttons;
}
BENCHMARK(BM_OpenList_Raw)->Unit(benchmark::kMillisecond);

// A double click on a first-level category: about a tenth of the products, disabled ones left out.
void BM_FilterByCategory(benchmark::State& state) {
    data();
    Tsp_sp_frm w;
    w.show();
    w.selectCategory(kCategory);
    for (auto _ : state) {
        w.RadioGroup1Click();
        benchmark::DoNotOptimize(w.ADOQuery1->recordCount());
    }
    state.counters["rows"] = w.ADOQuery1->recordCount();
}
BENCHMARK(BM_FilterByCategory)->Unit(benchmark::kMillisecond);

void BM_FilterByCategory_Raw(benchmark::State& state) {
    RawGrid g;
    for (auto _ : state)
        g.model.read(data().conn.handle(), "select * from sp_spb where spflbh like ?1 and spty<>'Y'",
                     kCategory + QLatin1Char('%'));
    state.counters["rows"] = g.model.rowCount();
}
BENCHMARK(BM_FilterByCategory_Raw)->Unit(benchmark::kMillisecond);

// The quick query on a part of the name, which no index serves.
void BM_QuickQuery(benchmark::State& state) {
    data();
    Tsp_sp_frm w;
    w.show();
    w.Edit2->setText(QStringLiteral("99"));
    for (auto _ : state) {
        w.SpeedButton20Click();
        benchmark::DoNotOptimize(w.ADOQuery1->recordCount());
    }
    state.counters["rows"] = w.ADOQuery1->recordCount();
}
BENCHMARK(BM_QuickQuery)->Unit(benchmark::kMillisecond);

void BM_QuickQuery_Raw(benchmark::State& state) {
    RawGrid g;
    for (auto _ : state)
        g.model.read(data().conn.handle(), "select * from sp_spb where spmc like ?1", QStringLiteral("%99%"));
    state.counters["rows"] = g.model.rowCount();
}
BENCHMARK(BM_QuickQuery_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    auto line = [&rep](const char* what, const std::string& ours) {
        const std::string raw = ours + "_Raw";
        if (!rep.has(ours, raw)) return;
        std::printf("%-20s program %7.2f ms  raw %7.2f ms  ratio %.2f  fastest %.2f  CPU %.2f\n", what,
                    rep.t[ours], rep.t[raw], rep.t[ours] / rep.t[raw], rep.fastest[ours] / rep.fastest[raw],
                    rep.cpu[ours] / rep.cpu[raw]);
    };
    std::printf("\n");
    line("open the list", "BM_OpenList");
    line("a category", "BM_FilterByCategory");
    line("quick query", "BM_QuickQuery");
    return 0;
}
