#pragma once

#include "frames/basedatalist.h"
#include "frames/basedatadialog.h"

// Staff by department: the list window, and in picker mode the list inside the staff picker.
class Tsp_ry_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_ry_frm(Mode mode = Mode::List, QWidget* parent = nullptr);
    static frames::BaseDataSpec descriptor(Mode mode = Mode::List);

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;

private:
    // The dialogs of a numbered record: one box a row, the department picked in its tree.
    static void addDialogs(frames::BaseDataSpec& s);
};

class Tsp_ryadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_ryadd_frm(frames::BaseDataListFrame* list);
};

class Tsp_ryupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_ryupdate_frm(frames::BaseDataListFrame* list);

protected:
    // An operator made from this staff member follows its number and name.
    void beforeModifyPost(const QVariantMap& oldRow, const QVariantMap& newRow) override;
};

class Tsp_ryfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_ryfind_frm(frames::BaseDataListFrame* list);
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

extern Tsp_ry_frm* sp_ry_frm;
