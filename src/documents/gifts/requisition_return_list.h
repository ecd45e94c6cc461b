#pragma once

#include "frames/document_list.h"

// "领用归还单管理": approval takes what a department brings back into stock.
class Tsp_lyghdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_lyghdgl_frm* sp_lyghdgl_frm;
