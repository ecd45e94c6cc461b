/*
 * Declares the two builders and the windows that use them. For each of eight document types there
 * are four classes: a detail report and a summary report, each with its query dialog. The class
 * names follow that grid, with mx for detail, hz for summary and a find ending for the dialog, and
 * each class has a global pointer beside it. The classes add nothing but a constructor, so a
 * change in behaviour belongs in the builders, where it reaches the whole family of a type at
 * once.
 */
#pragma once

#include "frames/document_types.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

namespace lending {

// The detail ("…明细表", a row per line) and summary ("…汇总表", a row per product) reports of
// borrowing, lending, gifts and requisitions. The requisition pair names the department in place
// of the partner and carries no prices: its summary totals quantities only.
frames::ReportSpec lendingReportSpec(frames::DocumentType type, bool summary);

// Their query dialogs; the summaries test the product's current values in sp_spb.
frames::ReportQuerySpec lendingReportQuery(frames::DocumentType type, bool summary);

} // namespace lending

// Detail report of Jrd, with a row per line and the document's header fields repeated on each. A
// document without lines still shows once, with zero quantity, price and amount.
class Tsp_jrdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdmx_frm(QWidget* parent = nullptr);
};
// Defined in the source file with a null start value, like the other pointers here, so test it
// before use.
extern Tsp_jrdmx_frm* sp_jrdmx_frm;

// Query dialog of the detail report above; its party input asks for the partner.
class Tsp_jrdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jrdmxfind_frm* sp_jrdmxfind_frm;

// One row per product number, with summed quantity, average price and summed amount.
class Tsp_jrdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdhz_frm(QWidget* parent = nullptr);
};
extern Tsp_jrdhz_frm* sp_jrdhz_frm;

// Differs from the detail dialog in its product inputs alone.
class Tsp_jrdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jrdhzfind_frm* sp_jrdhzfind_frm;

// Same columns as the Jrd detail, read from the tables of Jrghd.
class Tsp_jrghdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdmx_frm(QWidget* parent = nullptr);
};
extern Tsp_jrghdmx_frm* sp_jrghdmx_frm;

class Tsp_jrghdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jrghdmxfind_frm* sp_jrghdmxfind_frm;

// Adds up returned quantities by themselves; nothing is set off against the Jrd tables.
class Tsp_jrghdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdhz_frm(QWidget* parent = nullptr);
};
extern Tsp_jrghdhz_frm* sp_jrghdhz_frm;

class Tsp_jrghdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jrghdhzfind_frm* sp_jrghdhzfind_frm;

// Shows the partner with address and contact as stored in the document's header table.
class Tsp_jcdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdmx_frm(QWidget* parent = nullptr);
};
extern Tsp_jcdmx_frm* sp_jcdmx_frm;

class Tsp_jcdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jcdmxfind_frm* sp_jcdmxfind_frm;

// Its average price stays zero where there are no lines to average.
class Tsp_jcdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdhz_frm(QWidget* parent = nullptr);
};
extern Tsp_jcdhz_frm* sp_jcdhz_frm;

class Tsp_jcdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jcdhzfind_frm* sp_jcdhzfind_frm;

// Covers Jcghd documents alone, without a link to the Jcd documents they answer.
class Tsp_jcghdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdmx_frm(QWidget* parent = nullptr);
};
extern Tsp_jcghdmx_frm* sp_jcghdmx_frm;

class Tsp_jcghdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jcghdmxfind_frm* sp_jcghdmxfind_frm;

// Groups by product across documents and partners, so neither appears as a column.
class Tsp_jcghdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdhz_frm(QWidget* parent = nullptr);
};
extern Tsp_jcghdhz_frm* sp_jcghdhz_frm;

class Tsp_jcghdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jcghdhzfind_frm* sp_jcghdhzfind_frm;

// Hzd uses the partner columns, price and amount included.
class Tsp_hzdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdmx_frm(QWidget* parent = nullptr);
};
extern Tsp_hzdmx_frm* sp_hzdmx_frm;

class Tsp_hzdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_hzdmxfind_frm* sp_hzdmxfind_frm;

// Quantity and amount totals per product, as for the lending types.
class Tsp_hzdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdhz_frm(QWidget* parent = nullptr);
};
extern Tsp_hzdhz_frm* sp_hzdhz_frm;

class Tsp_hzdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_hzdhzfind_frm* sp_hzdhzfind_frm;

// Built like the Hzd detail, from sp_zsdb and sp_zsdjlb.
class Tsp_zsdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdmx_frm(QWidget* parent = nullptr);
};
extern Tsp_zsdmx_frm* sp_zsdmx_frm;

class Tsp_zsdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_zsdmxfind_frm* sp_zsdmxfind_frm;

class Tsp_zsdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdhz_frm(QWidget* parent = nullptr);
};
extern Tsp_zsdhz_frm* sp_zsdhz_frm;

// The warehouse caption in this dialog, and in its error text, comes from the type row of Zsd.
class Tsp_zsdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_zsdhzfind_frm* sp_zsdhzfind_frm;

// Shows the department bmmc where the partner reports show the partner, and has no price, amount
// or tax rate.
class Tsp_lydmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_lydmx_frm(QWidget* parent = nullptr);
};
extern Tsp_lydmx_frm* sp_lydmx_frm;

// Asks for a department through a tree picker, so choosing one also takes in those below it.
class Tsp_lydmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_lydmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_lydmxfind_frm* sp_lydmxfind_frm;

// Quantities alone: there is no amount to total and so no average.
class Tsp_lydhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_lydhz_frm(QWidget* parent = nullptr);
};
extern Tsp_lydhz_frm* sp_lydhz_frm;

class Tsp_lydhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_lydhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_lydhzfind_frm* sp_lydhzfind_frm;

// The department columns again, for the documents of Lyghd.
class Tsp_lyghdmx_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdmx_frm(QWidget* parent = nullptr);
};
extern Tsp_lyghdmx_frm* sp_lyghdmx_frm;

class Tsp_lyghdmxfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdmxfind_frm(QWidget* parent = nullptr);
};
extern Tsp_lyghdmxfind_frm* sp_lyghdmxfind_frm;

// Sums Lyghd quantities per product without setting them off against Lyd.
class Tsp_lyghdhz_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdhz_frm(QWidget* parent = nullptr);
};
extern Tsp_lyghdhz_frm* sp_lyghdhz_frm;

// Uses the department tab order, in which the department follows the text inputs and precedes the
// warehouse.
class Tsp_lyghdhzfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdhzfind_frm(QWidget* parent = nullptr);
};
extern Tsp_lyghdhzfind_frm* sp_lyghdhzfind_frm;
