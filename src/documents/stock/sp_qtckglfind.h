/*
 * Query dialog for the other issues list, built on the shared ListQueryFrame.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_qtckglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckglfind_frm* sp_qtckglfind_frm;
