#pragma once

#include <QList>
#include <QStringList>
#include <QString>
#include <QStringView>

namespace frames {

// The document types, in the order of the type table.
enum class DocumentType {
    Cgdd,
    Cgzh,
    Cghh,
    Xsch,
    Xsdd,
    Xsbj,
    Xshh,
    Xsth,
    Skd,
    Fkd,
    Qtrk,
    Qtck,
    Spbs,
    Spby,
    Spdb,
    Sppd,
    Jrd,
    Jrghd,
    Jcd,
    Jcghd,
    Hzd,
    Zsd,
    Lyd,
    Lyghd,
};

// What approving a document does: to stock in its warehouses, or to the open amounts of
// the documents its lines name.
enum class StockEffect { None, In, Out, Transfer, Count, Settlement };

// Whose documents these are: the partner picker and the captions follow it.
enum class PartnerKind { None, Supplier, Customer, Any };

// The warehouses a header names: none, one (`ckbh`), or out and in (`ckckbh`, `rkckbh`).
enum class WarehouseRoles { None, One, OutAndIn };

// What a line holds: product, quantity, price and amount; product and quantity alone;
// the book quantity beside the counted one; a document number with its amounts due, paid and open.
enum class LineShape { Priced, QuantityOnly, Count, Settlement };

enum class DocumentCommand { Audit, Void, ReverseAudit };

// The rights codes of a type's list commands; an empty code is never disabled.
struct DocumentRights {
    QString add, modify, remove, view, audit, reverseAudit, voidDoc, print, design, exportGrid, settings;
};

// One document type. What follows a rule (class names, files, questions) is derived here;
// what a window gives irregularly stays in that window's descriptor.
struct DocumentTypeRow {
    DocumentType type;
    QString code;                   // "cgzh"
    QString name;                   // "采购进货"
    QString headerTable, lineTable; // "sp_cgzhb", "sp_cgzhjlb"
    QString numberCode;             // "CJ"
    DocumentRights rights;          // "04a3f1k1z" …
    StockEffect stock = StockEffect::None;
    PartnerKind partner = PartnerKind::None;
    WarehouseRoles warehouses = WarehouseRoles::None;
    QString dateCaption; // "进货日期"
    LineShape lines = LineShape::Priced;
    QList<DocumentType> sources; // the types whose numbers its lines may carry

    // "Tsp_<code>gl_frm" for role "gl"; the roles are "gl", "gladd", "glupdate", "glfind", "glsz", "mx", "hz".
    QString className(QStringView role) const;
    // "table/cgzhgl1" (header grid) and "table/cgzhgl2" (line grid).
    QString listLayout(int grid) const;
    // "report/sp_cgzhgl.frf".
    QString printLayout() const;
    // "cgzhgl_": the key prefix of its entry settings in sp_kdszb.
    QString settingsPrefix() const;
    // The confirmation its effect asks before a command.
    QString question(DocumentCommand command) const;
    bool movesStock() const { return stock != StockEffect::None; }
    // "入库仓库" or "出库仓库" for a one-warehouse type that takes goods in or sends them out; else empty.
    QString warehouseCaption() const;
    // "领用部门" or "归还部门" for a type whose documents a department takes out or brings back; else empty.
    QString departmentCaption() const;
    // "供应商" or "客户"; empty for other partners and none.
    QString partnerWord() const;
};

// All 24 rows.
const QList<DocumentTypeRow>& documentTypes();
const DocumentTypeRow& documentType(DocumentType type);
// The row of a code such as "cgzh", or null.
const DocumentTypeRow* findDocumentType(QStringView code);

} // namespace frames
