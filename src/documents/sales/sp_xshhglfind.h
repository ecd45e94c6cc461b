/*
 * Declares the exchange list's query dialog and the global pointer to it.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_xshhglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhglfind_frm* sp_xshhglfind_frm;
