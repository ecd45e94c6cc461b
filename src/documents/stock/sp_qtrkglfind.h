/*
 * Query dialog for the other receipts list, built on the shared ListQueryFrame.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_qtrkglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkglfind_frm* sp_qtrkglfind_frm;
