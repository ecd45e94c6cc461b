/*
 * List window of supplier payments; its behaviour comes from the frame.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_fkdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdgl_frm* sp_fkdgl_frm;
