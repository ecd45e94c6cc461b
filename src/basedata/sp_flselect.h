#pragma once

#include "frames/codetreeframe.h"

// The product category picker; hands its choice back through fl_select.
class Tsp_flselect_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_flselect_frm(QWidget* parent = nullptr);
    ~Tsp_flselect_frm() override;
};

extern Tsp_flselect_frm* sp_flselect_frm;
