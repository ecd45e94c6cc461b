/*
 * Declares the return list's query dialog and the global pointer to it.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_xsthglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthglfind_frm* sp_xsthglfind_frm;
