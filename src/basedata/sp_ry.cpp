/*
 * Runs the staff list in two modes: as a window of its own and as the list inside the staff
 * picker. One descriptor serves both; it sets the common columns and the department tree, then the
 * SQL and rights of the mode, and lets addDialogs append the boxes, which are the same in both.
 * The mode also chooses between two families of dialogs. When a staff member's number or name is
 * modified, the change is carried over to the operator table sp_czyb, which holds copies of both.
 */
#include "basedata/sp_ry.h"

#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

Tsp_ry_frm* sp_ry_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_ry_frm, sp_ry_frm)

frames::BaseDataSpec Tsp_ry_frm::descriptor(Mode mode) {
    frames::BaseDataSpec s;
    s.caption = QStringLiteral("人员信息");
    s.addCaption = QStringLiteral("添加人员信息");
    s.modifyCaption = QStringLiteral("修改人员信息");
    s.queryCaption = QStringLiteral("查询人员信息");
    s.table = QStringLiteral("sp_ryb");
    // The number column is wide enough for a whole "RY000001" in this font.
    s.fields = {{QStringLiteral("rybh"), QStringLiteral("人员编号"), 72},
                {QStringLiteral("ryxm"), QStringLiteral("人员姓名"), 60},
                {QStringLiteral("bmbh"), QStringLiteral("部门编号"), 0},
                {QStringLiteral("rybm"), QStringLiteral("所在部门"), 60},
                {QStringLiteral("ryzw"), QStringLiteral("职位名称"), 60},
                {QStringLiteral("ryty"), QStringLiteral("停用"), 40},
                {QStringLiteral("rybz"), QStringLiteral("备注"), 150, true}};
    // Shows everyone, stopped staff included, unlike the two listSql texts below.
    s.allSql = QStringLiteral("select * from sp_ryb ");
    s.statusField = QStringLiteral("ryty");
    // The tree is filled from the departments; bmbh occurs in sp_bmb and in sp_ryb and so links a
    // department to its staff.
    s.tree = {QStringLiteral("select * from sp_bmb order by bmbh"), QStringLiteral("部门信息"),
              QStringLiteral("bmbh"), QStringLiteral("bmmc"), QStringLiteral("bmbh")};
    s.frozenCols = 2;
    s.listSize = QSize(800, 500);
    if (mode == Mode::List) {
        // Leaves out stopped staff. In SQL a null compared with 'Y' is not true, so a row without
        // any ryty is left out as well.
        s.listSql = QStringLiteral("select top 100 * from sp_ryb where ryty<>'Y'");
        s.rights = frames::BaseDataRights::of(QStringLiteral("03a2f1z"), QStringLiteral("03a2f2z"),
                                              QStringLiteral("03a2f3z"), QStringLiteral("03a2f4z"));
        s.print = {QStringLiteral("report\\sp_ryxx.frf"), QStringLiteral("人员打印"), QStringLiteral("人员设计"),
                   QStringLiteral("03a2f5z"), QStringLiteral("03a2f6z")};
        s.layoutFile = QStringLiteral("table\\ryxx");
        s.columnChooser = true;
    } else {
        // The picker always lists, queries and chooses.
        s.listSql = QStringLiteral("select top 100 * from sp_ryb where ryty<>'Y' ");
        // The same three codes as in the list mode, so a user may change staff here exactly when
        // the list allows it. The query right is not set.
        s.rights.add = QStringLiteral("03a2f1z");
        s.rights.modify = QStringLiteral("03a2f2z");
        s.rights.remove = QStringLiteral("03a2f3z");
    }
    addDialogs(s);
    return s;
}

void Tsp_ry_frm::addDialogs(frames::BaseDataSpec& s) {
    using frames::Box;
    using frames::dialogBox;
    using frames::Match;
    // The boxes kept in variables here serve the add and modify dialogs alike; the query dialog
    // reuses only the department.
    const frames::BaseDataField number = dialogBox(QStringLiteral("rybh"), QStringLiteral("人员编号"),
                                                   QStringLiteral("Edit20"), Box::Line, Match::Equals, true);
    const frames::BaseDataField name = dialogBox(QStringLiteral("ryxm"), QStringLiteral("人员姓名"),
                                                 QStringLiteral("Edit21"), Box::Line, Match::Equals, true);
    const frames::BaseDataField dept = dialogBox(QStringLiteral("rybm"), QStringLiteral("所在部门"),
                                                 QStringLiteral("Edit25"), Box::Picker);
    const frames::BaseDataField post = dialogBox(QStringLiteral("ryzw"), QStringLiteral("职位名称"),
                                                 QStringLiteral("Edit26"));
    const frames::BaseDataField stop = dialogBox(QStringLiteral("ryty"), QStringLiteral("停用"),
                                                 QStringLiteral("CheckBox1"), Box::Check);
    const frames::BaseDataField memo = dialogBox(QStringLiteral("rybz"), QStringLiteral("备注"),
                                                 QStringLiteral("Memo1"), Box::Memo);
    // There is no stop box when adding; a person can be stopped only through the modify dialog.
    s.addBoxes = {number, name, dept, post, memo};
    s.modifyBoxes = {number, name, dept, post, stop, memo};
    // Number and name get boxes of their own here, without the extra arguments of the editing
    // ones. Those with a % in the label match a part of the column.
    s.queryBoxes = {
        dialogBox(QStringLiteral("rybh"), QStringLiteral("人员编号"), QStringLiteral("Edit20")),
        dialogBox(QStringLiteral("ryxm"), QStringLiteral("人员姓名%"), QStringLiteral("Edit21"), Box::Line,
                  Match::Contains),
        dept,
        dialogBox(QStringLiteral("ryzw"), QStringLiteral("职位名称%"), QStringLiteral("Edit26"), Box::Line,
                  Match::Contains),
        dialogBox(QStringLiteral("ryty"), QStringLiteral("停用"), QStringLiteral("ComboBox3"), Box::Combo),
        dialogBox(QStringLiteral("rybz"), QStringLiteral("备注%"), QStringLiteral("Edit1"), Box::Line,
                  Match::Contains)};
    // The button opens the department picker by its class name, and the choice comes back in
    // bm_select, the variable that sp_bmselect.cpp hands to its tree. The select is left open
    // after "bmbh =" for the code to be looked up.
    s.picker = {QStringLiteral("bmbh"),
                QStringLiteral("Tsp_bmselect_frm"),
                &bm_select,
                QStringLiteral("SpeedButton4"),
                QStringLiteral("select top 1 * from sp_bmb where bmbh ="),
                QStringLiteral("没有这个所在部门!")};
    frames::numberedRecord(s, QStringLiteral("rybh"), QStringLiteral("ryxm"), QStringLiteral("人员编号"),
                           QStringLiteral("RYBH"), QStringLiteral("RY"), QStringLiteral("ryty"));
    // Set after numberedRecord, so that nothing it puts into the spec can replace these values. A
    // staff member numbered 00000 would share the administrator's number.
    s.number.reserved = QStringLiteral("00000");
    s.number.reservedMessage = QStringLiteral("管理员的编号为00000,为了不重复,人员编号不能为00000!");
    s.number.lookupWidth = 101;
    s.emptyMessage = QStringLiteral("人员名称不能为空!");
    s.suggestWidth = 117;
    s.dialogSize = QSize(380, 300);
    s.queryDialogSize = QSize(380, 300);
}

Tsp_ry_frm::Tsp_ry_frm(Mode mode, QWidget* parent) : BaseDataListFrame(descriptor(mode), mode, parent) {
    // The two modes get different object names, so that the list in the picker is not mistaken for
    // the window.
    setObjectName(mode == Mode::List ? QStringLiteral("sp_ry_frm") : QStringLiteral("sp_ryselect_list"));
}

frames::BaseDataDialog* Tsp_ry_frm::createDialog(DialogKind kind) {
    // The picker's dialogs work on the picker's list.
    if (mode() == Mode::Picker)
        return frames::dialogOf<Tsp_ryselectadd_frm, Tsp_ryselectupdate_frm, Tsp_ryselectfind_frm>(this, kind);
    return frames::dialogOf<Tsp_ryadd_frm, Tsp_ryupdate_frm, Tsp_ryfind_frm>(this, kind);
}

Tsp_ryadd_frm::Tsp_ryadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {
    setObjectName(QStringLiteral("sp_ryadd_frm"));
}

Tsp_ryupdate_frm::Tsp_ryupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {
    setObjectName(QStringLiteral("sp_ryupdate_frm"));
}

// Keeps the operator table in step with the staff row. For example, when RY000001 becomes
// RY000002, the operator row with czybh RY000001 gets the new number and the current name.
void Tsp_ryupdate_frm::beforeModifyPost(const QVariantMap& oldRow, const QVariantMap& newRow) {
    const QString oldNumber = oldRow.value(QStringLiteral("rybh")).toString();
    const QString number = newRow.value(QStringLiteral("rybh")).toString();
    const QString name = newRow.value(QStringLiteral("ryxm")).toString();
    // Other columns have no copy in sp_czyb, so a change of department or memo ends here. The
    // comparison is exact: a change of case alone counts as a change.
    if (oldNumber == number && oldRow.value(QStringLiteral("ryxm")).toString() == name) return;
    db::Query q;
    q.sql().add(QStringLiteral("update sp_czyb set czybh=:a, czyxm=:b where czybh=:c"));
    q.paramByName(QStringLiteral("a")).setAsString(number);
    q.paramByName(QStringLiteral("b")).setAsString(name);
    // The row is found by the old number, as the operator table still has that one. Staff without
    // an operator row match nothing, and the update then changes no row.
    q.paramByName(QStringLiteral("c")).setAsString(oldNumber);
    q.execSql();
}

Tsp_ryfind_frm::Tsp_ryfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {
    setObjectName(QStringLiteral("sp_ryfind_frm"));
}
