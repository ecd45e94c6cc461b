#pragma once

#include "frames/codetreeframe.h"

// The partner category editor.
class Tsp_wldwfl_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_wldwfl_frm(QWidget* parent = nullptr);
    ~Tsp_wldwfl_frm() override;
};

extern Tsp_wldwfl_frm* sp_wldwfl_frm;
