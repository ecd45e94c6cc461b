/*
 * Declares the query dialog for returns of borrowed goods and its pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_jrghdglfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdglfind_frm(QWidget* parent = nullptr);
};

extern Tsp_jrghdglfind_frm* sp_jrghdglfind_frm;
