#pragma once

#include "frames/codetreeframe.h"

// The industry picker; hands its choice back through hy_select.
class Tsp_hyselect_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_hyselect_frm(QWidget* parent = nullptr);
    ~Tsp_hyselect_frm() override;
};

extern Tsp_hyselect_frm* sp_hyselect_frm;
