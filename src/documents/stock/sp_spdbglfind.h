/*
 * Declares a list query dialog class and the global pointer to it.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_spdbglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbglfind_frm* sp_spdbglfind_frm;
