/*
 * Describes the list windows of purchase orders, receipts and exchanges: which columns they show,
 * how these look, and which report memo prints which field. documentListSpec starts from the
 * type's row and adds the three parts built here. The columns go through looks(), this module's
 * own table over the shared catalogue, and the receipt pickers use the same listColumn and
 * listColumns, so a change to looks() shows there too.
 */
#include "documents/purchase/purchase_lists.h"

#include "frames/column_catalogue.h"

namespace purchase {

using frames::Footer;
using frames::Mask;

namespace {

// Where the lists show a field otherwise than the catalogue.
const QHash<QString, frames::ReportColumnDef>& looks() {
    // Built on the first call and shared from then on, so the returned reference stays valid. An
    // empty title, as for kdrq, is filled in by the callers through titled().
    static const QHash<QString, frames::ReportColumnDef> own = {
        {"djbh", {"单据编号", 110}},
        {"kdrq", {"", 90, Mask::Date}},
        {"ckmc", {"仓库名称", 90}},
        {"wldwbh", {"供应商编号", 80}},
        {"wldwmc", {"供应商名称", 140}},
        {"wldwdh", {"供应商单号", 100}},
        {"fkqx", {"付款期限", 90, Mask::Date}},
        {"ze", {"总额", 90, Mask::Amount, Footer::Sum}},
        {"yje", {"已付金额", 90, Mask::Amount, Footer::Sum, "总额"}},
        {"wje", {"未付金额", 90, Mask::Amount, Footer::Sum, "总额"}},
        {"jzfs", {"结帐方式", 80}},
        {"dz", {"地址", 140}},
        {"dh", {"电话", 90}},
        {"cz", {"传真", 90}},
        {"lxr_xm", {"联系人", 80}},
        {"lxr_bm", {"部门", 80}},
        {"lxr_lxdh", {"联系电话", 90}},
        {"shrxm", {"审核人", 80}},
        {"zfrxm", {"作废人", 80}},
        {"jbrxm", {"经办人", 80}},
        {"czyxm", {"操作员", 80}},
        {"czrq", {"操作日期", 130}},
        {"shrq", {"审核日期", 130}},
        {"zfrq", {"作废日期", 130}},
        {"spbh", {"商品编号", 90}},
        {"spmc", {"商品名称", 140}},
        {"spgg", {"商品规格", 80}},
        {"spflmc", {"分类名称", 80}},
        {"spdwmc", {"单位", 50}},
        {"sl", {"数量", 80, Mask::Quantity, Footer::Sum, "总计"}},
        {"dj", {"单价", 80, Mask::Price}},
        {"je", {"金额", 90, Mask::Amount, Footer::Sum, "总额"}},
        {"sptxm", {"条形码", 110}},
        {"dddh", {"订单单号", 100}},
        {"bz", {"备注", 160}},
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

// The footer's label and its number sit in neighbouring columns: the label under djbh, the count
// under kdrq. Keep the two side by side.
QList<ReportColumn> headerColumns(DocType type, const char* dateTitle, const char* warehouseTitle) {
    QList<ReportColumn> c;
    c << listColumn("djbh").footed(Footer::None, QStringLiteral("记录数"))
      << listColumn("kdrq").titled(QString::fromUtf8(dateTitle)).footed(Footer::Count);
    if (type != DocType::Order) c << listColumn("ckmc").titled(QString::fromUtf8(warehouseTitle));
    c << listColumns({"wldwbh", "wldwmc", "ze"});
    // A receipt skips this whole group; an order ends it with the due date and an exchange with
    // the supplier's own document number.
    if (type != DocType::Receipt) c << listColumns({"hsl", "jzfs", type == DocType::Order ? "fkqx" : "wldwdh"});
    c << listColumns({"dz", "dh", "cz"});
    if (type != DocType::Receipt) c << listColumns({"lxr_xm", "lxr_bm", "lxr_lxdh"});
    c << listColumns({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "czrq", "shrq", "zfrq", "bz"});
    return c;
}

QList<ReportColumn> lineColumns(DocType type) {
    QList<ReportColumn> c;
    // Lines count their rows in the spbh column itself, unlike the header list.
    c << listColumn("spbh").counting() << listColumns({"spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "je"});
    if (type != DocType::Receipt) c << listColumns({"sptxm", "sqdh"});
    if (type == DocType::Exchange) c << listColumns({"dddh", "zhdh"});
    c << listColumn("bz");
    return c;
}

// Each pair ties a memo in the type's report file to a header field, so the memo names must match
// that file. Fields a type does not list as columns, such as the contact of a receipt, are left
// out here as well.
QList<QPair<QString, QString>> memos(DocType type) {
    QList<QPair<QString, QString>> m;
    auto add = [&m](const char* memo, const char* field) {
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    };
    add("Memo18", "czyxm");
    add("Memo22", "djbh");
    add("Memo15", "kdrq");
    add("Memo23", "jbrxm");
    if (type == DocType::Exchange) add("Memo29", "wldwdh");
    add("Memo24", "wldwbh");
    add("Memo25", "wldwmc");
    add("Memo14", "dh");
    add("Memo17", "cz");
    add("Memo43", "dz");
    if (type != DocType::Receipt) {
        add("Memo33", "lxr_xm");
        add("Memo36", "lxr_bm");
        add("Memo42", "lxr_lxdh");
        add("Memo92", "hsl");
        add("Memo93", "jzfs");
    }
    add("Memo26", "bz");
    if (type != DocType::Order) add("Memo450", "ckmc");
    return m;
}

} // namespace

frames::DocumentListSpec documentListSpec(DocType type) {
    const frames::DocumentTypeRow& row = typeRow(type);
    frames::DocumentListSpec s = frames::documentListSpec(row);
    // The byte arrays made by toUtf8() live until the end of this statement, and headerColumns
    // copies the text into QStrings before that. Storing the constData() pointers in variables
    // first would leave them dangling.
    s.headerColumns = headerColumns(type, row.dateCaption.toUtf8().constData(),
                                    row.warehouseCaption().toUtf8().constData());
    s.lineColumns = lineColumns(type);
    s.memos = memos(type);
    return s;
}

} // namespace purchase
