/*
 * Declares the list window for returned lent goods and its pointer.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_jcghdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_jcghdgl_frm* sp_jcghdgl_frm;
