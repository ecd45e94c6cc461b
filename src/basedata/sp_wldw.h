#pragma once

#include "frames/basedatalist.h"
#include "frames/recorddialog.h"

// Business partners by partner category: the list window, and in picker mode the list inside
// the partner picker.
class Tsp_wldw_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_wldw_frm(Mode mode = Mode::List, QWidget* parent = nullptr);
    static frames::BaseDataSpec descriptor(Mode mode = Mode::List);
    static frames::RecordDialogSpec dialogSpec();

    db::Query* ADOQuery_temp = nullptr;

protected:
    frames::BaseDataDialog* createDialog(DialogKind) override { return nullptr; }
    QDialog* makeDialog(DialogKind kind) override;
    // A partner named by a product link stays.
    bool canDelete() override;
    // The partner goes with its contacts, all or nothing.
    void removeCurrent() override;
};

class Tsp_wldwadd_frm : public frames::RecordDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwadd_frm(frames::BaseDataListFrame* list);
};

class Tsp_wldwupdate_frm : public frames::RecordDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwupdate_frm(frames::BaseDataListFrame* list);
};

class Tsp_wldwfind_frm : public frames::RecordDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwfind_frm(frames::BaseDataListFrame* list);
};

extern Tsp_wldw_frm* sp_wldw_frm;
