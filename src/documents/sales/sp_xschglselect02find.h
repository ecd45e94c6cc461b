/*
 * Declares the query dialog of the second delivery picker and its global pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_xschglselect02find_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xschglselect02find_frm(QWidget* parent = nullptr);
};

extern Tsp_xschglselect02find_frm* sp_xschglselect02find_frm;
