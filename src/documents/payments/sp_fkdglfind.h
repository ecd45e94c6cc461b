/*
 * Query dialog for the list of supplier payments.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_fkdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdglfind_frm* sp_fkdglfind_frm;
