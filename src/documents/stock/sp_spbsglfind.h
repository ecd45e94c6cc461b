/*
 * Query dialog for the Spbs list, built on the shared ListQueryFrame.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_spbsglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spbsglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spbsglfind_frm* sp_spbsglfind_frm;
