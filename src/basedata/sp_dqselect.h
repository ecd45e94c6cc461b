#pragma once

#include "frames/codetreeframe.h"

// The region picker; hands its choice back through dq_select.
class Tsp_dqselect_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_dqselect_frm(QWidget* parent = nullptr);
    ~Tsp_dqselect_frm() override;
};

extern Tsp_dqselect_frm* sp_dqselect_frm;
