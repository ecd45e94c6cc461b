/*
 * Declares the stock count list, a document list configured through its constructor.
 */
#pragma once

#include "frames/document_list.h"

class Tsp_sppdgl_frm : public frames::DocumentListFrame {
    Q_OBJECT
public:
    explicit Tsp_sppdgl_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdgl_frm* sp_sppdgl_frm;
