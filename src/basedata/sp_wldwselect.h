#pragma once

#include "basedata/sp_wldw.h"

// The partner picker: the partner list in picker mode; a choice goes back through wldw_select.
class Tsp_wldwselect_frm : public frames::BaseDataPicker {
    Q_OBJECT
public:
    explicit Tsp_wldwselect_frm(QWidget* parent = nullptr);
    Tsp_wldw_frm* list() const { return static_cast<Tsp_wldw_frm*>(BaseDataPicker::list()); }
};

extern Tsp_wldwselect_frm* sp_wldwselect_frm;
