/*
 * Declares the query dialog for returns of lent goods and its pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_jcghdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_jcghdglfind_frm* sp_jcghdglfind_frm;
