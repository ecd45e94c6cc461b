/*
 * List window for Spbs documents, with its behaviour inherited from DocumentListFrame.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_spbsgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_spbsgl_frm(QWidget* parent = nullptr);
};

extern Tsp_spbsgl_frm* sp_spbsgl_frm;
