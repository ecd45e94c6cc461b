/*
 * List window of customer payments; its behaviour comes from the frame.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_skdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_skdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_skdgl_frm* sp_skdgl_frm;
