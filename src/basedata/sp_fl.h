/*
 * Declares the category tree editor and the global pointer that refers to it.
 */
#pragma once

#include "frames/codetreeframe.h"

// The product category editor.
class Tsp_fl_frm : public frames::CodeTreeFrame {
    Q_OBJECT
public:
    explicit Tsp_fl_frm(QWidget* parent = nullptr);
    ~Tsp_fl_frm() override;
};

extern Tsp_fl_frm* sp_fl_frm;
