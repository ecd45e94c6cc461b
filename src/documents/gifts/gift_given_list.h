#pragma once

#include "frames/document_list.h"

// "赠送单管理": approval takes the gifts out of stock.
class Tsp_zsdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_zsdgl_frm* sp_zsdgl_frm;
