/*
 * Declares the list window for lent-out goods and its global pointer.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_jcdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_jcdgl_frm* sp_jcdgl_frm;
