/*
 * Supplies the detail and summary reports, and their query dialogs, for eight document types. A
 * static table holds the SQL and field lists of each type, and lendingReportSpec turns a row of it
 * into a report, while lendingReportQuery assembles the inputs that filter it. Both split the
 * types into two families, those with a partner and those with a department, by asking whether the
 * type row has a department caption. The window classes at the end hold no logic of their own:
 * each constructor passes a type and a summary flag to one of these two functions and hands the
 * result to its frame.
 */
#include "documents/lending/lending_reports.h"

#include "frames/document_report.h"
#include "shell/form_registry.h"

#include <QHash>

namespace lending {
namespace {

using frames::DocumentType;
using frames::Footer;
using frames::Mask;
using frames::QueryInput;
using frames::ReportColumn;

// A partner document's lines with their header, and its lines grouped per product.
#define PARTNER_DETAIL(code) \
    "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf," \
    "a.ckmc,a.hsl,  b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz  from  " \
    "( sp_" code "b as a left join sp_" code "jlb as b  on a.djbh=b.djbh) "
// The code must be a string literal, because the table names are formed by joining adjacent
// literals: "jrd" gives sp_jrdb for the headers and sp_jrdjlb for the lines. The text ends after
// the join, so conditions and grouping still have to be added behind it. The aliases a and b are
// part of the contract, as the query inputs below name columns such as a.kdrq.
#define PARTNER_SUMMARY(code) \
    "select  b.spbh,  sum(b.sl) as sumsl,  sum(b.je) as sumwqsje  from  " \
    "( sp_" code "b as a left join sp_" code "jlb as b  on a.djbh=b.djbh) "
// A requisition's lines with their header and department, and its quantities per product.
#define DEPARTMENT_DETAIL(code) \
    "select  a.djbh,a.kdrq,a.jbrxm,a.sfsh,a.sfzf,a.bmmc,a.ckmc,  " \
    "b.spbh,b.spmc,b.sptxm,b.spgg,b.spdwmc,b.spflmc,b.sl,b.bz  from  " \
    "( sp_" code "b as a left join sp_" code "jlb as b  on a.djbh=b.djbh  ) "
// Has no sum of amounts, unlike the partner form, so nothing built on this select may refer to
// sumwqsje. The spec function below adjusts totals and average for that reason.
#define DEPARTMENT_SUMMARY(code) \
    "select  b.spbh,  sum(b.sl) as sumsl  from  ( sp_" code "b as a left join sp_" code \
    "jlb as b  on a.djbh=b.djbh) "

// The columns of the partner detail report in display order. Each name is also selected by
// PARTNER_DETAIL, though in another order there, so a field added here must be added to that
// select too.
constexpr const char* kPartnerDetail =
    "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,spdwmc,sl,dj,je,hsl,sptxm,wldwbh,wldwmc,dz,dh,cz,lxr_xm,lxr_bm,lxr_lxdh,"
    "jbrxm,sfsh,sfzf,bz";
// Of these fields the summary select yields spbh, sumsl and sumwqsje itself. The descriptive
// product fields and the average price avgwqsdj are not in it.
constexpr const char* kPartnerSummary = "spbh,spmc,spgg,spflmc,spdwmc,sumsl,avgwqsdj,sumwqsje,sptxm,spbz";
// Matches the fields of DEPARTMENT_DETAIL: bmmc takes the place of the partner and contact
// columns, and price, amount and tax rate are left out.
constexpr const char* kDepartmentDetail =
    "djbh,kdrq,ckmc,spbh,spmc,spgg,spflmc,sl,spdwmc,sptxm,bmmc,jbrxm,sfsh,sfzf,bz";
// The partner summary without avgwqsdj and sumwqsje, since the department select sums quantities
// alone.
constexpr const char* kDepartmentSummary = "spbh,spmc,spgg,spflmc,sumsl,spdwmc,sptxm,spbz";

// Gives the report text of a type. Each row holds the type, two groups of four code strings, the
// detail and summary selects, and the detail and summary field lists, in that order. The
// initializers are positional, so swapping two members of the same kind would still compile. The
// table is static because the function returns a reference, which must stay valid after the call.
const frames::DocumentReportText& text(DocumentType type) {
    static const frames::DocumentReportText types[] = {
        {DocumentType::Jrd,
         {"06a3f2k1z", "06a3f2k2z", "06a3f2k3z", "06a3f2k4z"},
         {"06a3f3k1z", "06a3f3k2z", "06a3f3k3z", "06a3f3k4z"},
         PARTNER_DETAIL("jrd"),
         PARTNER_SUMMARY("jrd"),
         kPartnerDetail,
         kPartnerSummary},
        {DocumentType::Jrghd,
         {"06a4f2k1z", "06a4f2k2z", "06a4f2k3z", "06a4f2k4z"},
         {"06a4f3k1z", "06a4f3k2z", "06a4f3k3z", "06a4f3k4z"},
         PARTNER_DETAIL("jrghd"),
         PARTNER_SUMMARY("jrghd"),
         kPartnerDetail,
         kPartnerSummary},
        {DocumentType::Jcd,
         {"06a5f2k1z", "06a5f2k2z", "06a5f2k3z", "06a5f2k4z"},
         {"06a5f3k1z", "06a5f3k2z", "06a5f3k3z", "06a5f3k4z"},
         PARTNER_DETAIL("jcd"),
         PARTNER_SUMMARY("jcd"),
         kPartnerDetail,
         kPartnerSummary},
        {DocumentType::Jcghd,
         {"06a6f2k1z", "06a6f2k2z", "06a6f2k3z", "06a6f2k4z"},
         {"06a6f3k1z", "06a6f3k2z", "06a6f3k3z", "06a6f3k4z"},
         PARTNER_DETAIL("jcghd"),
         PARTNER_SUMMARY("jcghd"),
         kPartnerDetail,
         kPartnerSummary},
        {DocumentType::Hzd,
         {"06a7f2k1z", "06a7f2k2z", "06a7f2k3z", "06a7f2k4z"},
         {"06a7f3k1z", "06a7f3k2z", "06a7f3k3z", "06a7f3k4z"},
         PARTNER_DETAIL("hzd"),
         PARTNER_SUMMARY("hzd"),
         kPartnerDetail,
         kPartnerSummary},
        {DocumentType::Zsd,
         {"06a8f2k1z", "06a8f2k2z", "06a8f2k3z", "06a8f2k4z"},
         {"06a8f3k1z", "06a8f3k2z", "06a8f3k3z", "06a8f3k4z"},
         PARTNER_DETAIL("zsd"),
         PARTNER_SUMMARY("zsd"),
         kPartnerDetail,
         kPartnerSummary},
        {DocumentType::Lyd,
         {"06a1f2k1z", "06a1f2k2z", "06a1f2k3z", "06a1f2k4z"},
         {"06a1f3k1z", "06a1f3k2z", "06a1f3k3z", "06a1f3k4z"},
         DEPARTMENT_DETAIL("lyd"),
         DEPARTMENT_SUMMARY("lyd"),
         kDepartmentDetail,
         kDepartmentSummary},
        {DocumentType::Lyghd,
         {"06a2f2k1z", "06a2f2k2z", "06a2f2k3z", "06a2f2k4z"},
         {"06a2f3k1z", "06a2f3k2z", "06a2f3k3z", "06a2f3k4z"},
         DEPARTMENT_DETAIL("lyghd"),
         DEPARTMENT_SUMMARY("lyghd"),
         kDepartmentDetail,
         kDepartmentSummary},
    };
    // The type is passed along with the table because the rows do not follow a numeric index; a
    // new document type needs its own row above.
    return frames::documentReportText(types, type);
}

#undef PARTNER_DETAIL
#undef PARTNER_SUMMARY
#undef DEPARTMENT_DETAIL
#undef DEPARTMENT_SUMMARY

// The one test that separates the two families. A type row that gains a department caption would
// switch its report and its query dialog together, and its selects in the table would then have to
// be the department ones.
bool byDepartment(DocumentType type) { return !frames::documentType(type).departmentCaption().isEmpty(); }

// Starts from the shared column definition and changes just what depends on the type or on the
// left join.
ReportColumn column(const QString& field, const frames::DocumentTypeRow& row) {
    ReportColumn c = frames::documentReportColumn(frames::documentReportColumnDefs(), field, row);
    // The department title comes from the type row, so the report column and the query input carry
    // the same caption.
    if (field == QLatin1String("bmmc")) c.title = row.departmentCaption();
    // A document without lines shows 0 for its quantity, price and amount.
    c.zeroWhenNull = c.mask == Mask::Quantity || c.mask == Mask::Amount || field == QLatin1String("dj");
    return c;
}

} // namespace

// Both selects and both field lists go into the report kind first; the summary flag matters in the
// last step alone, which picks between them. The adjustments in between are therefore made for
// detail and summary alike.
frames::ReportSpec lendingReportSpec(DocumentType type, bool summary) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    frames::DocumentReportKind k = frames::documentReportKind(text(type),
                                                              [&row](const QString& f) { return column(f, row); });
    // A department summary has a quantity sum but no amount, so the totals are cut down to sumsl
    // and the average is dropped. Leaving either at a setting that uses sumwqsje would name a
    // column the select does not produce.
    if (byDepartment(type)) {
        k.totals = QStringLiteral("s.sumsl");
        k.average.clear();
    } else {
        // A document without lines still gives a row through the left join, with null sums, so the
        // average needs a form that yields zero there.
        k.average = frames::DocumentReportKind::averageZeroWithoutLines();
    }
    return frames::documentReportSpec(k, summary);
}

frames::ReportQuerySpec lendingReportQuery(DocumentType type, bool summary) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    const bool department = byDepartment(type);
    // The order of appending is the order of the conditions: product, party, flags, department
    // where there is one, warehouse and date. The tab order is set apart from it further down, so
    // moving an input here does not move its place in the dialog.
    QList<QueryInput> in = frames::documentProductInputs(summary, true);
    in << frames::documentPartyInputs(department ? QString() : QStringLiteral("往来单位"), false);
    in << frames::documentFlagInputs();
    // The department takes its sub-departments, after the flags and before the warehouse.
    if (department)
        in << frames::treeInput(frames::Picker::Department, row.departmentCaption(), QStringLiteral("Edit25"),
                                QStringLiteral("a.bmbh"), QStringLiteral("SpeedButton7"));
    in << frames::documentWarehouseInput(row.warehouseCaption());
    in << frames::documentDateRange(row.dateCaption, QStringLiteral("DateTimePicker1"),
                                    QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"));
    // The warehouse caption is used for the input and again in its error text, so the message
    // names the field as the user sees it.
    frames::ReportQuerySpec s = frames::documentReportQuery(row.code, summary, in,
                                                            row.warehouseCaption() + QStringLiteral("不规范!"));
    // The department and the warehouse stand before the flags, while their conditions come after them.
    if (department)
        s.tabOrder = QStringList{"Edit50",     "Edit51",     "Edit52",          "Edit53",
                                 "Edit54",     "ComboBox50", "Edit62",          "Edit61",
                                 "Edit57",     "Edit58",     "Edit25",          "ComboBox120",
                                 "ComboBox51", "ComboBox52", "DateTimePicker1", "DateTimePicker2"};
    else
        s.tabOrder = QStringList{"Edit50",          "Edit51",         "Edit52",      "Edit53",     "Edit54",
                                 "ComboBox50",      "Edit62",         "Edit61",      "Edit55",     "Edit56",
                                 "Edit57",          "Edit58",         "ComboBox120", "ComboBox51", "ComboBox52",
                                 "DateTimePicker1", "DateTimePicker2"};
    // The two tab orders differ only around the party: the partner dialog has Edit55 and Edit56
    // between Edit61 and Edit57, while the department dialog has Edit25 after Edit58. An input
    // added or renamed above needs the same change in these lists.
    return s;
}

} // namespace lending

// The windows, each a member of the report frames by its type and kind.

Tsp_jrdmx_frm* sp_jrdmx_frm = nullptr;
// The type and flag given here must agree with those of the matching find window, because the
// dialog's conditions are written for the columns of that one report.
Tsp_jrdmx_frm::Tsp_jrdmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jrd, false), parent) {}
// Ties the class to its global pointer, which is null at start; code that uses the pointer has to
// allow for a window that does not exist yet.
INVFREE_REGISTER_FORM(Tsp_jrdmx_frm, sp_jrdmx_frm)

Tsp_jrdmxfind_frm* sp_jrdmxfind_frm = nullptr;
// False asks for the product inputs of the detail report, whose lines carry their own product
// names and units.
Tsp_jrdmxfind_frm::Tsp_jrdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jrd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_jrdmxfind_frm, sp_jrdmxfind_frm)

Tsp_jrdhz_frm* sp_jrdhz_frm = nullptr;
// True selects the summary, so the rows are products and the document number is not among the
// columns.
Tsp_jrdhz_frm::Tsp_jrdhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jrd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jrdhz_frm, sp_jrdhz_frm)

Tsp_jrdhzfind_frm* sp_jrdhzfind_frm = nullptr;
// The flag changes the product inputs; party, flag, warehouse and date inputs are the same as in
// the detail dialog.
Tsp_jrdhzfind_frm::Tsp_jrdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jrd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jrdhzfind_frm, sp_jrdhzfind_frm)

Tsp_jrghdmx_frm* sp_jrghdmx_frm = nullptr;
Tsp_jrghdmx_frm::Tsp_jrghdmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jrghd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_jrghdmx_frm, sp_jrghdmx_frm)

Tsp_jrghdmxfind_frm* sp_jrghdmxfind_frm = nullptr;
Tsp_jrghdmxfind_frm::Tsp_jrghdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jrghd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_jrghdmxfind_frm, sp_jrghdmxfind_frm)

Tsp_jrghdhz_frm* sp_jrghdhz_frm = nullptr;
// Reads sp_jrghdb and sp_jrghdjlb, summed per spbh.
Tsp_jrghdhz_frm::Tsp_jrghdhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jrghd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jrghdhz_frm, sp_jrghdhz_frm)

Tsp_jrghdhzfind_frm* sp_jrghdhzfind_frm = nullptr;
Tsp_jrghdhzfind_frm::Tsp_jrghdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jrghd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jrghdhzfind_frm, sp_jrghdhzfind_frm)

Tsp_jcdmx_frm* sp_jcdmx_frm = nullptr;
Tsp_jcdmx_frm::Tsp_jcdmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jcd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcdmx_frm, sp_jcdmx_frm)

Tsp_jcdmxfind_frm* sp_jcdmxfind_frm = nullptr;
Tsp_jcdmxfind_frm::Tsp_jcdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jcd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcdmxfind_frm, sp_jcdmxfind_frm)

Tsp_jcdhz_frm* sp_jcdhz_frm = nullptr;
// Shares its columns with the other partner summaries; only the tables and the code strings
// differ.
Tsp_jcdhz_frm::Tsp_jcdhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jcd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcdhz_frm, sp_jcdhz_frm)

Tsp_jcdhzfind_frm* sp_jcdhzfind_frm = nullptr;
Tsp_jcdhzfind_frm::Tsp_jcdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jcd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcdhzfind_frm, sp_jcdhzfind_frm)

Tsp_jcghdmx_frm* sp_jcghdmx_frm = nullptr;
Tsp_jcghdmx_frm::Tsp_jcghdmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jcghd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcghdmx_frm, sp_jcghdmx_frm)

Tsp_jcghdmxfind_frm* sp_jcghdmxfind_frm = nullptr;
Tsp_jcghdmxfind_frm::Tsp_jcghdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jcghd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcghdmxfind_frm, sp_jcghdmxfind_frm)

Tsp_jcghdhz_frm* sp_jcghdhz_frm = nullptr;
// Sums the lines of sp_jcghdjlb per product, with amounts and an average price.
Tsp_jcghdhz_frm::Tsp_jcghdhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Jcghd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcghdhz_frm, sp_jcghdhz_frm)

Tsp_jcghdhzfind_frm* sp_jcghdhzfind_frm = nullptr;
Tsp_jcghdhzfind_frm::Tsp_jcghdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Jcghd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_jcghdhzfind_frm, sp_jcghdhzfind_frm)

Tsp_hzdmx_frm* sp_hzdmx_frm = nullptr;
// Hzd has a row in the partner half of the table, so the same columns as for lending apply.
Tsp_hzdmx_frm::Tsp_hzdmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Hzd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_hzdmx_frm, sp_hzdmx_frm)

Tsp_hzdmxfind_frm* sp_hzdmxfind_frm = nullptr;
Tsp_hzdmxfind_frm::Tsp_hzdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Hzd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_hzdmxfind_frm, sp_hzdmxfind_frm)

Tsp_hzdhz_frm* sp_hzdhz_frm = nullptr;
Tsp_hzdhz_frm::Tsp_hzdhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Hzd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_hzdhz_frm, sp_hzdhz_frm)

Tsp_hzdhzfind_frm* sp_hzdhzfind_frm = nullptr;
Tsp_hzdhzfind_frm::Tsp_hzdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Hzd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_hzdhzfind_frm, sp_hzdhzfind_frm)

Tsp_zsdmx_frm* sp_zsdmx_frm = nullptr;
Tsp_zsdmx_frm::Tsp_zsdmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Zsd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_zsdmx_frm, sp_zsdmx_frm)

Tsp_zsdmxfind_frm* sp_zsdmxfind_frm = nullptr;
Tsp_zsdmxfind_frm::Tsp_zsdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Zsd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_zsdmxfind_frm, sp_zsdmxfind_frm)

Tsp_zsdhz_frm* sp_zsdhz_frm = nullptr;
Tsp_zsdhz_frm::Tsp_zsdhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Zsd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_zsdhz_frm, sp_zsdhz_frm)

Tsp_zsdhzfind_frm* sp_zsdhzfind_frm = nullptr;
Tsp_zsdhzfind_frm::Tsp_zsdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Zsd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_zsdhzfind_frm, sp_zsdhzfind_frm)

Tsp_lydmx_frm* sp_lydmx_frm = nullptr;
// The first of the department reports: price and amount columns are absent from both the select
// and the field list.
Tsp_lydmx_frm::Tsp_lydmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Lyd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_lydmx_frm, sp_lydmx_frm)

Tsp_lydmxfind_frm* sp_lydmxfind_frm = nullptr;
// Offers the department tree input, which tests a.bmbh.
Tsp_lydmxfind_frm::Tsp_lydmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Lyd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_lydmxfind_frm, sp_lydmxfind_frm)

Tsp_lydhz_frm* sp_lydhz_frm = nullptr;
// Totals come from s.sumsl alone, and no average is computed.
Tsp_lydhz_frm::Tsp_lydhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Lyd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_lydhz_frm, sp_lydhz_frm)

Tsp_lydhzfind_frm* sp_lydhzfind_frm = nullptr;
Tsp_lydhzfind_frm::Tsp_lydhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Lyd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_lydhzfind_frm, sp_lydhzfind_frm)

Tsp_lyghdmx_frm* sp_lyghdmx_frm = nullptr;
Tsp_lyghdmx_frm::Tsp_lyghdmx_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Lyghd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_lyghdmx_frm, sp_lyghdmx_frm)

Tsp_lyghdmxfind_frm* sp_lyghdmxfind_frm = nullptr;
Tsp_lyghdmxfind_frm::Tsp_lyghdmxfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Lyghd, false), parent) {}
INVFREE_REGISTER_FORM(Tsp_lyghdmxfind_frm, sp_lyghdmxfind_frm)

Tsp_lyghdhz_frm* sp_lyghdhz_frm = nullptr;
// Reads sp_lyghdb and sp_lyghdjlb, with the same department columns as Lyd.
Tsp_lyghdhz_frm::Tsp_lyghdhz_frm(QWidget* parent)
    : ReportWindowFrame(lending::lendingReportSpec(frames::DocumentType::Lyghd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_lyghdhz_frm, sp_lyghdhz_frm)

Tsp_lyghdhzfind_frm* sp_lyghdhzfind_frm = nullptr;
// Has the same tab order as its detail dialog, as that order depends on the family and not on the
// flag.
Tsp_lyghdhzfind_frm::Tsp_lyghdhzfind_frm(QWidget* parent)
    : ReportQueryFrame(lending::lendingReportQuery(frames::DocumentType::Lyghd, true), parent) {}
INVFREE_REGISTER_FORM(Tsp_lyghdhzfind_frm, sp_lyghdhzfind_frm)
