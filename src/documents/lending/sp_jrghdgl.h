/*
 * Declares the list window for returned borrowed goods and its pointer.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_jrghdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_jrghdgl_frm* sp_jrghdgl_frm;
