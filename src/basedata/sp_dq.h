/*
 * Declares the region tree editor, whose destructor keeps sp_dq_frm from dangling.
 */
#pragma once

#include "frames/codetreeframe.h"

// The region editor.
class Tsp_dq_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_dq_frm(QWidget* parent = nullptr);
    ~Tsp_dq_frm() override;
};

extern Tsp_dq_frm* sp_dq_frm;
