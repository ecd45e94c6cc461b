/*
 * Holds the expected result of each caller code as a fixed table and turns its entries into
 * routes. expectedRoute looks a code up within its channel, and lineRoute converts the entry found
 * into the type the pickers work with. TestLineEditor chains the two to build its hand-over, and
 * falls back to a plain mode when the lookup gives null. The table is written out by hand rather
 * than derived from the editors' descriptors, so it can serve as an independent check on them.
 */
#pragma once

#include "frames/line_target.h"

namespace expected {

// Every caller code of the product and stock pickers as the document types define them.
struct ExpectedRoute {
    // Channel and code form the key together, because the two pickers number their codes
    // separately. Product 11 belongs to Tsp_cgddgladd_frm and Stock 11 to Tsp_qtckgladd_frm.
    frames::PickerChannel channel;
    int code;
    // The class name of the editor. One editor can own several codes: Tsp_cgddgladd_frm has
    // Product 11 and 12, which differ in closeAfterOne.
    const char* editor;
    const char* document;
    // Belongs to the code and not to the editor: Tsp_xsthgladd_frm is Standard under Product 35
    // but NoBarcode under Stock 15.
    frames::LineKind kind;
    // Becomes the route's priceColumn. The price names used, spjj, spbj, spsj and spcbj, are
    // columns of sp_spb. An editor may differ by channel here too: Tsp_qtckgladd_frm has spjj
    // under Product 91 and spsj under Stock 11.
    const char* fallback;
    // Set on the even Product codes and on no Stock code.
    bool closeAfterOne;
};

// These short names are visible throughout the namespace, so a file that pulls in all of expected
// gets them as well.
inline constexpr frames::PickerChannel P = frames::PickerChannel::Product;
inline constexpr frames::PickerChannel S = frames::PickerChannel::Stock;
// TestLineEditor builds the same columns for Standard and NoBarcode, with sl, dj and je among
// them.
inline constexpr frames::LineKind Std = frames::LineKind::Standard;
inline constexpr frames::LineKind NoBar = frames::LineKind::NoBarcode;
// A TestLineEditor of this kind has sl but neither dj nor je, so its lines carry no price or
// amount.
inline constexpr frames::LineKind Req = frames::LineKind::Requisition;
// Used by Product 95 and 97. A TestLineEditor of this kind has eight quantity and amount columns
// in place of sl and je, and keeps dj.
inline constexpr frames::LineKind Cnt = frames::LineKind::StockCount;

// Each pair of channel and code must stay unique, because the lookup stops at the first match and
// would never reach a second one. The rows follow the document types and not the codes: 151 to 154
// stand between 26 and 27, so a binary search would not work. Gaps in the numbering, such as
// Product 16 or Stock 19 and 20, are codes that fill nothing. The gladd and glupdate editors of a
// document have separate codes, so a change to one usually needs its partner row checked too.
inline constexpr ExpectedRoute kExpectedRoutes[] = {
    {P, 11, "Tsp_cgddgladd_frm", "采购订单", Std, "spjj", false},
    {P, 12, "Tsp_cgddgladd_frm", "采购订单", Std, "spjj", true},
    {P, 13, "Tsp_cgddglupdate_frm", "采购订单", Std, "spjj", false},
    {P, 14, "Tsp_cgddglupdate_frm", "采购订单", Std, "spjj", true},
    {P, 15, "Tsp_cgzhgladd_frm", "采购进货", NoBar, "spjj", false},
    {P, 17, "Tsp_cgzhglupdate_frm", "采购进货", NoBar, "spjj", false},
    {P, 23, "Tsp_cghhgladd_frm", "采购换货", Std, "spjj", false},
    {P, 24, "Tsp_cghhgladd_frm", "采购换货", Std, "spjj", true},
    {P, 25, "Tsp_cghhglupdate_frm", "采购换货", Std, "spjj", false},
    {P, 26, "Tsp_cghhglupdate_frm", "采购换货", Std, "spjj", true},
    {P, 151, "Tsp_xsbjgladd_frm", "销售报价", Std, "spbj", false},
    {P, 152, "Tsp_xsbjgladd_frm", "销售报价", Std, "spbj", true},
    {P, 153, "Tsp_xsbjglupdate_frm", "销售报价", Std, "spbj", false},
    {P, 154, "Tsp_xsbjglupdate_frm", "销售报价", Std, "spbj", true},
    {P, 27, "Tsp_xsddgladd_frm", "销售订单", Std, "spsj", false},
    {P, 28, "Tsp_xsddgladd_frm", "销售订单", Std, "spsj", true},
    {P, 29, "Tsp_xsddglupdate_frm", "销售订单", Std, "spsj", false},
    {P, 30, "Tsp_xsddglupdate_frm", "销售订单", Std, "spsj", true},
    {P, 31, "Tsp_xschgladd_frm", "销售出货", Std, "spsj", false},
    {P, 33, "Tsp_xschglupdate_frm", "销售出货", Std, "spsj", false},
    {P, 35, "Tsp_xsthgladd_frm", "销售退货", Std, "spsj", false},
    {P, 36, "Tsp_xsthgladd_frm", "销售退货", Std, "spsj", true},
    {P, 37, "Tsp_xsthglupdate_frm", "销售退货", Std, "spsj", false},
    {P, 38, "Tsp_xsthglupdate_frm", "销售退货", Std, "spsj", true},
    {P, 39, "Tsp_xshhgladd_frm", "销售换货", Std, "spsj", false},
    {P, 40, "Tsp_xshhgladd_frm", "销售换货", Std, "spsj", true},
    {P, 41, "Tsp_xshhglupdate_frm", "销售换货", Std, "spsj", false},
    {P, 42, "Tsp_xshhglupdate_frm", "销售换货", Std, "spsj", true},
    {P, 43, "Tsp_lydgladd_frm", "领用单", Req, "", false},
    {P, 44, "Tsp_lydgladd_frm", "领用单", Req, "", true},
    {P, 45, "Tsp_lydglupdate_frm", "领用单", Req, "", false},
    {P, 46, "Tsp_lydglupdate_frm", "领用单", Req, "", true},
    {P, 47, "Tsp_lyghdgladd_frm", "领用归还单", Req, "", false},
    {P, 48, "Tsp_lyghdgladd_frm", "领用归还单", Req, "", true},
    {P, 49, "Tsp_lyghdglupdate_frm", "领用归还单", Req, "", false},
    {P, 50, "Tsp_lyghdglupdate_frm", "领用归还单", Req, "", true},
    {P, 51, "Tsp_jrdgladd_frm", "借入单", Std, "spjj", false},
    {P, 52, "Tsp_jrdgladd_frm", "借入单", Std, "spjj", true},
    {P, 53, "Tsp_jrdglupdate_frm", "借入单", Std, "spjj", false},
    {P, 54, "Tsp_jrdglupdate_frm", "借入单", Std, "spjj", true},
    {P, 55, "Tsp_jrghdgladd_frm", "借入归还单", Std, "spjj", false},
    {P, 56, "Tsp_jrghdgladd_frm", "借入归还单", Std, "spjj", true},
    {P, 57, "Tsp_jrghdglupdate_frm", "借入归还单", Std, "spjj", false},
    {P, 58, "Tsp_jrghdglupdate_frm", "借入归还单", Std, "spjj", true},
    {P, 59, "Tsp_jcdgladd_frm", "借出单", Std, "spsj", false},
    {P, 60, "Tsp_jcdgladd_frm", "借出单", Std, "spsj", true},
    {P, 61, "Tsp_jcdglupdate_frm", "借出单", Std, "spsj", false},
    {P, 62, "Tsp_jcdglupdate_frm", "借出单", Std, "spsj", true},
    {P, 63, "Tsp_jcghdgladd_frm", "借出归还单", Std, "spsj", false},
    {P, 64, "Tsp_jcghdgladd_frm", "借出归还单", Std, "spsj", true},
    {P, 65, "Tsp_jcghdglupdate_frm", "借出归还单", Std, "spsj", false},
    {P, 66, "Tsp_jcghdglupdate_frm", "借出归还单", Std, "spsj", true},
    {P, 67, "Tsp_hzdgladd_frm", "获赠单", Std, "spjj", false},
    {P, 68, "Tsp_hzdgladd_frm", "获赠单", Std, "spjj", true},
    {P, 69, "Tsp_hzdglupdate_frm", "获赠单", Std, "spjj", false},
    {P, 70, "Tsp_hzdglupdate_frm", "获赠单", Std, "spjj", true},
    {P, 71, "Tsp_zsdgladd_frm", "赠送单", Std, "spsj", false},
    {P, 72, "Tsp_zsdgladd_frm", "赠送单", Std, "spsj", true},
    {P, 73, "Tsp_zsdglupdate_frm", "赠送单", Std, "spsj", false},
    {P, 74, "Tsp_zsdglupdate_frm", "赠送单", Std, "spsj", true},
    {P, 75, "Tsp_spdbgladd_frm", "商品调拨", Std, "spjj", false},
    {P, 76, "Tsp_spdbgladd_frm", "商品调拨", Std, "spjj", true},
    {P, 77, "Tsp_spdbglupdate_frm", "商品调拨", Std, "spjj", false},
    {P, 78, "Tsp_spdbglupdate_frm", "商品调拨", Std, "spjj", true},
    {P, 79, "Tsp_spbsgladd_frm", "商品报损", Std, "spjj", false},
    {P, 80, "Tsp_spbsgladd_frm", "商品报损", Std, "spjj", true},
    {P, 81, "Tsp_spbsglupdate_frm", "商品报损", Std, "spjj", false},
    {P, 82, "Tsp_spbsglupdate_frm", "商品报损", Std, "spjj", true},
    {P, 83, "Tsp_spbygladd_frm", "商品报溢", Std, "spjj", false},
    {P, 84, "Tsp_spbygladd_frm", "商品报溢", Std, "spjj", true},
    {P, 85, "Tsp_spbyglupdate_frm", "商品报溢", Std, "spjj", false},
    {P, 86, "Tsp_spbyglupdate_frm", "商品报溢", Std, "spjj", true},
    {P, 87, "Tsp_qtrkgladd_frm", "其它入库", Std, "spjj", false},
    {P, 89, "Tsp_qtrkglupdate_frm", "其它入库", Std, "spjj", false},
    {P, 91, "Tsp_qtckgladd_frm", "其它出库", Std, "spjj", false},
    {P, 93, "Tsp_qtckglupdate_frm", "其它出库", Std, "spjj", false},
    {P, 95, "Tsp_sppdgladd_frm", "商品盘点", Cnt, "spcbj", false},
    {P, 97, "Tsp_sppdglupdate_frm", "商品盘点", Cnt, "spcbj", false},

    {S, 3, "Tsp_spdbgladd_frm", "商品调拨", Std, "spjj", false},
    {S, 4, "Tsp_spdbglupdate_frm", "商品调拨", Std, "spjj", false},
    {S, 5, "Tsp_spbsgladd_frm", "商品报损", Std, "spjj", false},
    {S, 6, "Tsp_spbsglupdate_frm", "商品报损", Std, "spjj", false},
    {S, 7, "Tsp_spbygladd_frm", "商品报溢", Std, "spjj", false},
    {S, 8, "Tsp_spbyglupdate_frm", "商品报溢", Std, "spjj", false},
    {S, 9, "Tsp_qtrkgladd_frm", "其它入库", Std, "spjj", false},
    {S, 10, "Tsp_qtrkglupdate_frm", "其它入库", Std, "spjj", false},
    {S, 11, "Tsp_qtckgladd_frm", "其它出库", Std, "spsj", false},
    {S, 12, "Tsp_qtckglupdate_frm", "其它出库", Std, "spsj", false},
    {S, 13, "Tsp_cgzhgladd_frm", "采购进货", NoBar, "spjj", false},
    {S, 14, "Tsp_cgzhglupdate_frm", "采购进货", NoBar, "spjj", false},
    {S, 15, "Tsp_xsthgladd_frm", "销售退货", NoBar, "spsj", false},
    {S, 16, "Tsp_xsthglupdate_frm", "销售退货", NoBar, "spsj", false},
    {S, 17, "Tsp_xschgladd_frm", "销售出货", NoBar, "spsj", false},
    {S, 18, "Tsp_xschglupdate_frm", "销售出货", NoBar, "spsj", false},
    {S, 21, "Tsp_cghhgladd_frm", "采购换货", NoBar, "spjj", false},
    {S, 22, "Tsp_cghhglupdate_frm", "采购换货", NoBar, "spjj", false},
    {S, 23, "Tsp_xshhgladd_frm", "销售换货", NoBar, "spsj", false},
    {S, 24, "Tsp_xshhglupdate_frm", "销售换货", NoBar, "spsj", false},
    {S, 25, "Tsp_jrdgladd_frm", "借入单", NoBar, "spjj", false},
    {S, 26, "Tsp_jrdglupdate_frm", "借入单", NoBar, "spjj", false},
    {S, 27, "Tsp_jcghdgladd_frm", "借出归还单", Std, "spsj", false},
    {S, 28, "Tsp_jcghdglupdate_frm", "借出归还单", Std, "spsj", false},
    {S, 29, "Tsp_hzdgladd_frm", "获赠单", Std, "spjj", false},
    {S, 30, "Tsp_hzdglupdate_frm", "获赠单", Std, "spjj", false},
    {S, 31, "Tsp_jrghdgladd_frm", "借入归还单", Std, "spjj", false},
    {S, 32, "Tsp_jrghdglupdate_frm", "借入归还单", Std, "spjj", false},
    {S, 33, "Tsp_jcdgladd_frm", "借出单", Std, "spsj", false},
    {S, 34, "Tsp_jcdglupdate_frm", "借出单", Std, "spsj", false},
    {S, 35, "Tsp_zsdgladd_frm", "赠送单", Std, "spsj", false},
    {S, 36, "Tsp_zsdglupdate_frm", "赠送单", Std, "spsj", false},
    {S, 37, "Tsp_lydgladd_frm", "领用单", Req, "", false},
    {S, 38, "Tsp_lydglupdate_frm", "领用单", Req, "", false},
    {S, 39, "Tsp_lyghdgladd_frm", "领用归还单", Req, "", false},
    {S, 40, "Tsp_lyghdglupdate_frm", "领用归还单", Req, "", false},
};

// The route of an expected caller code, as the editor's descriptor states it.
inline frames::LineRoute lineRoute(const ExpectedRoute& e) {
    // Each member of the entry is carried over, so a member added to ExpectedRoute needs a line
    // here to reach the route. Product 12, for example, gives code 12, price column spjj and
    // closeAfterOne true.
    frames::LineRoute r;
    r.channel = e.channel;
    r.code = e.code;
    r.editorClass = QString::fromLatin1(e.editor);
    // The document names are Chinese and need UTF-8 decoding; read as Latin-1, each byte would
    // become a character of its own. The class and column names are plain ASCII, for which Latin-1
    // is enough.
    r.documentName = QString::fromUtf8(e.document);
    r.kind = e.kind;
    r.priceColumn = QString::fromLatin1(e.fallback);
    r.closeAfterOne = e.closeAfterOne;
    return r;
}

// The expected route of a caller code, or null for a code that fills nothing.
inline const ExpectedRoute* expectedRoute(frames::PickerChannel channel, int code) {
    // The loop variable has to be a reference, since its address is returned and a copy would be
    // gone by then. The pointer leads into the table itself, so it stays valid for the whole run
    // and the caller must not delete it. Asked for Stock 11, the loop passes over Product 11
    // because the channel differs.
    for (const ExpectedRoute& e : kExpectedRoutes)
        if (e.channel == channel && e.code == code) return &e;
    // Callers must test for null before passing the result to lineRoute, which takes a reference.
    return nullptr;
}

} // namespace expected
