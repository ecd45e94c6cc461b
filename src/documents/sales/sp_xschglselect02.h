/*
 * Declares a second picker window for deliveries and the global pointer to it.
 */
#pragma once

#include "frames/source_picker.h"

class Tsp_xschglselect02_frm : public frames::SourcePickerFrame {
    Q_OBJECT
public:
    explicit Tsp_xschglselect02_frm(QWidget* parent = nullptr);
};

extern Tsp_xschglselect02_frm* sp_xschglselect02_frm;
