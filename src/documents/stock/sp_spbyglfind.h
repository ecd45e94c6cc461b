/*
 * Query dialog for the Spby list, built on the shared ListQueryFrame.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_spbyglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_spbyglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_spbyglfind_frm* sp_spbyglfind_frm;
