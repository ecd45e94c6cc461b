/*
 * Declares a list query dialog class and the global pointer to it.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_sppdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_sppdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdglfind_frm* sp_sppdglfind_frm;
