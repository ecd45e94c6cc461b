#pragma once

#include "basedata/sp_ry.h"

// "人员信息" of the permission window: the staff list in picker mode, where choosing a staff
// member (after a password is typed twice) makes him an operator of the permission window.
class Tsp_ryselect02_frm : public frames::BaseDataPicker {
    Q_OBJECT
public:
    explicit Tsp_ryselect02_frm(QWidget* parent = nullptr);
    Tsp_ry_frm* list() const { return static_cast<Tsp_ry_frm*>(BaseDataPicker::list()); }

    // Handed back by the password dialog: the hash of the accepted password, and 2 in the
    // counter exactly when one was accepted.
    QString pendingPassword;
    int passwordCount = 0;

    // The choice of a staff member; true when he became an operator.
    bool makeOperator(const QVariantMap& staff);
};

class Tsp_ryselect02add_frm : public Tsp_ryadd_frm {
    Q_OBJECT
public:
    using Tsp_ryadd_frm::Tsp_ryadd_frm;
};

class Tsp_ryselect02update_frm : public Tsp_ryupdate_frm {
    Q_OBJECT
public:
    using Tsp_ryupdate_frm::Tsp_ryupdate_frm;
};

class Tsp_ryselect02find_frm : public Tsp_ryfind_frm {
    Q_OBJECT
public:
    using Tsp_ryfind_frm::Tsp_ryfind_frm;
};

extern Tsp_ryselect02_frm* sp_ryselect02_frm;
