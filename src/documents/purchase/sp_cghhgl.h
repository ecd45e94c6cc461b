/*
 * Declares the purchase exchange list window, which adds only a constructor.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_cghhgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhgl_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhgl_frm* sp_cghhgl_frm;
