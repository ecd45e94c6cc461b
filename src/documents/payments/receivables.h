#pragma once

#include "documents/payments/payment_type.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

// Deliveries and receipts with what has been settled and what stays open: the receivables and
// payables lists (payment terms of the current month by default, a term required) and the
// collection and payment analyses (document dates of the current month by default).
namespace payments {

frames::ReportSpec openAmountsSpec(Side side, bool analysis);
frames::ReportQuerySpec openAmountsQuery(Side side, bool analysis);

} // namespace payments

class Tsp_ysklb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_ysklb_frm(QWidget* parent = nullptr);
};
extern Tsp_ysklb_frm* sp_ysklb_frm;

class Tsp_ysklbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_ysklbfind_frm(QWidget* parent = nullptr);
};
extern Tsp_ysklbfind_frm* sp_ysklbfind_frm;

class Tsp_yfklb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_yfklb_frm(QWidget* parent = nullptr);
};
extern Tsp_yfklb_frm* sp_yfklb_frm;

class Tsp_yfklbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_yfklbfind_frm(QWidget* parent = nullptr);
};
extern Tsp_yfklbfind_frm* sp_yfklbfind_frm;

class Tsp_chskfxb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_chskfxb_frm(QWidget* parent = nullptr);
};
extern Tsp_chskfxb_frm* sp_chskfxb_frm;

class Tsp_chskfxbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_chskfxbfind_frm(QWidget* parent = nullptr);
};
extern Tsp_chskfxbfind_frm* sp_chskfxbfind_frm;

class Tsp_jhfkfxb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_jhfkfxb_frm(QWidget* parent = nullptr);
};
extern Tsp_jhfkfxb_frm* sp_jhfkfxb_frm;

class Tsp_jhfkfxbfind_frm : public frames::ReportQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jhfkfxbfind_frm(QWidget* parent = nullptr);
};
extern Tsp_jhfkfxbfind_frm* sp_jhfkfxbfind_frm;
