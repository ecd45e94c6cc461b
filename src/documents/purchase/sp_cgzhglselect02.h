/*
 * Declares the second receipt picker, a SourcePickerFrame, and its global pointer.
 */
#pragma once

#include "frames/source_picker.h"

class Tsp_cgzhglselect02_frm : public frames::SourcePickerFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhglselect02_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhglselect02_frm* sp_cgzhglselect02_frm;
