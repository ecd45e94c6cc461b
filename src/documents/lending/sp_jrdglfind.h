/*
 * Declares the query dialog for Jrd documents and its global pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_jrdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_jrdglfind_frm* sp_jrdglfind_frm;
