#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"

// The list of payment methods and its dialogs.
class Tsp_zffs_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_zffs_frm(QWidget* parent = nullptr);
    static frames::BaseDataSpec descriptor();

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
};

class Tsp_zffsadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_zffsadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {}
};

class Tsp_zffsupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_zffsupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {}
};

class Tsp_zffsfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_zffsfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {}
};

extern Tsp_zffs_frm* sp_zffs_frm;
