/*
 * Declares the received-side list query window and its global form pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_skdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_skdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_skdglfind_frm* sp_skdglfind_frm;
