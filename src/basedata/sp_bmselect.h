#pragma once

#include "frames/codetreeframe.h"

// The department picker; hands its choice back through bm_select.
class Tsp_bmselect_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_bmselect_frm(QWidget* parent = nullptr);
    ~Tsp_bmselect_frm() override;
};

extern Tsp_bmselect_frm* sp_bmselect_frm;
