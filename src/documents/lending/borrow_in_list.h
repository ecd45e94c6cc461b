#pragma once

#include "frames/document_list.h"

namespace lending {

// The list of a partner document with one warehouse (borrowed, lent, returned, gifts in and out):
// its row's names and posting, the partner, contact and tax columns, and the print memos.
frames::DocumentListSpec partnerStockListSpec(const frames::DocumentTypeRow& row);

} // namespace lending

// "借入单管理": approval takes the borrowed goods into stock.
class Tsp_jrdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_jrdgl_frm* sp_jrdgl_frm;
