#pragma once

#include "frames/document_list.h"

// "获赠单管理": approval takes the gifts into stock.
class Tsp_hzdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_hzdgl_frm* sp_hzdgl_frm;
