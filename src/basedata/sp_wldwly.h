#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"

// The list of partner sources and its dialogs.
class Tsp_wldwly_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_wldwly_frm(QWidget* parent = nullptr);
    static frames::BaseDataSpec descriptor();

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
};

class Tsp_wldwlyadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwlyadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {}
};

class Tsp_wldwlyupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwlyupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {}
};

class Tsp_wldwlyfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_wldwlyfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {}
};

extern Tsp_wldwly_frm* sp_wldwly_frm;
