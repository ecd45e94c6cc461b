/*
 * Declares a source picker window for receipts and its global pointer.
 */
#pragma once

#include "frames/source_picker.h"

class Tsp_cgzhglselect_frm : public frames::SourcePickerFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhglselect_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhglselect_frm* sp_cgzhglselect_frm;
