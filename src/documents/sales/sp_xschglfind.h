/*
 * Declares the delivery list's query dialog and the global pointer to it.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_xschglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xschglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xschglfind_frm* sp_xschglfind_frm;
