/*
 * Declares the return list window and the global pointer to it.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_xsthgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthgl_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthgl_frm* sp_xsthgl_frm;
