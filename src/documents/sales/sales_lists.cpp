/*
 * Puts together the list window of each sales type: header grid, line grid and the fields bound to
 * the print memos. documentListSpec takes the frame's spec for the type's row and replaces its
 * columns and memos with those chosen here by type. The column functions share one table of titles
 * and widths, which goes ahead of the frame's catalogue, and the pickers use the same functions,
 * so a change in that table shows there too.
 */
#include "documents/sales/sales_lists.h"

#include "frames/column_catalogue.h"

namespace sales {

namespace {

// Where the lists show a field otherwise than the catalogue.
const QHash<QString, frames::ReportColumnDef>& looks() {
    // Built on the first call and kept, so the reference handed out stays valid.
    static const QHash<QString, frames::ReportColumnDef> own = {
        {"wldwbh", {"客户编号", 85}}, {"wldwmc", {"客户名称", 120}}, {"hsl", {"税率(%)", 50}},
        {"czrq", {"操作日期", 130}},  {"shrq", {"审核日期", 130}},   {"zfrq", {"作废日期", 130}},
        {"sptxm", {"条形码", 90}},
    };
    return own;
}

} // namespace

frames::Column listColumn(const char* field) { return frames::catalogued(looks(), QString::fromLatin1(field)); }

QList<frames::Column> listColumns(std::initializer_list<const char*> fields) {
    return frames::catalogued(looks(), fields);
}

namespace {

using frames::Footer;
using frames::ReportColumn;

QList<ReportColumn> headerColumns(ListType type) {
    const frames::DocumentTypeRow& row = typeRow(type);
    QList<ReportColumn> c;
    // The footer spans two columns: the words "记录数" stand under the number and the count itself
    // under the date, so the two must stay neighbours.
    c << listColumn("djbh").footed(Footer::None, QStringLiteral("记录数"))
      << listColumn("kdrq").titled(row.dateCaption).sized(90).footed(Footer::Count);
    // Deliveries, exchanges and returns move stock of their warehouse; orders and quotations have none.
    if (row.movesStock()) c << listColumn("ckmc").titled(row.warehouseCaption());
    c << listColumns({"wldwbh", "wldwmc", "ze"});
    if (type != ListType::Delivery) {
        c << listColumns({"hsl", "jzfs"});
        if (type == ListType::Order) c << listColumn("fkqx").sized(90);
        if (type != ListType::Quotation) c << listColumn("wldwdh");
    }
    c << listColumns({"dz", "dh", "cz"});
    if (type != ListType::Delivery)
        c << listColumns({"zrxm", "kfyxm", "gdyxm", "ywyxm", "bmmc", "lxr_xm", "lxr_bm", "lxr_lxdh"});
    c << listColumns({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "czrq", "shrq", "zfrq", "bz"});
    return c;
}

// The order and delivery numbers, dddh and chdh, are shown just for exchanges and returns.
QList<ReportColumn> lineColumns(ListType type) {
    QList<ReportColumn> c;
    c << listColumn("spbh").counting() << listColumns({"spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "je"});
    if (type != ListType::Delivery) c << listColumn("sptxm");
    if (type == ListType::Exchange || type == ListType::Return) c << listColumns({"dddh", "chdh"});
    c << listColumn("bz");
    return c;
}

// Pairs each memo of the print form with the field that fills it. The type tests follow those of
// headerColumns, so that a memo is bound where the grid has the field as well.
QList<QPair<QString, QString>> memos(ListType type) {
    QList<QPair<QString, QString>> m;
    auto add = [&m](const char* memo, const char* field) {
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    };
    add("Memo18", "czyxm");
    add("Memo22", "djbh");
    add("Memo15", "kdrq");
    add("Memo23", "jbrxm");
    if (type != ListType::Delivery && type != ListType::Quotation) add("Memo29", "wldwdh");
    add("Memo24", "wldwbh");
    add("Memo25", "wldwmc");
    add("Memo14", "dh");
    add("Memo17", "cz");
    add("Memo43", "dz");
    if (type != ListType::Delivery) {
        add("Memo33", "lxr_xm");
        add("Memo36", "lxr_bm");
        add("Memo42", "lxr_lxdh");
        add("Memo92", "hsl");
        add("Memo93", "jzfs");
    }
    add("Memo26", "bz");
    if (typeRow(type).movesStock()) add("Memo450", "ckmc");
    return m;
}

} // namespace

frames::DocumentListSpec documentListSpec(ListType type) {
    // The frame's spec comes first because the assignments below replace its lists whole.
    frames::DocumentListSpec s = frames::documentListSpec(typeRow(type));
    // These pairs hold pointers to members of Tsp_gsxx, so no company value is read at this point.
    if (type == ListType::Quotation)
        s.companyMemos = {{QStringLiteral("Memo38"), &Tsp_gsxx::lxdh},
                          {QStringLiteral("Memo62"), &Tsp_gsxx::gscz}};
    s.headerColumns = headerColumns(type);
    s.lineColumns = lineColumns(type);
    s.memos = memos(type);
    return s;
}

} // namespace sales
