/*
 * Declares the unit list and its three dialogs, which differ only in the Kind they hand to the
 * shared dialog class.
 */
#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"

// The list of units of measure and its dialogs.
class Tsp_dw_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_dw_frm(QWidget* parent = nullptr);
    // Static because the constructor calls it for the base class argument, before the object's own
    // members exist.
    static frames::BaseDataSpec descriptor();

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
};

class Tsp_dwadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_dwadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {}
};

class Tsp_dwupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_dwupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {}
};

class Tsp_dwfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_dwfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {}
};

// Defined in sp_dw.cpp, next to the registration.
extern Tsp_dw_frm* sp_dw_frm;
