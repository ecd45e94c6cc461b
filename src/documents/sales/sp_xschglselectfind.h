/*
 * Declares the query dialog of the first delivery picker and its global pointer.
 */
#pragma once

#include "frames/list_query.h"

class Tsp_xschglselectfind_frm : public frames::ListQueryFrame {
    Q_OBJECT
public:
    explicit Tsp_xschglselectfind_frm(QWidget* parent = nullptr);
};

extern Tsp_xschglselectfind_frm* sp_xschglselectfind_frm;
