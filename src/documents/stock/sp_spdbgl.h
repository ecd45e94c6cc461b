/*
 * List window for Spdb documents, with its behaviour inherited from DocumentListFrame.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_spdbgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbgl_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbgl_frm* sp_spdbgl_frm;
