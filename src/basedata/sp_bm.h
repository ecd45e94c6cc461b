/*
 * Declares the department tree editor and the global pointer that its destructor may reset.
 */
#pragma once

#include "frames/codetreeframe.h"

// The department editor.
class Tsp_bm_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_bm_frm(QWidget* parent = nullptr);
    ~Tsp_bm_frm() override;
};

extern Tsp_bm_frm* sp_bm_frm;
