// Filling a benchmark database: one prepared insert per table, each row's values bound in the
// insert's order by a small function of the row's index.
#pragma once

#include "bench_db.h"

#include <sqlite3.h>

#include <QDate>

#include <cstdio>
#include <string>

namespace benchsupport {

// One row's values, bound in order.
class Row {
public:
    explicit Row(sqlite3_stmt* st) : st_(st) {}
    Row& text(const char* s) {
        sqlite3_bind_text(st_, at_++, s, -1, SQLITE_TRANSIENT);
        return *this;
    }
    Row& text(const std::string& s) { return text(s.c_str()); }
    Row& number(double v) {
        sqlite3_bind_double(st_, at_++, v);
        return *this;
    }
    Row& null() {
        sqlite3_bind_null(st_, at_++);
        return *this;
    }

private:
    sqlite3_stmt* st_;
    int at_ = 1;
};

// Inserts `count` rows through `sql`; fill(row, i) binds the values of the i-th.
template <typename Fill>
void insertRows(sqlite3* h, const char* sql, int count, Fill fill) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), h);
    for (int i = 0; i < count; ++i) {
        Row row(st);
        fill(row, i);
        check(sqlite3_step(st), h);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
template <typename Fill>
void insertRows(sqlite3* h, const std::string& sql, int count, Fill fill) {
    insertRows(h, sql.c_str(), count, fill);
}

// A number in a fixed width after a prefix, as codes and document numbers are: "SP000012".
inline std::string code(const char* prefix, int n, int width) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, width, n);
    return text;
}

// A text with one number in it: "商品名称12".
inline std::string numbered(const char* format, int n) {
    char text[128];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// A date and hour as the program stores them.
inline std::string stamp(const QDate& day, int hour = 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:00:00", day.year(), day.month(), day.day(), hour);
    return text;
}

// Where the benchmarks' document lines spread over the products: line l of document d.
inline int productOfLine(int d, int l, int step, int products) { return (d * 7 + l * step) % products; }

// Documents with a partner and a warehouse, ten-odd lines each, in the shape the delivery,
// purchase and stock document tables share: header (djbh,kdrq,ckmc,wldwbh,wldwmc,sfsh,sfzf),
// lines (djbh,spbh,spmc,spdwmc,sl,dj,je). Every other document is approved, every fiftieth
// voided; quantities, prices and amounts repeat over the lines.
struct PartnerDocuments {
    const char* header;
    const char* lines;
    const char* prefix; // of the document numbers, eight digits follow
    int count;
    int linesPerDocument;
    int products;        // lines name "SP" + six digits below this
    int productStep;     // how far apart a document's lines are in the products
    QDate (*day)(int d); // the date of document d
    int hour = 0;
    const char* warehouses[2] = {"甲", "乙"}; // every third document is in the second
    int partners = 1000;                      // partner codes "W" + four digits below this
};

inline void insertPartnerDocuments(sqlite3* h, const PartnerDocuments& docs) {
    insertRows(h,
               std::string("insert into ") + docs.header +
                   " (djbh,kdrq,ckmc,wldwbh,wldwmc,sfsh,sfzf) values (?,?,?,?,?,?,?)",
               docs.count, [&](Row& r, int d) {
                   r.text(code(docs.prefix, d, 8)).text(stamp(docs.day(d), docs.hour));
                   r.text(docs.warehouses[d % 3 ? 0 : 1]).text(code("W", d % docs.partners, 4)).text("华通五金");
                   r.text(d % 2 ? "Y" : "N").text(d % 50 ? "N" : "Y");
               });
    insertRows(h,
               std::string("insert into ") + docs.lines +
                   " (djbh,spbh,spmc,spdwmc,sl,dj,je) values (?,?,'商品','个',?,?,?)",
               docs.count * docs.linesPerDocument, [&](Row& r, int i) {
                   const int d = i / docs.linesPerDocument, l = i % docs.linesPerDocument;
                   const double sl = 1 + (d + l) % 9, dj = 0.5 + (l % 7);
                   r.text(code(docs.prefix, d, 8))
                       .text(code("SP", productOfLine(d, l, docs.productStep, docs.products), 6));
                   r.number(sl).number(dj).number(sl * dj);
               });
}

} // namespace benchsupport
