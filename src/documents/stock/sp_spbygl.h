/*
 * List window for Spby documents, with its behaviour inherited from DocumentListFrame.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_spbygl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_spbygl_frm(QWidget* parent = nullptr);
};

extern Tsp_spbygl_frm* sp_spbygl_frm;
