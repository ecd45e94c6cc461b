/*
 * Declares the exchange list window and the global pointer to it.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_xshhgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhgl_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhgl_frm* sp_xshhgl_frm;
