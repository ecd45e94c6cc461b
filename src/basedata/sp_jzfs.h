/*
 * Declares the settlement method list with one dialog type each for adding, modifying and
 * querying, all without code of their own.
 */
#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"

// The list of settlement methods and its dialogs.
class Tsp_jzfs_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_jzfs_frm(QWidget* parent = nullptr);
    // Callable without a form, which the constructor needs, since it passes the result to its base
    // class.
    static frames::BaseDataSpec descriptor();

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
};

class Tsp_jzfsadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_jzfsadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {}
};

class Tsp_jzfsupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_jzfsupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {}
};

class Tsp_jzfsfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_jzfsfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {}
};

extern Tsp_jzfs_frm* sp_jzfs_frm;
