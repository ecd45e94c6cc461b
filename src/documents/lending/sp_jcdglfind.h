/*
 * Declares the query dialog for lend-out documents and its global pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_jcdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_jcdglfind_frm* sp_jcdglfind_frm;
