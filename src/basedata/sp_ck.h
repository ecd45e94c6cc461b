#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"

// The warehouses: a code list whose rows also carry a generated code "CK0001", whose names
// hold neither "/" nor "\", and whose rows with stock cannot be deleted.
class Tsp_ck_frm : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit Tsp_ck_frm(QWidget* parent = nullptr);
    static frames::BaseDataSpec descriptor();

    db::Query* ADOQuery_temp = nullptr;

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override;
    bool canDelete() override;
};

class Tsp_ckadd_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_ckadd_frm(frames::BaseDataListFrame* list);
    db::Query* ADOQuery_temp = nullptr;

    // The code after the greatest one: "CK" and at least four digits; "CK0001" for the first.
    // Throws when the greatest code has no number behind its "CK".
    static QString nextCode(db::Query& query);

protected:
    bool checkName(const QString& name) override;
    bool newRowValues(QVariantMap& values) override;
};

class Tsp_ckupdate_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_ckupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {}

protected:
    bool checkName(const QString& name) override;
};

class Tsp_ckfind_frm : public frames::BaseDataDialog {
    Q_OBJECT
public:
    explicit Tsp_ckfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {}
};

extern Tsp_ck_frm* sp_ck_frm;
