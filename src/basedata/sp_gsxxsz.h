/*
 * Declares the company list and its add, modify and query dialogs. The dialogs hold no code beyond
 * their Kind; what they show comes from the spec of the list they are given.
 */
#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"

// The companies whose books the database keeps; the login chooses one of them by name.
class Tsp_gsxxsz_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_gsxxsz_frm(QWidget* parent = nullptr);
    // Must not depend on an instance: it runs while the constructor is still preparing the base
    // class.
    static frames::BaseDataSpec descriptor();

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
};

class Tsp_gsxxszadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_gsxxszadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {}
};

class Tsp_gsxxszupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_gsxxszupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {}
};

class Tsp_gsxxszfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_gsxxszfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {}
};

extern Tsp_gsxxsz_frm* sp_gsxxsz_frm;
