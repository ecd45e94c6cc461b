#include "basedata/sp_ry.h"

#include "basedata/sp_ryselect.h"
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
    s.allSql = QStringLiteral("select * from sp_ryb ");
    s.statusField = QStringLiteral("ryty");
    s.tree = {QStringLiteral("select * from sp_bmb order by bmbh"), QStringLiteral("部门信息"),
              QStringLiteral("bmbh"), QStringLiteral("bmmc"), QStringLiteral("bmbh")};
    s.frozenCols = 2;
    s.listSize = QSize(800, 500);
    if (mode == Mode::List) {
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
        s.rights.add = QStringLiteral("03a2f1z");
        s.rights.modify = QStringLiteral("03a2f2z");
        s.rights.remove = QStringLiteral("03a2f3z");
    }
    return s;
}

frames::RecordDialogSpec Tsp_ry_frm::dialogSpec() {
    using frames::RecordBox;
    using frames::RecordField;
    using frames::RecordMatch;
    frames::RecordDialogSpec d;
    d.addCaption = QStringLiteral("添加人员信息");
    d.modifyCaption = QStringLiteral("修改人员信息");
    d.queryCaption = QStringLiteral("查询人员信息");
    d.numberField = QStringLiteral("rybh");
    d.nameField = QStringLiteral("ryxm");
    d.stopField = QStringLiteral("ryty");
    const RecordField number{QStringLiteral("rybh"), QStringLiteral("人员编号"), QStringLiteral("Edit20"),
                             RecordBox::Line,        RecordMatch::Equals,        true};
    const RecordField name{QStringLiteral("ryxm"), QStringLiteral("人员姓名"), QStringLiteral("Edit21"),
                           RecordBox::Line,        RecordMatch::Equals,        true};
    const RecordField dept{QStringLiteral("rybm"), QStringLiteral("所在部门"), QStringLiteral("Edit25"),
                           RecordBox::Picker};
    const RecordField post{QStringLiteral("ryzw"), QStringLiteral("职位名称"), QStringLiteral("Edit26")};
    const RecordField stop{QStringLiteral("ryty"), QStringLiteral("停用"), QStringLiteral("CheckBox1"),
                           RecordBox::Check};
    const RecordField memo{QStringLiteral("rybz"), QStringLiteral("备注"), QStringLiteral("Memo1"),
                           RecordBox::Memo};
    d.addFields = {number, name, dept, post, memo};
    d.modifyFields = {number, name, dept, post, stop, memo};
    d.queryFields = {
        {QStringLiteral("rybh"), QStringLiteral("人员编号"), QStringLiteral("Edit20")},
        {QStringLiteral("ryxm"), QStringLiteral("人员姓名%"), QStringLiteral("Edit21"), RecordBox::Line,
         RecordMatch::Contains},
        {QStringLiteral("rybm"), QStringLiteral("所在部门"), QStringLiteral("Edit25"), RecordBox::Picker},
        {QStringLiteral("ryzw"), QStringLiteral("职位名称%"), QStringLiteral("Edit26"), RecordBox::Line,
         RecordMatch::Contains},
        {QStringLiteral("ryty"), QStringLiteral("停用"), QStringLiteral("ComboBox3"), RecordBox::Combo},
        {QStringLiteral("rybz"), QStringLiteral("备注%"), QStringLiteral("Edit1"), RecordBox::Line,
         RecordMatch::Contains}};
    d.picker = {QStringLiteral("bmbh"),
                QStringLiteral("Tsp_bmselect_frm"),
                &bm_select,
                QStringLiteral("SpeedButton4"),
                QStringLiteral("select top 1 * from sp_bmb where bmbh ="),
                QStringLiteral("没有这个所在部门!")};
    d.serialKey = QStringLiteral("RYBH");
    d.serialPrefix = QStringLiteral("RY");
    d.serialName = QStringLiteral("人员编号");
    d.emptyNumber = QStringLiteral("人员编号不能为空!");
    d.duplicateNumber = QStringLiteral("已经存在这个人员编号,请输入另外一个!");
    d.emptyName = QStringLiteral("人员名称不能为空!");
    d.serialFailed = QStringLiteral("生成人员编号时出现错误!");
    d.reservedNumber = QStringLiteral("00000");
    d.reservedMessage = QStringLiteral("管理员的编号为00000,为了不重复,人员编号不能为00000!");
    d.size = QSize(380, 300);
    d.lookupQueryName = QStringLiteral("ADOQuery2");
    d.lookupNameWidth = 117;
    d.lookupNumberWidth = 101;
    d.querySize = QSize(380, 300);
    return d;
}

Tsp_ry_frm::Tsp_ry_frm(Mode mode, QWidget* parent) : BaseDataListFrame(descriptor(mode), mode, parent) {
    setObjectName(mode == Mode::List ? QStringLiteral("sp_ry_frm") : QStringLiteral("sp_ryselect_list"));
}

QDialog* Tsp_ry_frm::makeDialog(DialogKind kind) {
    const bool picker = mode() == Mode::Picker;
    switch (kind) {
    case DialogKind::Add:
        return picker ? new Tsp_ryselectadd_frm(this) : new Tsp_ryadd_frm(this);
    case DialogKind::Modify:
        return picker ? new Tsp_ryselectupdate_frm(this) : new Tsp_ryupdate_frm(this);
    case DialogKind::Query:
        return picker ? new Tsp_ryselectfind_frm(this) : new Tsp_ryfind_frm(this);
    }
    return nullptr;
}

Tsp_ryadd_frm::Tsp_ryadd_frm(frames::BaseDataListFrame* list)
    : RecordDialog(list, Kind::Add, Tsp_ry_frm::dialogSpec()) {
    setObjectName(QStringLiteral("sp_ryadd_frm"));
}

Tsp_ryupdate_frm::Tsp_ryupdate_frm(frames::BaseDataListFrame* list)
    : RecordDialog(list, Kind::Modify, Tsp_ry_frm::dialogSpec()) {
    setObjectName(QStringLiteral("sp_ryupdate_frm"));
}

void Tsp_ryupdate_frm::beforeModifyPost(const QVariantMap& oldRow, const QVariantMap& newRow) {
    const QString oldNumber = oldRow.value(QStringLiteral("rybh")).toString();
    const QString number = newRow.value(QStringLiteral("rybh")).toString();
    const QString name = newRow.value(QStringLiteral("ryxm")).toString();
    if (oldNumber == number && oldRow.value(QStringLiteral("ryxm")).toString() == name) return;
    db::Query q;
    q.sql().add(QStringLiteral("update sp_czyb set czybh=:a, czyxm=:b where czybh=:c"));
    q.paramByName(QStringLiteral("a")).setAsString(number);
    q.paramByName(QStringLiteral("b")).setAsString(name);
    q.paramByName(QStringLiteral("c")).setAsString(oldNumber);
    q.execSql();
}

Tsp_ryfind_frm::Tsp_ryfind_frm(frames::BaseDataListFrame* list)
    : RecordDialog(list, Kind::Query, Tsp_ry_frm::dialogSpec()) {
    setObjectName(QStringLiteral("sp_ryfind_frm"));
}
