/*
 * Keeps the fixed table of document types and derives from a row the names, captions and
 * confirmation questions that differ by type. row() fills one entry, buildTable() lists them, and
 * documentTypes() builds the list once and shares it read-only. Lookups go by enum value through
 * documentType() or by code through findDocumentType(). The DocumentTypeRow methods compute their
 * texts from the row's fields at each call, so a change to a row's stock effect, partner or
 * warehouse role also changes captions and questions.
 */
#include "frames/document_types.h"

#include <QStringList>

namespace frames {
namespace {

using T = DocumentType;
using E = StockEffect;
using P = PartnerKind;
using W = WarehouseRoles;
using L = LineShape;

using R = std::initializer_list<const char*>;

// Builds one row from plain literals. Codes are read as Latin-1, while the name and date caption
// are read as UTF-8 because they hold Chinese text. A type without sources simply omits the last
// argument.
DocumentTypeRow row(T type, const char* code, const char* name, const char* numberCode, R rights, E stock,
                    P partner, W warehouses, const char* date, L lines, QList<T> sources = {}) {
    DocumentTypeRow r;
    r.type = type;
    r.code = QString::fromLatin1(code);
    r.name = QString::fromUtf8(name);
    // Both table names come from the code: "cgzh" gives "sp_cgzhb" for the headers and
    // "sp_cgzhjlb" for the lines. A new code therefore has to match the names of its database
    // tables.
    r.headerTable = QStringLiteral("sp_%1b").arg(r.code);
    r.lineTable = QStringLiteral("sp_%1jlb").arg(r.code);
    r.numberCode = QString::fromLatin1(numberCode);
    // Codes are written whole so that the catalogue check of the sources sees every one.
    QStringList c;
    // The loop variable hides the parameter of the same name, which has already been stored in
    // r.code above.
    for (const char* code : rights)
        c << QString::fromLatin1(code);
    // Rights are assigned by position, so a list must hold at least eleven entries; a shorter one
    // would index past the end of c. A right that a type lacks is written as an empty string to
    // keep the later ones in place, as in the tenth entry of "cgzh".
    r.rights = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]};
    r.stock = stock;
    r.partner = partner;
    r.warehouses = warehouses;
    r.dateCaption = QString::fromUtf8(date);
    r.lines = lines;
    r.sources = std::move(sources);
    return r;
}

// The order of the rows is part of the contract: documentType() uses the enum value as the index,
// so the row at position n must belong to the type whose value is n. Inserting, removing or moving
// a row here without the same change to the enum would hand out another type's tables, rights and
// captions.
QList<DocumentTypeRow> buildTable() {
    // Deliveries and the other receipts and issues share the rights codes of the purchase receipt,
    // which has none for export.
    return {
        row(T::Cgdd, "cgdd", "采购订单", "CD",
            R{"04a2f1k1z", "04a2f1k2z", "04a2f1k3z", "04a2f1k4z", "04a2f1k5z", "04a2f1k6z", "04a2f1k7z",
              "04a2f1k8z", "04a2f1k9z", "04a2f1l1z", "04a2f1l2z"},
            E::None, P::Supplier, W::None, "订单日期", L::Priced),
        row(T::Cgzh, "cgzh", "采购进货", "CJ",
            R{"04a3f1k1z", "04a3f1k2z", "04a3f1k3z", "04a3f1k4z", "04a3f1k5z", "04a3f1k6z", "04a3f1k7z",
              "04a3f1k8z", "04a3f1k9z", "", "04a3f1l2z"},
            E::In, P::Supplier, W::One, "进货日期", L::Priced, {T::Cgdd}),
        row(T::Cghh, "cghh", "采购换货", "CH",
            R{"04a5f1k1z", "04a5f1k2z", "04a5f1k3z", "04a5f1k4z", "04a5f1k5z", "04a5f1k6z", "04a5f1k7z",
              "04a5f1k8z", "04a5f1k9z", "04a5f1l1z", "04a5f1l2z"},
            E::Out, P::Supplier, W::One, "换货日期", L::Priced, {T::Cgdd, T::Cgzh}),
        row(T::Xsch, "xsch", "销售出货", "XC",
            R{"04a3f1k1z", "04a3f1k2z", "04a3f1k3z", "04a3f1k4z", "04a3f1k5z", "04a3f1k6z", "04a3f1k7z",
              "04a3f1k8z", "04a3f1k9z", "", "04a3f1l2z"},
            E::Out, P::Customer, W::One, "出货日期", L::Priced, {T::Xsdd}),
        row(T::Xsdd, "xsdd", "销售订单", "XD",
            R{"05a1f1k1z", "05a1f1k2z", "05a1f1k3z", "05a1f1k4z", "05a1f1k5z", "05a1f1k6z", "05a1f1k7z",
              "05a1f1k8z", "05a1f1k9z", "05a1f1l1z", "05a1f1l2z"},
            E::None, P::Customer, W::None, "出货日期", L::Priced),
        row(T::Xsbj, "xsbj", "销售报价", "XB",
            R{"05a9f1k1z", "05a9f1k2z", "05a9f1k3z", "05a9f1k4z", "05a9f1k5z", "05a9f1k6z", "05a9f1k7z",
              "05a9f1k8z", "05a9f1k9z", "05a9f1l1z", "05a9f1l2z"},
            E::None, P::Customer, W::None, "报价日期", L::Priced),
        row(T::Xshh, "xshh", "销售换货", "XH",
            R{"05a4f1k1z", "05a4f1k2z", "05a4f1k3z", "05a4f1k4z", "05a4f1k5z", "05a4f1k6z", "05a4f1k7z",
              "05a4f1k8z", "05a4f1k9z", "05a4f1l1z", "05a4f1l2z"},
            E::Out, P::Customer, W::One, "换货日期", L::Priced, {T::Xsdd, T::Xsch}),
        row(T::Xsth, "xsth", "销售退货", "XT",
            R{"05a3f1k1z", "05a3f1k2z", "05a3f1k3z", "05a3f1k4z", "05a3f1k5z", "05a3f1k6z", "05a3f1k7z",
              "05a3f1k8z", "05a3f1k9z", "05a3f1l1z", "05a3f1l2z"},
            E::In, P::Customer, W::One, "退货日期", L::Priced, {T::Xsdd, T::Xsch}),
        row(T::Skd, "skd", "收款单", "YS",
            R{"07a1f1k1z", "07a1f1k2z", "07a1f1k3z", "07a1f1k4z", "07a1f1k5z", "07a1f1k6z", "07a1f1k7z",
              "07a1f1k8z", "07a1f1k9z", "07a1f1l1z", "07a1f1l2z"},
            E::Settlement, P::Customer, W::None, "收款日期", L::Settlement, {T::Xsch}),
        row(T::Fkd, "fkd", "付款单", "YF",
            R{"07a2f1k1z", "07a2f1k2z", "07a2f1k3z", "07a2f1k4z", "07a2f1k5z", "07a2f1k6z", "07a2f1k7z",
              "07a2f1k8z", "07a2f1k9z", "07a2f1l1z", "07a2f1l2z"},
            E::Settlement, P::Supplier, W::None, "付款日期", L::Settlement, {T::Cgzh}),
        row(T::Qtrk, "qtrk", "其它入库", "KR",
            R{"04a3f1k1z", "04a3f1k2z", "04a3f1k3z", "04a3f1k4z", "04a3f1k5z", "04a3f1k6z", "04a3f1k7z",
              "04a3f1k8z", "04a3f1k9z", "", "04a3f1l2z"},
            E::In, P::Any, W::One, "入库日期", L::Priced),
        row(T::Qtck, "qtck", "其它出库", "KC",
            R{"04a3f1k1z", "04a3f1k2z", "04a3f1k3z", "04a3f1k4z", "04a3f1k5z", "04a3f1k6z", "04a3f1k7z",
              "04a3f1k8z", "04a3f1k9z", "", "04a3f1l2z"},
            E::Out, P::Any, W::One, "出库日期", L::Priced),
        row(T::Spbs, "spbs", "商品报损", "KS",
            R{"06b1f1k1z", "06b1f1k2z", "06b1f1k3z", "06b1f1k4z", "06b1f1k5z", "06b1f1k6z", "06b1f1k7z",
              "06b1f1k8z", "06b1f1k9z", "06b1f1l1z", "06b1f1l2z"},
            E::Out, P::None, W::One, "报损日期", L::Priced),
        row(T::Spby, "spby", "商品报溢", "KY",
            R{"06b2f1k1z", "06b2f1k2z", "06b2f1k3z", "06b2f1k4z", "06b2f1k5z", "06b2f1k6z", "06b2f1k7z",
              "06b2f1k8z", "06b2f1k9z", "06b2f1l1z", "06b2f1l2z"},
            E::In, P::None, W::One, "报溢日期", L::Priced),
        row(T::Spdb, "spdb", "商品调拨", "KB",
            R{"06a9f1k1z", "06a9f1k2z", "06a9f1k3z", "06a9f1k4z", "06a9f1k5z", "06a9f1k6z", "06a9f1k7z",
              "06a9f1k8z", "06a9f1k9z", "06a9f1l1z", "06a9f1l2z"},
            E::Transfer, P::None, W::OutAndIn, "调拨日期", L::Priced),
        row(T::Sppd, "sppd", "商品盘点", "KP",
            R{"06b5f1k1z", "06b5f1k2z", "06b5f1k3z", "06b5f1k4z", "06b5f1k5z", "06b5f1k6z", "06b5f1k7z",
              "06b5f1k8z", "06b5f1k9z", "06b5f1l1z", "06b5f1l2z"},
            E::Count, P::None, W::One, "盘点日期", L::Count),
        row(T::Jrd, "jrd", "借入单", "KJ",
            R{"06a3f1k1z", "06a3f1k2z", "06a3f1k3z", "06a3f1k4z", "06a3f1k5z", "06a3f1k6z", "06a3f1k7z",
              "06a3f1k8z", "06a3f1k9z", "06a3f1l1z", "06a3f1l2z"},
            E::In, P::Any, W::One, "借入日期", L::Priced),
        row(T::Jrghd, "jrghd", "借入归还单", "KK",
            R{"06a4f1k1z", "06a4f1k2z", "06a4f1k3z", "06a4f1k4z", "06a4f1k5z", "06a4f1k6z", "06a4f1k7z",
              "06a4f1k8z", "06a4f1k9z", "06a4f1l1z", "06a4f1l2z"},
            E::Out, P::Any, W::One, "归还日期", L::Priced),
        row(T::Jcd, "jcd", "借出单", "KD",
            R{"06a5f1k1z", "06a5f1k2z", "06a5f1k3z", "06a5f1k4z", "06a5f1k5z", "06a5f1k6z", "06a5f1k7z",
              "06a5f1k8z", "06a5f1k9z", "06a5f1l1z", "06a5f1l2z"},
            E::Out, P::Any, W::One, "借出日期", L::Priced),
        row(T::Jcghd, "jcghd", "借出归还单", "KE",
            R{"06a6f1k1z", "06a6f1k2z", "06a6f1k3z", "06a6f1k4z", "06a6f1k5z", "06a6f1k6z", "06a6f1k7z",
              "06a6f1k8z", "06a6f1k9z", "06a6f1l1z", "06a6f1l2z"},
            E::In, P::Any, W::One, "归还日期", L::Priced),
        row(T::Hzd, "hzd", "获赠单", "KH",
            R{"06a7f1k1z", "06a7f1k2z", "06a7f1k3z", "06a7f1k4z", "06a7f1k5z", "06a7f1k6z", "06a7f1k7z",
              "06a7f1k8z", "06a7f1k9z", "06a7f1l1z", "06a7f1l2z"},
            E::In, P::Any, W::One, "获赠日期", L::Priced),
        row(T::Zsd, "zsd", "赠送单", "KZ",
            R{"06a8f1k1z", "06a8f1k2z", "06a8f1k3z", "06a8f1k4z", "06a8f1k5z", "06a8f1k6z", "06a8f1k7z",
              "06a8f1k8z", "06a8f1k9z", "06a8f1l1z", "06a8f1l2z"},
            E::Out, P::Any, W::One, "赠送日期", L::Priced),
        row(T::Lyd, "lyd", "领用单", "KL",
            R{"06a1f1k1z", "06a1f1k2z", "06a1f1k3z", "06a1f1k4z", "06a1f1k5z", "06a1f1k6z", "06a1f1k7z",
              "06a1f1k8z", "06a1f1k9z", "06a1f1l1z", "06a1f1l2z"},
            E::Out, P::None, W::One, "领用日期", L::QuantityOnly),
        row(T::Lyghd, "lyghd", "领用归还单", "KT",
            R{"06a2f1k1z", "06a2f1k2z", "06a2f1k3z", "06a2f1k4z", "06a2f1k5z", "06a2f1k6z", "06a2f1k7z",
              "06a2f1k8z", "06a2f1k9z", "06a2f1l1z", "06a2f1l2z"},
            E::In, P::None, W::One, "归还日期", L::QuantityOnly),
    };
}

// The middle of a confirmation: what the command does to stock or open amounts.
QString consequence(const DocumentTypeRow& t, DocumentCommand c) {
    // Only an audit counts as forward. Voiding and reverse auditing both take the opposite
    // direction, so a receipt that says "增加" on audit says "减少" for the other two.
    const bool forward = c == DocumentCommand::Audit;
    const QString up = QStringLiteral("增加"), down = QStringLiteral("减少");
    // Every text returned here ends in a comma, because question() sets it between two clauses. An
    // empty result, as for orders and quotations, lets those clauses join without a gap.
    switch (t.stock) {
    case StockEffect::None:
        return {};
    case StockEffect::In:
        return QStringLiteral("商品的库存数量将会相应的%1,").arg(forward ? up : down);
    case StockEffect::Out:
        return QStringLiteral("商品的库存数量将会相应的%1,").arg(forward ? down : up);
    case StockEffect::Transfer:
        // The two warehouses move in opposite directions: an audit lowers the issuing one and
        // raises the receiving one. Both words are passed in a single arg() call, the issuing
        // warehouse first.
        return QStringLiteral("出库仓库的库存数量将会相应的%1,入库仓库的库存数量将会相应的%2,")
            .arg(forward ? down : up, forward ? up : down);
    case StockEffect::Count:
        // A count can move stock either way, so the text names no direction and is the same for
        // all commands.
        return QStringLiteral("商品的库存数量将会相应的变化,");
    case StockEffect::Settlement:
        // The partner decides whose open amount is named: a supplier means the paid amount of a
        // receipt, otherwise it is the received amount of a delivery. An audit raises the amount
        // in both cases.
        return (t.partner == PartnerKind::Supplier ? QStringLiteral("进货单号的已付金额将会相应的%1,")
                                                   : QStringLiteral("出货单号的已收金额将会相应的%1,"))
            .arg(forward ? up : down);
    }
    // Reached only when stock holds a value that none of the cases above handles; the question
    // then has no middle part.
    return {};
}

} // namespace

// The table is built on the first call, so code that runs during static initialisation can already
// use it. It is never changed afterwards, which keeps references and pointers to its rows valid
// while the program runs.
const QList<DocumentTypeRow>& documentTypes() {
    static const QList<DocumentTypeRow> table = buildTable();
    return table;
}

// Direct indexing without a search or a check that the row found has the requested type. It relies
// on the row order in buildTable(), and the value must lie within the table.
const DocumentTypeRow& documentType(DocumentType type) { return documentTypes()[int(type)]; }

// Compares the whole code, case included: "cgzh" is found, "CGZH" is not, and neither is the
// number code "CJ". The result is null for an unknown code, so callers must test it before use.
const DocumentTypeRow* findDocumentType(QStringView code) {
    for (const DocumentTypeRow& r : documentTypes())
        if (r.code == code) return &r;
    return nullptr;
}

// The role follows the code without a separator: "gl" on "cgzh" gives "Tsp_cgzhgl_frm", and an
// empty role gives "Tsp_cgzh_frm".
QString DocumentTypeRow::className(QStringView role) const {
    return QStringLiteral("Tsp_") + code + role.toString() + QStringLiteral("_frm");
}

// The first arg() fills %1 with the code and the second fills %2 with the grid number, so "cgzh"
// and 2 give "table/cgzhgl2". This works because the codes contain no percent signs.
QString DocumentTypeRow::listLayout(int grid) const { return QStringLiteral("table/%1gl%2").arg(code).arg(grid); }

// For "cgzh" this is "report/sp_cgzhgl.frf". Unlike the grid layouts, the file name carries the
// "sp_" prefix.
QString DocumentTypeRow::printLayout() const { return QStringLiteral("report/sp_%1gl.frf").arg(code); }

// The trailing underscore is included, so a setting's own name can be appended directly, after
// "cgzhgl_" for instance.
QString DocumentTypeRow::settingsPrefix() const { return code + QStringLiteral("gl_"); }

// Empty unless the type has one warehouse and moves stock in or out. A transfer drops out at the
// first test because it has two, and a stock count has one but matches neither direction.
QString DocumentTypeRow::warehouseCaption() const {
    if (warehouses != WarehouseRoles::One) return {};
    if (stock == StockEffect::In) return QStringLiteral("入库仓库");
    if (stock == StockEffect::Out) return QStringLiteral("出库仓库");
    return {};
}

// Only the two types that list quantities without prices have a department: "lyd" issues stock and
// gets "领用部门", "lyghd" takes it back and gets "归还部门".
QString DocumentTypeRow::departmentCaption() const {
    if (lines != LineShape::QuantityOnly) return {};
    if (stock == StockEffect::Out) return QStringLiteral("领用部门");
    if (stock == StockEffect::In) return QStringLiteral("归还部门");
    return {};
}

// Empty both for types without a partner and for those that accept any kind. documentPartyInputs()
// leaves its partner inputs out when it is given an empty word.
QString DocumentTypeRow::partnerWord() const {
    if (partner == PartnerKind::Supplier) return QStringLiteral("供应商");
    if (partner == PartnerKind::Customer) return QStringLiteral("客户");
    return {};
}

// Joins an opening, the consequence for this type and a closing that asks for consent. Auditing
// "xsch" inserts "商品的库存数量将会相应的减少,", while auditing "cgdd" inserts nothing and goes straight on to
// "单据将不能修改与删除".
QString DocumentTypeRow::question(DocumentCommand c) const {
    const QString middle = consequence(*this, c);
    switch (c) {
    case DocumentCommand::Audit:
        return QStringLiteral("审核过后,") + middle + QStringLiteral("单据将不能修改与删除,真的要审核吗?");
    // The middle is the same as for a reverse audit, since consequence() treats both as going
    // backwards. The closing differs: it warns that a voided document can no longer be reverse
    // audited.
    case DocumentCommand::Void:
        return QStringLiteral("作废过后,") + middle + QStringLiteral("单据将不能反审,真的要作废吗?");
    case DocumentCommand::ReverseAudit:
        return QStringLiteral("反审过后,") + middle + QStringLiteral("单据将可以修改与删除,真的要反审吗?");
    }
    return {};
}

} // namespace frames
