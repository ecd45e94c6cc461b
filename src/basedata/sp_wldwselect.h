#pragma once

#include "basedata/sp_wldw.h"

// The partner picker: the partner list in picker mode; a choice goes back through wldw_select.
class Tsp_wldwselect_frm : public frames::BaseDataPicker {
    Q_OBJECT
public:
    explicit Tsp_wldwselect_frm(QWidget* parent = nullptr);
    Tsp_wldw_frm* list() const { return static_cast<Tsp_wldw_frm*>(BaseDataPicker::list()); }
};

// The picker's dialogs work on the picker's list.
class Tsp_wldwselectadd_frm : public Tsp_wldwadd_frm {
    Q_OBJECT
public:
    using Tsp_wldwadd_frm::Tsp_wldwadd_frm;
};

class Tsp_wldwselectupdate_frm : public Tsp_wldwupdate_frm {
    Q_OBJECT
public:
    using Tsp_wldwupdate_frm::Tsp_wldwupdate_frm;
};

class Tsp_wldwselectfind_frm : public Tsp_wldwfind_frm {
    Q_OBJECT
public:
    using Tsp_wldwfind_frm::Tsp_wldwfind_frm;
};

extern Tsp_wldwselect_frm* sp_wldwselect_frm;
