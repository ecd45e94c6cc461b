#pragma once

#include "frames/basedatalist.h"
#include "frames/basedatadialog.h"

// Business partners by partner category: the list window, and in picker mode the list inside
// the partner picker.
class Tsp_wldw_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_wldw_frm(Mode mode = Mode::List, QWidget* parent = nullptr);
    static frames::BaseDataSpec descriptor(Mode mode = Mode::List);

    db::Query* ADOQuery_temp = nullptr;

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
    // A partner named by a product link stays.
    bool canDelete() override;
    // The partner goes with its contacts, all or nothing.
    void removeCurrent() override;

private:
    // The dialogs of a numbered record: one box a row, the category picked in its tree.
    static void addDialogs(frames::BaseDataSpec& s);
};

class Tsp_wldwadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwadd_frm(frames::BaseDataListFrame* list);
};

class Tsp_wldwupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwupdate_frm(frames::BaseDataListFrame* list);
};

class Tsp_wldwfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwfind_frm(frames::BaseDataListFrame* list);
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

extern Tsp_wldw_frm* sp_wldw_frm;
