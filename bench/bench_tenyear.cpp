// The program on a database of ten years (see support/ten_year_db.h): opening the file, each
// built document list's first open and "全部&A", the audit of a 1,000-line receipt, a backup,
// the compaction of a copy of the file and the import of 10,000 products; each path beside
// the same statements on raw SQLite (a list beside a window of the same rows in Qt alone),
// printed with both times.
#include "support/bench_rows.h"
#include "support/product_import.h"
#include "support/raw_grid.h"
#include "support/ten_year_db.h"
#include "support/time_collector.h"

#include "basedata/sp_sp.h"
#include "basedata/sp_spdr.h"

#include "frames/document_list.h"
#include "frames/stock_posting.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/recorder.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace benchsupport;

// Times the program's main operations on one large database and sets each beside the same work in
// plain SQLite or Qt. The benchmarks come in pairs named with the endings _Program and _Raw, which
// main joins into ratios after the run. Most share g_conn, the open connection to the ten-year
// file, which is also the default for the program's queries. The file serves later runs too, so
// what changes it is put back: audits are reversed, imported rows are deleted, and compaction
// works on a copy. main must build the file, open it and prepare the import before it runs them.
std::unique_ptr<db::Connection> g_conn;
// Holds the backup, the copy to compact and the workbook; QTemporaryDir deletes the folder with
// its contents when it is destroyed at exit.
std::unique_ptr<QTemporaryDir> g_home;

void openProgram() {
    g_conn = std::make_unique<db::Connection>();
    // The schema and the check setting concern the opening itself, so both are given before
    // open().
    g_conn->setSchema(shell::programSchema());
    // As after a clean end: no check of the whole file.
    g_conn->setCheckOnOpen(false);
    g_conn->open(tenYearPath());
    // Queries made without naming a connection, such as the one in BM_Open_Program, find the file
    // through this default.
    db::Connection::setDefaultConnection(g_conn.get());
}

// Steps through a statement, every value read as the grids read it.
int columnIndex(sqlite3* h, const std::string& table, const std::string& column) {
    const std::vector<std::string> names = tenyear::columnsOf(h, table);
    // A column the table lacks yields the number of columns, one past the last index, not -1.
    return int(std::find(names.begin(), names.end(), column) - names.begin());
}

// Returns the number of rows. The optional text is bound to the first parameter without a copy, so
// it must stay valid until the function returns.
int stepAll(sqlite3* h, const std::string& sql, const char* bound = nullptr) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), h);
    if (bound) sqlite3_bind_text(st, 1, bound, -1, SQLITE_STATIC);
    const int n = sqlite3_column_count(st);
    // One row's worth of values, overwritten by each row, so memory does not grow with the result.
    std::vector<QVariant> values(n);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c)
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                values[size_t(c)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            else
                values[size_t(c)] = sqlite3_column_double(st, c);
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

void BM_Open_Program(benchmark::State& state) {
    for (auto _ : state) {
        // The default is cleared before the connection it points to is destroyed. openProgram then
        // sets a new one and leaves it open for the benchmarks that follow, so a raw handle taken
        // before this benchmark must not be used after it.
        db::Connection::setDefaultConnection(nullptr);
        g_conn.reset();
        openProgram();
        db::Query q;
        q.sql().add(QStringLiteral("select count(*) as n from sp_xtqxb"));
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
    }
}

// The statements the program's open runs on an up-to-date file: the schema read, the file's
// own table looked for, the journal, sync and sorter settings, the schema mark; then the
// same first read.
void BM_Open_Raw(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* h = nullptr;
        // Opened without the create flag, so a missing file is an error and not a new empty
        // database. g_conn stays open on the same file meanwhile.
        check(sqlite3_open_v2(tenYearPath().toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr), h);
        for (const char* sql :
             {"select count(*) from sqlite_master",
              "select 1 from sqlite_master where type='table' and name='sp_xtqxb'", "pragma journal_mode=DELETE",
              "pragma synchronous=FULL", "pragma threads=4", "pragma user_version"})
            benchmark::DoNotOptimize(stepAll(h, sql));
        benchmark::DoNotOptimize(stepAll(h, "select count(*) from sp_xtqxb"));
        sqlite3_close(h);
    }
}

// One document list to measure. The two names are stems to which main adds _Program and _Raw; type
// points into the table that frames::documentTypes() gives, which must outlive the case.
struct ListCase {
    const frames::DocumentTypeRow* type;
    std::string openName, allName;
    int numberColumn = 0; // of djbh in the header table
};
std::vector<ListCase> g_lists;

// The list window with Qt alone: as many tool buttons, the headers over a shown view and the
// lines of the first of them over another below, in a splitter, as the list lays them out;
// each view with its first two columns kept in place by a second view over the same model and
// selection, as the list's grids freeze them.
struct RawListWindow {
    static constexpr int kFrozen = 2;
    QWidget window;
    RawModel headers, lines;
    QTableView* headerView = nullptr;
    QTableView* lineView = nullptr;
    QTableView* frozenHeaders = nullptr;
    QTableView* frozenLines = nullptr;
    // The number of buttons comes from the program's own window, see listButtons, so both windows
    // carry the same number.
    explicit RawListWindow(int buttons) {
        auto* layout = new QVBoxLayout(&window);
        auto* tools = new QHBoxLayout;
        for (int i = 0; i < buttons; ++i)
            tools->addWidget(new QPushButton(QStringLiteral("按钮%1").arg(i)));
        layout->addLayout(tools);
        auto* split = new QSplitter(Qt::Vertical);
        headerView = new QTableView;
        lineView = new QTableView;
        headerView->setModel(&headers);
        lineView->setModel(&lines);
        // Comes after setModel, because frozenOver takes over the model and the selection model
        // that the view has by then.
        frozenHeaders = frozenOver(headerView);
        frozenLines = frozenOver(lineView);
        for (QTableView* v : {headerView, lineView})
            split->addWidget(v);
        layout->addWidget(split, 1);
        window.resize(1000, 640);
    }
    // Rows of one height and no row numbers, as the list's grids have them.
    static QTableView* frozenOver(QTableView* v) {
        v->verticalHeader()->hide();
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        auto* f = new QTableView(v);
        f->setModel(v->model());
        // setModel gives a view a selection model of its own, so the shared one is set after it.
        // It must belong to the same model, which the line above ensures.
        f->setSelectionModel(v->selectionModel());
        f->verticalHeader()->hide();
        f->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        f->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return f;
    }
    // Leaves columns 0 and 1 visible in the frozen view. fill calls it after each read, as the
    // number of columns is known only then; with two columns or fewer nothing is hidden.
    static void freeze(QTableView* f, int columns) {
        for (int c = kFrozen; c < columns; ++c)
            f->setColumnHidden(c, true);
    }
    // The headers the statement reads, then the lines of the first of them.
    void fill(sqlite3* h, const ListCase& c, const std::string& headerSql) {
        headers.read(h, headerSql.c_str());
        freeze(frozenHeaders, headers.columnCount());
        // numberColumn is a position in the table, which fits the result because newestFirst
        // selects * from that table alone.
        const QString first = headers.rowCount() ? headers.text(size_t(c.numberColumn)) : QString();
        lines.read(h, ("select * from " + c.type->lineTable.toStdString() + " where djbh=?1 order by id").c_str(),
                   first);
        freeze(frozenLines, lines.columnCount());
    }
};

// Builds the program's list window without showing it, just to count its buttons. Callers do this
// before their timed loop.
int listButtons(const ListCase& c) {
    std::unique_ptr<QWidget> w(shell::findForm(c.type->className(u"gl"))->create());
    return ownButtons(*w);
}

// Document numbers are text, so the length is compared first: 'X10' then comes before 'X9', which
// plain descending text order would turn round. The limit is appended as it is and must begin with
// a space.
std::string newestFirst(const ListCase& c, const char* limit) {
    return "select * from " + c.type->headerTable.toStdString() + " order by length(djbh) desc,djbh desc" + limit;
}

// The window as a user opens it: the first hundred headers and the first document's lines.
void listFirstOpen(benchmark::State& state, const ListCase& c) {
    for (auto _ : state) {
        // Creating, showing and destroying the window all fall inside the round.
        std::unique_ptr<QWidget> w(shell::findForm(c.type->className(u"gl"))->create());
        w->show();
        auto* list = static_cast<frames::DocumentListFrame*>(w.get());
        benchmark::DoNotOptimize(list->ADOQuery1->recordCount());
    }
}

void listFirstOpenRaw(benchmark::State& state, const ListCase& c) {
    sqlite3* h = g_conn->handle();
    const int buttons = listButtons(c);
    const std::string sql = newestFirst(c, " limit 100");
    for (auto _ : state) {
        RawListWindow w(buttons);
        // Filled before it is shown, so the views are first laid out with their rows in place.
        w.fill(h, c, sql);
        w.window.show();
        benchmark::DoNotOptimize(w.headers.rowCount());
    }
}

void listAll(benchmark::State& state, const ListCase& c) {
    std::unique_ptr<QWidget> w(shell::findForm(c.type->className(u"gl"))->create());
    // Opening the window is left out of the time; the rounds measure the click alone.
    w->show();
    auto* list = static_cast<frames::DocumentListFrame*>(w.get());
    for (auto _ : state) {
        list->SpeedButton1Click();
        benchmark::DoNotOptimize(list->ADOQuery1->recordCount());
    }
    state.counters["headers"] = list->ADOQuery1->recordCount();
}

void listAllRaw(benchmark::State& state, const ListCase& c) {
    RawListWindow w(listButtons(c));
    // Shown before the loop as in listAll, so each fill replaces the rows of views already on
    // screen.
    w.window.show();
    const std::string sql = newestFirst(c, "");
    for (auto _ : state)
        w.fill(g_conn->handle(), c, sql);
    state.counters["headers"] = w.headers.rowCount();
}

frames::PostingRules receiptRules() {
    std::unique_ptr<QWidget> w(
        shell::findForm(frames::documentType(frames::DocumentType::Cgzh).className(u"gl"))->create());
    // Returned by value, so the rules outlast the window they are read from, which is destroyed
    // here.
    return static_cast<frames::DocumentListFrame*>(w.get())->descriptor().posting;
}

void applyToBig(const frames::PostingRules& rules, frames::DocumentCommand command) {
    // The whole command runs in one transaction, as in the raw version, so both sides pay for one
    // commit.
    g_conn->beginTrans();
    // kBigReceipt and the warehouse have to name the same receipt and stock as the literals
    // BIG1000 and CK1 in BM_Audit1000_Raw, or the two would do different work.
    frames::applyDocumentCommand(rules, command, QString::fromUtf8(tenyear::kBigReceipt),
                                 frames::DocumentWarehouses{QStringLiteral("CK1"), QString()});
    g_conn->commitTrans();
}

// Approval and unapproval in turn, so stock stays as it was.
void BM_Audit1000_Program(benchmark::State& state) {
    const frames::PostingRules rules = receiptRules();
    for (auto _ : state) {
        applyToBig(rules, frames::DocumentCommand::Audit);
        state.PauseTiming();
        // Without this the next round would meet a receipt that is already audited.
        applyToBig(rules, frames::DocumentCommand::ReverseAudit);
        state.ResumeTiming();
    }
}

// The same reads and writes per line in one transaction, put back after.
void BM_Audit1000_Raw(benchmark::State& state) {
    sqlite3* h = g_conn->handle();
    // Posts the receipt with sign 1 and takes it back with -1. With 20 in kcsl and 50 in rksl, a
    // line of 5 makes them 25 and 55, and the second run returns them to 20 and 50.
    auto run = [h](double sign) {
        exec(h, "begin");
        sqlite3_stmt *lines = nullptr, *find = nullptr, *upd = nullptr, *hdr = nullptr;
        check(sqlite3_prepare_v2(h, "select spbh,sl from sp_cgzhjlb where djbh='BIG1000' order by id", -1, &lines,
                                 nullptr),
              h);
        // Fetches the rowid too, so the update goes straight to the row without a second search by
        // product and warehouse.
        check(sqlite3_prepare_v2(h, "select rowid,kcsl,rksl from sp_spkcb where spbh=? and ckbh='CK1' limit 1", -1,
                                 &find, nullptr),
              h);
        check(sqlite3_prepare_v2(h, "update sp_spkcb set kcsl=?,rksl=? where rowid=?", -1, &upd, nullptr), h);
        check(sqlite3_prepare_v2(h,
                                 sign > 0 ? "update sp_cgzhb set sfsh='Y' where djbh='BIG1000'"
                                          : "update sp_cgzhb set sfsh='N' where djbh='BIG1000'",
                                 -1, &hdr, nullptr),
              h);
        while (sqlite3_step(lines) == SQLITE_ROW) {
            const double q = sign * sqlite3_column_double(lines, 1);
            // The text belongs to the lines statement and is valid only until that moves on, so
            // SQLite is told to copy it.
            sqlite3_bind_text(find, 1, reinterpret_cast<const char*>(sqlite3_column_text(lines, 0)), -1,
                              SQLITE_TRANSIENT);
            // A product without a row in this warehouse is passed over; no row is added for it.
            if (sqlite3_step(find) == SQLITE_ROW) {
                sqlite3_bind_double(upd, 1, sqlite3_column_double(find, 1) + q);
                sqlite3_bind_double(upd, 2, sqlite3_column_double(find, 2) + q);
                sqlite3_bind_int64(upd, 3, sqlite3_column_int64(find, 0));
                sqlite3_step(upd);
                sqlite3_reset(upd);
            }
            // Only after the update, since the reset gives up the row whose values were just
            // bound.
            sqlite3_reset(find);
        }
        sqlite3_step(hdr);
        for (sqlite3_stmt* s : {lines, find, upd, hdr})
            sqlite3_finalize(s);
        exec(h, "commit");
    };
    for (auto _ : state) {
        run(1);
        state.PauseTiming();
        run(-1);
        state.ResumeTiming();
    }
}

QString backupTarget() { return g_home->filePath(QStringLiteral("backup.BAK")); }

void BM_Backup_Program(benchmark::State& state) {
    for (auto _ : state)
        db::backupDatabase(*g_conn, backupTarget());
}

// As the program does it: into a fresh file beside the backup, one step, renamed over it.
void BM_Backup_Raw(benchmark::State& state) {
    // The temporary file lies in the same folder as the backup, so the rename stays within one
    // file system.
    const QByteArray to = QFile::encodeName(backupTarget()), temp = to + ".part";
    for (auto _ : state) {
        // A file left from an earlier run would otherwise be opened as the destination.
        std::remove(temp.constData());
        sqlite3* dest = nullptr;
        check(sqlite3_open_v2(temp.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), dest);
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", g_conn->handle(), "main");
        // -1 copies all pages in a single call.
        check(sqlite3_backup_step(b, -1), dest);
        sqlite3_backup_finish(b);
        sqlite3_close(dest);
        // On POSIX the rename replaces an existing backup in one step, so the old one stands until
        // the new one is complete.
        if (std::rename(temp.constData(), to.constData()) != 0) std::fprintf(stderr, "rename failed\n");
    }
}

// The compaction works on a copy of the file, made before each run and not timed.
QString compactCopy() { return g_home->filePath(QStringLiteral("compact.pdb")); }

void copyFile() {
    // QFile::copy does not overwrite, so the previous copy has to go first. The file is copied as
    // it stands on disk, so no transaction may be open on g_conn at this point.
    QFile::remove(compactCopy());
    if (!QFile::copy(tenYearPath(), compactCopy())) std::fprintf(stderr, "copy of the file failed\n");
}

void BM_Compact_Program(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        copyFile();
        state.ResumeTiming();
        // Each run replaces the copy by its compacted form, which is why a fresh one is made each
        // round.
        db::compactDatabaseFile(compactCopy());
    }
    QFile::remove(compactCopy());
}

// VACUUM INTO a file beside it, the whole check of the copy, renamed over the original.
void BM_Compact_Raw(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(compactCopy()), temp = path + ".part";
    for (auto _ : state) {
        state.PauseTiming();
        copyFile();
        // VACUUM INTO refuses a target that already has content.
        QFile::remove(QFile::decodeName(temp));
        state.ResumeTiming();
        sqlite3* h = nullptr;
        check(sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr), h);
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(h, "vacuum into ?", -1, &st, nullptr), h);
        sqlite3_bind_text(st, 1, temp.constData(), -1, SQLITE_STATIC);
        check(sqlite3_step(st), h);
        sqlite3_finalize(st);
        sqlite3_close(h);
        // The handle variable is used again, now for the new file. It is opened read-only, as
        // checking it changes nothing.
        check(sqlite3_open_v2(temp.constData(), &h, SQLITE_OPEN_READONLY, nullptr), h);
        benchmark::DoNotOptimize(stepAll(h, "pragma integrity_check"));
        sqlite3_close(h);
        // Both handles are closed by now, so the name moves to a file that nobody has open through
        // them.
        std::rename(temp.constData(), path.constData());
    }
    QFile::remove(compactCopy());
}

// The benchmark names and the summary text spell this number out, so they change with it.
constexpr int kImportRows = 10000;

QString importWorkbook() { return g_home->filePath(QStringLiteral("商品.xlsx")); }

// What the import needs and the file may lack: the workbook's unit and categories. What this
// adds goes again at the end, as do the imported products after each run.
bool g_addedUnit = false;
std::vector<std::string> g_addedCategories;

// The first column of the first row as an integer, or 0 when there is no row.
int count(sqlite3* h, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), h);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    return n;
}

void prepareImport() {
    benchsupport::writeProductWorkbook(importWorkbook(), kImportRows, true);
    sqlite3* h = g_conn->handle();
    // Inserted only when missing, and remembered, so finishImport does not delete a unit that
    // belongs to the file.
    if (!count(h, "select count(*) from sp_dwb where dwmc='个'")) {
        exec(h, "insert into sp_dwb (dwmc) values ('个')");
        g_addedUnit = true;
    }
    for (int i = 1; i <= 10; ++i) {
        char code[16];
        // Category 3 gets the code 99990003 and the name 分类3.
        std::snprintf(code, sizeof code, "9999%04d", i);
        const std::string name = "分类" + std::to_string(i);
        // Looked up by name: a category the file already has keeps its own code and is not noted
        // for deletion.
        if (count(h, "select count(*) from sp_flb where flmc='" + name + "'")) continue;
        exec(h, ("insert into sp_flb (flbh,flmc) values ('" + std::string(code) + "','" + name + "')").c_str());
        g_addedCategories.emplace_back(code);
    }
}

// Goes by the number's prefix alone, so the file's own products must not have numbers beginning
// with DR. SQLite's LIKE ignores the case of ASCII letters by default, so dr matches too.
void dropImported() { exec(g_conn->handle(), "delete from sp_spb where spbh like 'DR%'"); }

void finishImport() {
    sqlite3* h = g_conn->handle();
    // The products go first, then the unit and categories added for them.
    dropImported();
    if (g_addedUnit) exec(h, "delete from sp_dwb where dwmc='个'");
    for (const std::string& code : g_addedCategories)
        exec(h, ("delete from sp_flb where flbh='" + code + "'").c_str());
    QFile::remove(importWorkbook());
}

// The import dialog over the products list, with the workbook's own numbers.
void BM_Import10000_Program(benchmark::State& state) {
    // Its last text tells how the import ended, which the check after the loop relies on.
    ui::Recorder rec;
    Tsp_sp_frm list;
    list.show();
    Tsp_spdr_frm dialog(&list, &list);
    dialog.Edit20->setText(importWorkbook());
    dialog.CheckBox1->setChecked(false);
    for (auto _ : state) {
        state.PauseTiming();
        // Takes out the products of the round before, so that each import starts without them.
        dropImported();
        // Drops earlier texts, so the one checked below comes from the last round and not from one
        // before it.
        rec.clear();
        state.ResumeTiming();
        dialog.SpeedButton1Click();
    }
    if (rec.lastText() != QStringLiteral("数据导入成功!"))
        state.SkipWithError(rec.lastText().toStdString().c_str());
    dropImported();
}

void BM_Import10000_Raw(benchmark::State& state) {
    // The benchmark library takes the time here; the value the function returns is not used.
    for (auto _ : state)
        benchsupport::rawImportMs(g_conn->handle(), importWorkbook());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_home = std::make_unique<QTemporaryDir>();
    // Set before the database is built or opened, so program code that reads it finds the
    // temporary folder.
    qputenv("INVFREE_HOME", g_home->path().toUtf8());
    const TenYearShape shape = TenYearShape::fromEnvironment();
    ensureTenYearDatabase(shape);
    openProgram();
    // No login runs here, so the globals for the user and the number formats are filled by hand
    // before a window opens.
    sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    sp_sz = {QStringLiteral("0.##"), QStringLiteral("0.##"), QStringLiteral("0.##"), 1};

    benchmark::RegisterBenchmark("BM_Open_Program", BM_Open_Program)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Open_Raw", BM_Open_Raw)->Unit(benchmark::kMillisecond);
    // Only types whose list window is registered get a case. Finding the column reads the header
    // table, so the connection must be open by now.
    for (const frames::DocumentTypeRow& t : frames::documentTypes())
        if (shell::findForm(t.className(u"gl")))
            g_lists.push_back({&t, "BM_ListFirstOpen_" + t.code.toStdString(),
                               "BM_ListAll_" + t.code.toStdString(),
                               columnIndex(g_conn->handle(), t.headerTable.toStdString(), "djbh")});
    for (const ListCase& c : g_lists) {
        benchmark::RegisterBenchmark((c.openName + "_Program").c_str(), listFirstOpen, c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((c.openName + "_Raw").c_str(), listFirstOpenRaw, c)
            ->Unit(benchmark::kMillisecond);
        // Two rounds fixed, as each loads the whole list; for the first open the library picks the
        // number of rounds itself.
        benchmark::RegisterBenchmark((c.allName + "_Program").c_str(), listAll, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark((c.allName + "_Raw").c_str(), listAllRaw, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
    benchmark::RegisterBenchmark("BM_Audit1000_Program", BM_Audit1000_Program)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Audit1000_Raw", BM_Audit1000_Raw)->Unit(benchmark::kMillisecond);
    // A single round, since each one copies the whole file.
    benchmark::RegisterBenchmark("BM_Backup_Program", BM_Backup_Program)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Backup_Raw", BM_Backup_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_Compact_Program", BM_Compact_Program)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Compact_Raw", BM_Compact_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_Import10000_Program", BM_Import10000_Program)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Import10000_Raw", BM_Import10000_Raw)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    // Done outside the benchmarks, so writing the workbook is not timed.
    prepareImport();
    TimeCollector rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // Needs g_conn still open, and runs before the report so that the file is already back as it
    // was.
    finishImport();

    std::printf("\nten-year database %s (%s)\n", qPrintable(tenYearPath()), shape.key().c_str());
    // Prints one pair from its stem: BM_Open joins BM_Open_Program and BM_Open_Raw, and 30 ms
    // against 20 ms gives a ratio of 1.50. A pair of which either side did not run, for instance
    // through a filter on the command line, is left out.
    auto line = [&rep](const std::string& what, const std::string& name) {
        const std::string p = name + "_Program", r = name + "_Raw";
        if (!rep.has(p, r)) return;
        std::printf("  %-28s program %9.1f ms  raw %9.1f ms  ratio %.2f  (fastest ratio %.2f, CPU ratio "
                    "%.2f)\n",
                    what.c_str(), rep.t[p], rep.t[r], rep.t[p] / rep.t[r], rep.fastest[p] / rep.fastest[r],
                    rep.cpu[p] / rep.cpu[r]);
    };
    line("open the file", "BM_Open");
    for (const ListCase& c : g_lists) {
        line(c.type->code.toStdString() + " list, first open", c.openName);
        line(c.type->code.toStdString() + " list, 全部", c.allName);
    }
    line("audit of 1,000 lines", "BM_Audit1000");
    line("backup", "BM_Backup");
    line("compaction", "BM_Compact");
    line("import of 10,000 products", "BM_Import10000");
    benchmark::Shutdown();
    // The same order as in BM_Open_Program: first the default pointer, then the connection, which
    // closes while the QApplication still exists.
    db::Connection::setDefaultConnection(nullptr);
    g_conn.reset();
    return 0;
}
