// A shop's database after ten years: about 1,000,000 documents spread over every document
// type, 10 lines each, 50,000 products, 5,000 partners, 5 warehouses, dated over the ten years
// up to today, with a stock row per product and warehouse. Built once into a file of its own
// (INVFREE_TENYEAR_DB, else under the system's temporary folder) and kept for later runs;
// INVFREE_TENYEAR_SCALE (0.01 … 1) makes a smaller one for a quick look.
#pragma once

#include "bench_rows.h"

#include "frames/document_types.h"
#include "platform/db/connection.h"
#include "shell/schema/program_schema.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

struct TenYearShape {
    int documents = 1000000;
    int linesPerDocument = 10;
    int products = 50000;
    int partners = 5000;
    int warehouses = 5;
    int staff = 20;
    int years = 10;

    static TenYearShape fromEnvironment() {
        TenYearShape s;
        const double scale = qEnvironmentVariable("INVFREE_TENYEAR_SCALE", QStringLiteral("1")).toDouble();
        if (scale > 0 && scale < 1) {
            s.documents = std::max(2400, int(s.documents * scale));
            s.products = std::max(1000, int(s.products * scale));
            s.partners = std::max(100, int(s.partners * scale));
        }
        return s;
    }
    std::string key() const {
        char text[128];
        // "c": the sales documents carry their credits; "t": payment terms and the operation log.
        std::snprintf(text, sizeof text, "%d/%d/%d/%d/%d/%d/c/t", documents, linesPerDocument, products, partners,
                      warehouses, years);
        return text;
    }
};

namespace tenyear {

// A column filler: the value of one column for the i-th row.
using Fill = std::function<void(Row&, int)>;

inline std::vector<std::string> columnsOf(sqlite3* h, const std::string& table) {
    std::vector<std::string> names;
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, ("pragma table_info(" + table + ")").c_str(), -1, &st, nullptr), h);
    while (sqlite3_step(st) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return names;
}

// Inserts count rows into table, filling those of the fillers' columns the table has.
inline void fillTable(sqlite3* h, const std::string& table, int count,
                      const std::vector<std::pair<const char*, Fill>>& fillers) {
    const std::vector<std::string> have = columnsOf(h, table);
    const std::set<std::string> present(have.begin(), have.end());
    std::vector<const Fill*> used;
    std::string names, marks;
    for (const auto& [name, fill] : fillers) {
        if (!present.count(name)) continue;
        if (!names.empty()) names += ',';
        names += name;
        marks += marks.empty() ? "?" : ",?";
        used.push_back(&fill);
    }
    insertRows(h, "insert into " + table + " (" + names + ") values (" + marks + ")", count, [&](Row& r, int i) {
        for (const Fill* f : used)
            (*f)(r, i);
    });
}

inline std::string number(const frames::DocumentTypeRow& type, int d) {
    return code(type.numberCode.toStdString().c_str(), d, 9);
}

// The documents of one type, oldest first, each dated within the ten years up to today.
inline void fillType(sqlite3* h, const TenYearShape& s, const frames::DocumentTypeRow& type, int count) {
    const QDate last = QDate::currentDate(), first = last.addYears(-s.years);
    const qint64 span = first.daysTo(last);
    auto day = [=](int d) { return first.addDays(span * d / std::max(1, count - 1)); };
    const int lines = s.linesPerDocument;
    auto partner = [&s](int d) { return (d * 13) % s.partners; };
    auto warehouse = [&s](int d) { return 1 + d % s.warehouses; };
    // Recent documents still wait for approval; every fiftieth is voided.
    auto approved = [count](int d) { return d < count - count / 100 ? "Y" : "N"; };
    const std::vector<std::pair<const char*, Fill>> header = {
        {"djbh", [&](Row& r, int d) { r.text(number(type, d)); }},
        {"kdrq", [&](Row& r, int d) { r.text(stamp(day(d), 8 + d % 10)); }},
        {"czrq", [&](Row& r, int d) { r.text(stamp(day(d), 8 + d % 10)); }},
        {"wldwbh", [&](Row& r, int d) { r.text(code("W", partner(d), 5)); }},
        {"wldwmc", [&](Row& r, int d) { r.text(numbered("往来单位%d", partner(d))); }},
        {"ckbh", [&](Row& r, int d) { r.text(code("CK", warehouse(d), 1)); }},
        {"ckmc", [&](Row& r, int d) { r.text(numbered("仓库%d", warehouse(d))); }},
        {"ckckbh", [&](Row& r, int d) { r.text(code("CK", warehouse(d), 1)); }},
        {"ckckmc", [&](Row& r, int d) { r.text(numbered("仓库%d", warehouse(d))); }},
        {"rkckbh", [&](Row& r, int d) { r.text(code("CK", warehouse(d + 1), 1)); }},
        {"rkckmc", [&](Row& r, int d) { r.text(numbered("仓库%d", warehouse(d + 1))); }},
        {"jbrbh", [&](Row& r, int d) { r.text(code("R", d % s.staff, 3)); }},
        {"jbrxm", [&](Row& r, int d) { r.text(numbered("职员%d", d % s.staff)); }},
        // Whom a sales document credits: four staff and one of five departments.
        {"zrbh", [&](Row& r, int d) { r.text(code("R", d / 3 % s.staff, 3)); }},
        {"zrxm", [&](Row& r, int d) { r.text(numbered("职员%d", d / 3 % s.staff)); }},
        {"kfybh", [&](Row& r, int d) { r.text(code("R", d / 5 % s.staff, 3)); }},
        {"kfyxm", [&](Row& r, int d) { r.text(numbered("职员%d", d / 5 % s.staff)); }},
        {"gdybh", [&](Row& r, int d) { r.text(code("R", d / 7 % s.staff, 3)); }},
        {"gdyxm", [&](Row& r, int d) { r.text(numbered("职员%d", d / 7 % s.staff)); }},
        {"ywybh", [&](Row& r, int d) { r.text(code("R", d / 11 % s.staff, 3)); }},
        {"ywyxm", [&](Row& r, int d) { r.text(numbered("职员%d", d / 11 % s.staff)); }},
        {"bmbh", [](Row& r, int d) { r.text(code("0000", 1 + d % 5, 4)); }},
        {"bmmc", [](Row& r, int d) { r.text(numbered("部门%d", 1 + d % 5)); }},
        {"czybh", [](Row& r, int) { r.text("00000"); }},
        {"czyxm", [](Row& r, int) { r.text("管理员"); }},
        // Paid within a month; every tenth document carries no term.
        {"fkqx",
         [&](Row& r, int d) {
             if (d % 10)
                 r.text(stamp(day(d).addDays(30)));
             else
                 r.null();
         }},
        {"ze", [&](Row& r, int d) { r.number(lines * (10 + d % 90)); }},
        {"yje", [](Row& r, int) { r.number(0); }},
        {"sfsh", [&](Row& r, int d) { r.text(approved(d)); }},
        {"sfzf", [](Row& r, int d) { r.text(d % 50 ? "N" : "Y"); }},
        {"bz", [](Row& r, int) { r.text(""); }},
    };
    fillTable(h, type.headerTable.toStdString(), count, header);
    auto doc = [lines](int i) { return i / lines; };
    auto product = [&s, lines](int i) { return productOfLine(i / lines, i % lines, 131, s.products); };
    auto quantity = [lines](int i) { return double(1 + (i / lines + i % lines) % 9); };
    auto price = [lines](int i) { return 0.5 + (i % lines) % 7; };
    const std::vector<std::pair<const char*, Fill>> line = {
        {"djbh", [&](Row& r, int i) { r.text(number(type, doc(i))); }},
        {"spbh", [&](Row& r, int i) { r.text(code("SP", product(i), 6)); }},
        {"spmc", [&](Row& r, int i) { r.text(numbered("商品名称%d", product(i))); }},
        {"spgg", [](Row& r, int) { r.text("M6"); }},
        {"spdwmc", [](Row& r, int) { r.text("个"); }},
        {"spflbh", [](Row& r, int) { r.text("00010001"); }},
        {"spflmc", [](Row& r, int) { r.text("五金"); }},
        {"sl", [&](Row& r, int i) { r.number(quantity(i)); }},
        {"dj", [&](Row& r, int i) { r.number(price(i)); }},
        {"je", [&](Row& r, int i) { r.number(quantity(i) * price(i)); }},
        // Settlement lines name an older document of another type with its amounts.
        {"dh", [&](Row& r, int i) { r.text(code("XC", doc(i), 9)); }},
        {"rq", [&](Row& r, int i) { r.text(stamp(day(doc(i)))); }},
        {"wje", [](Row& r, int) { r.number(0); }},
        {"bckje", [&](Row& r, int i) { r.number(price(i)); }},
        // Count lines: the book quantity beside the counted one.
        {"kcsl", [&](Row& r, int i) { r.number(quantity(i)); }},
        {"pdsl", [&](Row& r, int i) { r.number(quantity(i) + i % 3 - 1); }},
    };
    fillTable(h, type.lineTable.toStdString(), count * lines, line);
}

inline void fillBaseData(sqlite3* h, const TenYearShape& s) {
    insertRows(h,
               "insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spjj,spsj,spcbj) "
               "values (?,?,'M6','个','00010001','五金',?,?,?)",
               s.products, [](Row& r, int i) {
                   r.text(code("SP", i, 6)).text(numbered("商品名称%d", i));
                   r.number(1 + i % 50).number(2 + i % 50).number(1 + i % 50);
               });
    insertRows(h, "insert into sp_wldwb (wldwbh,wldwmc,dqbh,dqmc,hybh,hymc) values (?,?,?,'地区','0001','五金')",
               s.partners, [](Row& r, int i) {
                   r.text(code("W", i, 5)).text(numbered("往来单位%d", i)).text(code("0001", i % 30, 4));
               });
    insertRows(h, "insert into sp_ckb (ckbh,ckmc) values (?,?)", s.warehouses,
               [](Row& r, int i) { r.text(code("CK", i + 1, 1)).text(numbered("仓库%d", i + 1)); });
    insertRows(h, "insert into sp_ryb (rybh,ryxm) values (?,?)", s.staff,
               [](Row& r, int i) { r.text(code("R", i, 3)).text(numbered("职员%d", i)); });
    insertRows(h, "insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (?,?,100,0,100,0)",
               s.products * s.warehouses, [&s](Row& r, int i) {
                   r.text(code("SP", i / s.warehouses, 6)).text(code("CK", 1 + i % s.warehouses, 1));
               });
}

// The operation log as the program keeps it: its newest 2,000 entries at most (the sign-in
// trims it), here one every six hours up to today.
constexpr int kLogRows = 2000;

inline void fillLog(sqlite3* h) {
    const QDateTime last = QDate::currentDate().startOfDay();
    insertRows(h,
               "insert into sp_czrzb (czrq,czybh,czyxm,nrms,jsjmc,ipdz) values "
               "(?,'00000','管理员','登录系统','PC1','192.168.0.2')",
               kLogRows, [&last](Row& r, int i) {
                   const QDateTime at = last.addSecs(-qint64(kLogRows - i) * 6 * 3600);
                   r.text(at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
               });
}

// The number of the one large receipt the audit benchmark approves and unapproves.
inline const char* const kBigReceipt = "BIG1000";
constexpr int kBigLines = 1000;

inline void fillBigReceipt(sqlite3* h, const TenYearShape& s) {
    exec(h, "insert into sp_cgzhb (djbh,kdrq,ckbh,ckmc,wldwbh,wldwmc,sfsh,sfzf) values "
            "('BIG1000',datetime('now','localtime'),'CK1','仓库1','W00001','往来单位1','N','N')");
    insertRows(
        h, "insert into sp_cgzhjlb (djbh,spbh,spmc,spdwmc,sl,dj,je) values ('BIG1000',?,?,'个',?,2.5,?)",
        kBigLines, [&s](Row& r, int i) {
            const int p = (i * 37) % s.products;
            r.text(code("SP", p, 6)).text(numbered("商品名称%d", p)).number(1 + i % 9).number(2.5 * (1 + i % 9));
        });
}

// The ten-year shape in small (1,000 products, 100 partners, 300 documents of each type and the
// log), analysed: enough for the planner to choose as it does on the large file.
inline void fillSmall(sqlite3* h) {
    TenYearShape shape;
    shape.products = 1000;
    shape.partners = 100;
    exec(h, "begin");
    fillBaseData(h, shape);
    for (const frames::DocumentTypeRow& t : frames::documentTypes())
        fillType(h, shape, t, 300);
    fillLog(h);
    exec(h, "commit");
    exec(h, "analyze");
}

} // namespace tenyear

// Where the ten-year file lives.
inline QString tenYearPath() {
    const QString given = qEnvironmentVariable("INVFREE_TENYEAR_DB");
    return given.isEmpty() ? QDir::temp().filePath(QStringLiteral("invfree-tenyear/sp_data.pdb")) : given;
}

// What stands at the file's place: a file of this shape, none or one read to be of another
// shape (built anew), or one that could not be read (busy past the timeout, not a database):
// that one is left alone, the reason in why.
enum class TenYearFile { Ready, Build, Unreadable };

inline TenYearFile tenYearFileState(const QString& path, const std::string& key, int busyTimeoutMs,
                                    std::string* why) {
    if (!QFile::exists(path)) return TenYearFile::Build;
    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    std::string have;
    bool read = false;
    if (rc == SQLITE_OK) {
        // Another benchmark may be writing to it: waited for, never taken for another shape.
        sqlite3_busy_timeout(h, busyTimeoutMs);
        // The mark's table looked for first: a file without one was read and is of another shape.
        const char* const steps[] = {"select 1 from sqlite_master where type='table' and name='bench_shape'",
                                     "select shape from bench_shape"};
        for (int i = 0; i < 2; ++i) {
            sqlite3_stmt* st = nullptr;
            rc = sqlite3_prepare_v2(h, steps[i], -1, &st, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(st);
            read = rc == SQLITE_ROW || rc == SQLITE_DONE;
            const bool marked = rc == SQLITE_ROW;
            if (marked && i == 1) have = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!read) *why = sqlite3_errmsg(h);
            sqlite3_finalize(st);
            if (!marked) break;
        }
    } else {
        *why = h ? sqlite3_errmsg(h) : sqlite3_errstr(rc);
    }
    sqlite3_close(h);
    if (!read) return TenYearFile::Unreadable;
    return have == key ? TenYearFile::Ready : TenYearFile::Build;
}

// Builds the file unless one of the same shape is there. The program's own connection
// creates the schema, so the file is one the program opens as its own. It is built under a
// name of its own and renamed into place, so that no other run meets it half built. A file
// that cannot be read is not replaced: the benchmark stops and names it.
inline void ensureTenYearDatabase(const TenYearShape& s, int busyTimeoutMs = 10 * 60 * 1000) {
    const QString path = tenYearPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::string why;
    switch (tenYearFileState(path, s.key(), busyTimeoutMs, &why)) {
    case TenYearFile::Ready:
        return;
    case TenYearFile::Unreadable:
        std::fprintf(stderr,
                     "the ten-year database %s cannot be read (%s); remove it or name another with "
                     "INVFREE_TENYEAR_DB\n",
                     qPrintable(path), why.c_str());
        std::exit(1);
    case TenYearFile::Build:
        break;
    }
    std::fprintf(stderr, "building the ten-year database %s (%s) ...\n", qPrintable(path), s.key().c_str());
    const QString building = path + QStringLiteral(".building-") + QString::number(::getpid());
    QFile::remove(building);
    {
        db::Connection c;
        c.setSchema(shell::programSchema());
        c.open(building);
    }
    sqlite3* h = nullptr;
    check(sqlite3_open_v2(building.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr), h);
    exec(h, "pragma journal_mode=off");
    exec(h, "pragma synchronous=off");
    exec(h, "begin");
    tenyear::fillBaseData(h, s);
    const QList<frames::DocumentTypeRow>& types = frames::documentTypes();
    for (const frames::DocumentTypeRow& t : types)
        tenyear::fillType(h, s, t, s.documents / int(types.size()));
    tenyear::fillBigReceipt(h, s);
    tenyear::fillLog(h);
    exec(h, "create table bench_shape (shape text)");
    exec(h, ("insert into bench_shape values ('" + s.key() + "')").c_str());
    exec(h, "commit");
    exec(h, "pragma journal_mode=delete");
    exec(h, "analyze");
    sqlite3_close(h);
    // Written without syncing: flushed now, or the first commit a benchmark times pays for it.
    QFile file(building);
    if (file.open(QIODevice::ReadWrite)) ::fsync(file.handle());
    if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()) != 0) {
        std::fprintf(stderr, "the ten-year database %s was not put in place: %s\n", qPrintable(path),
                     std::strerror(errno));
        std::exit(1);
    }
}

} // namespace benchsupport
