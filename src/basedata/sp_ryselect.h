#pragma once

#include "basedata/sp_ry.h"

// The staff picker: the staff list in picker mode; a choice goes back through ry_select.
class Tsp_ryselect_frm : public frames::BaseDataPicker {
    Q_OBJECT
public:
    explicit Tsp_ryselect_frm(QWidget* parent = nullptr);
    Tsp_ry_frm* list() const { return static_cast<Tsp_ry_frm*>(BaseDataPicker::list()); }
};

extern Tsp_ryselect_frm* sp_ryselect_frm;
