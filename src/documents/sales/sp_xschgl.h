/*
 * Declares the delivery list window and the global pointer to it.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_xschgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_xschgl_frm(QWidget* parent = nullptr);
};

extern Tsp_xschgl_frm* sp_xschgl_frm;
