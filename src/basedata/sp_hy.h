/*
 * Declares the industry tree editor and the global pointer to it.
 */
#pragma once

#include "frames/codetreeframe.h"

// The industry editor.
class Tsp_hy_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_hy_frm(QWidget* parent = nullptr);
    ~Tsp_hy_frm() override;
};

extern Tsp_hy_frm* sp_hy_frm;
