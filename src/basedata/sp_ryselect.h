#pragma once

#include "basedata/sp_ry.h"

// The staff picker: the staff list in picker mode; a choice goes back through ry_select.
class Tsp_ryselect_frm : public frames::BaseDataPicker {
    Q_OBJECT
public:
    explicit Tsp_ryselect_frm(QWidget* parent = nullptr);
    Tsp_ry_frm* list() const { return static_cast<Tsp_ry_frm*>(BaseDataPicker::list()); }
};

// The picker's dialogs work on the picker's list.
class Tsp_ryselectadd_frm : public Tsp_ryadd_frm {
    Q_OBJECT
public:
    using Tsp_ryadd_frm::Tsp_ryadd_frm;
};

class Tsp_ryselectupdate_frm : public Tsp_ryupdate_frm {
    Q_OBJECT
public:
    using Tsp_ryupdate_frm::Tsp_ryupdate_frm;
};

class Tsp_ryselectfind_frm : public Tsp_ryfind_frm {
    Q_OBJECT
public:
    using Tsp_ryfind_frm::Tsp_ryfind_frm;
};

extern Tsp_ryselect_frm* sp_ryselect_frm;
