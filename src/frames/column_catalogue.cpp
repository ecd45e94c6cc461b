/*
 * Holds one table of column looks, keyed by database field, and builds Column values from it. The
 * constant rows of kLooks are copied into a hash on first use, and the catalogued functions look a
 * field up there, after the caller's own table if there is one. Each look then goes through
 * reportColumn, which decodes its UTF-8 literals. A look-up cannot fail: an unknown field still
 * yields a column, so a list has one column for each field asked for.
 */
#include "frames/column_catalogue.h"

namespace frames {

namespace {

// One row of the table below. It holds literals and plain values only, which is what lets kLooks
// be constexpr; the QString keys are made later, in columnCatalogue.
struct Look {
    const char* field;
    ReportColumnDef def;
};

// Members left out take the defaults of ReportColumnDef. So "spbh" is a plain column 60 wide
// without a footer, while "sl" is 60 wide in the quantity mask with its sum under 总计. "kdrq" has
// an empty title on purpose, as the date's title comes from the document type. Keep each field
// once: the hash keeps the last row of a repeated field.
constexpr Look kLooks[] = {
    // The document's number, dates (the type's date title) and warehouse.
    {"djbh", {"单据编号", 88}},
    {"kdrq", {"", 70, Mask::Date}},
    {"ckmc", {"仓库名称", 80}},
    {"ckckmc", {"出库仓库", 80}},
    {"rkckmc", {"入库仓库", 80}},
    {"fkqx", {"收款期限", 80, Mask::Date}},
    // The product.
    {"spbh", {"商品编号", 60}},
    {"spmc", {"商品名称", 100}},
    {"spgg", {"商品规格", 60}},
    {"spflmc", {"分类名称", 60}},
    {"spdwmc", {"单位", 60}},
    {"sptxm", {"条形码", 100}},
    {"spbz", {"备注", 150}},
    {"spty", {"停用", 40}},
    {"spkcxx", {"库存下限", 55, Mask::Quantity}},
    {"spkcsx", {"库存上限", 56, Mask::Quantity}},
    {"sumkcsl", {"库存数量", 60, Mask::Quantity, Footer::Sum, "总计"}},
    // Figures and their totals.
    {"sl", {"数量", 60, Mask::Quantity, Footer::Sum, "总计"}},
    {"dj", {"单价", 60, Mask::Price}},
    {"je", {"金额", 60, Mask::Amount, Footer::Sum, "总额"}},
    {"ze", {"总额", 70, Mask::Amount, Footer::Sum}},
    {"sumsl", {"数量", 60, Mask::Quantity, Footer::Sum, "总计"}},
    {"avgwqsdj", {"单价", 80, Mask::Price}},
    {"sumwqsje", {"金额", 80, Mask::Amount, Footer::Sum, "总额"}},
    {"yje", {"已收金额", 70, Mask::Amount, Footer::Sum, "总额"}},
    {"wje", {"未收金额", 70, Mask::Amount, Footer::Sum, "总额"}},
    // A count's figures before, at and after it.
    {"qcsl", {"期初数量", 60, Mask::Quantity, Footer::Sum, "总计"}},
    {"kcsl", {"库存数量", 60, Mask::Quantity, Footer::Sum, "总计"}},
    {"pdsl", {"盘点数量", 60, Mask::Quantity, Footer::Sum, "总计"}},
    {"sysl", {"损溢数量", 60, Mask::Quantity, Footer::Sum, "总计"}},
    {"qcje", {"期初金额", 60, Mask::Amount, Footer::Sum, "总额"}},
    {"kcje", {"库存金额", 60, Mask::Amount, Footer::Sum, "总额"}},
    {"pdje", {"盘点金额", 60, Mask::Amount, Footer::Sum, "总额"}},
    {"syje", {"损溢金额", 60, Mask::Amount, Footer::Sum, "总额"}},
    {"hsl", {"税率(%)", 60}},
    {"jzfs", {"结帐方式", 60}},
    {"zffs", {"支付方式", 60}},
    {"zhmc", {"账户名称", 60}},
    // The partner, its address and contact.
    {"wldwbh", {"往来单位编号", 80}},
    {"wldwmc", {"往来单位名称", 120}},
    {"wldwdh", {"客户单号", 88}},
    {"dqmc", {"所在地区", 60}},
    {"hymc", {"所属行业", 60}},
    {"dz", {"地址", 120}},
    {"dh", {"电话", 100}},
    {"cz", {"传真", 100}},
    {"lxr_xm", {"联系人", 60}},
    {"lxr_bm", {"部门", 60}},
    {"lxr_lxdh", {"联系电话", 100}},
    // The staff on the document.
    {"zrxm", {"主任", 60}},
    {"kfyxm", {"开发员", 60}},
    {"gdyxm", {"跟单员", 60}},
    {"ywyxm", {"业务员", 60}},
    {"bmmc", {"所属部门", 60}},
    {"jbrxm", {"经办人", 50}},
    // The documents a line came from.
    {"sqdh", {"申请单号", 100}},
    {"dddh", {"订单单号", 88}},
    {"chdh", {"出货单号", 88}},
    {"zhdh", {"进货单号", 100}},
    {"ysdh", {"原始单号", 88}},
    // Audit, void, entry and remarks.
    {"sfsh", {"审核", 40}},
    {"shrxm", {"审核人", 50}},
    {"sfzf", {"作废", 40}},
    {"zfrxm", {"作废人", 50}},
    {"czyxm", {"操作员", 50}},
    {"czrq", {"操作日期", 110}},
    {"shrq", {"审核日期", 110}},
    {"zfrq", {"作废日期", 110}},
    {"bz", {"备注", 150}},
    // The months of the yearly reports.
    {"yearmonth", {"月份", 40, Mask::Plain, Footer::Count, "记录数"}},
};

} // namespace

const QHash<QString, ReportColumnDef>& columnCatalogue() {
    // Filled once, on the first call, and constant from then on. The returned reference and the
    // iterators into it therefore stay valid until the program ends.
    static const QHash<QString, ReportColumnDef> looks = [] {
        QHash<QString, ReportColumnDef> h;
        for (const Look& l : kLooks)
            h.insert(QString::fromLatin1(l.field), l.def);
        return h;
    }();
    return looks;
}

Column reportColumn(const QString& field, const ReportColumnDef& def) {
    return column(field, QString::fromUtf8(def.title), def.width, def.mask, def.footer,
                  QString::fromUtf8(def.footerLabel));
}

Column catalogued(const QString& field) { return catalogued(QHash<QString, ReportColumnDef>(), field); }

QList<Column> catalogued(std::initializer_list<const char*> fields) {
    return catalogued(QHash<QString, ReportColumnDef>(), fields);
}

// The caller's table wins as a whole, with no merging: an own entry that gives just a title and a
// width loses the mask and footer the catalogue has for that field.
Column catalogued(const QHash<QString, ReportColumnDef>& own, const QString& field) {
    const auto mine = own.constFind(field);
    if (mine != own.constEnd()) return reportColumn(field, *mine);
    const auto common = columnCatalogue().constFind(field);
    if (common != columnCatalogue().constEnd()) return reportColumn(field, *common);
    // Width 0 keeps the field in the data while the grid leaves it out.
    return reportColumn(field, {"", 0});
}

QList<Column> catalogued(const QHash<QString, ReportColumnDef>& own, std::initializer_list<const char*> fields) {
    QList<Column> out;
    for (const char* f : fields)
        out << catalogued(own, QString::fromLatin1(f));
    return out;
}

} // namespace frames
