/*
 * Declares a picker window for deliveries and the global pointer to it.
 */
#pragma once

#include "frames/source_picker.h"

class Tsp_xschglselect_frm : public frames::SourcePickerFrame {
    Q_OBJECT
public:
    explicit Tsp_xschglselect_frm(QWidget* parent = nullptr);
};

extern Tsp_xschglselect_frm* sp_xschglselect_frm;
