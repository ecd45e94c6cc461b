#pragma once

#include "frames/codetreeframe.h"

// The partner category picker; hands its choice back through wldwfl_select.
class Tsp_wldwflselect_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_wldwflselect_frm(QWidget* parent = nullptr);
    ~Tsp_wldwflselect_frm() override;
};

extern Tsp_wldwflselect_frm* sp_wldwflselect_frm;
