/*
 * List window for other issues, with its behaviour inherited from DocumentListFrame.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_qtckgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckgl_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckgl_frm* sp_qtckgl_frm;
