/*
 * Declares the list window of the money accounts together with its dialogs for adding, modifying
 * and querying: the list makes a dialog in createDialog for the DialogKind asked for, and the
 * dialog classes differ only in the Kind they pass to BaseDataDialog along with their list.
 */
#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"

// The money accounts: name, number, holder, bank and remarks; the list keeps its layout.
class Tsp_zhxx_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_zhxx_frm(QWidget* parent = nullptr);
    static frames::BaseDataSpec descriptor();

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
};

class Tsp_zhxxadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_zhxxadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {}
};

class Tsp_zhxxupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_zhxxupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {}
};

class Tsp_zhxxfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_zhxxfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {}
};

extern Tsp_zhxx_frm* sp_zhxx_frm;
