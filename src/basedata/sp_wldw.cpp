#include "basedata/sp_wldw.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QColor>

Tsp_wldw_frm* sp_wldw_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_wldw_frm, sp_wldw_frm)

frames::BaseDataSpec Tsp_wldw_frm::descriptor(Mode mode) {
    frames::BaseDataSpec s;
    s.caption = QStringLiteral("往来单位信息");
    s.addCaption = QStringLiteral("添加往来单位信息");
    s.modifyCaption = QStringLiteral("修改往来单位信息");
    s.queryCaption = QStringLiteral("查询往来单位信息");
    s.table = QStringLiteral("sp_wldwb");
    s.fields = {{QStringLiteral("wldwbh"), QStringLiteral("往来单位编号"), 85},
                {QStringLiteral("wldwmc"), QStringLiteral("往来单位名称"), 120},
                {QStringLiteral("flmc"), QStringLiteral("分类名称"), 60},
                {QStringLiteral("dz"), QStringLiteral("地址"), 140},
                {QStringLiteral("dh"), QStringLiteral("电话"), 90},
                {QStringLiteral("cz"), QStringLiteral("传真"), 90},
                {QStringLiteral("yb"), QStringLiteral("邮编"), 90},
                {QStringLiteral("jycp"), QStringLiteral("经营产品"), 200, true},
                {QStringLiteral("ty"), QStringLiteral("停用"), 40},
                {QStringLiteral("bz"), QStringLiteral("备注"), 200, true}};
    s.allSql = QStringLiteral("select * from sp_wldwb");
    s.statusField = QStringLiteral("ty");
    s.tree = {QStringLiteral("select * from sp_wldwflb order by flbh"), QStringLiteral("往来单位分类"),
              QStringLiteral("flbh"), QStringLiteral("flmc"), QStringLiteral("flbh")};
    s.quickQuery = {{QStringLiteral("wldwbh"), QStringLiteral("往来单位编号%"), 100},
                    {QStringLiteral("wldwmc"), QStringLiteral("往来单位名称%"), 130}};
    s.frozenCols = 2;
    s.listSize = QSize(900, 520);
    s.listSql = QStringLiteral("select top 100 * from sp_wldwb where ty<>'Y' ");
    if (mode == Mode::List) {
        s.rights = frames::BaseDataRights::of(QStringLiteral("03b3f1z"), QStringLiteral("03b3f2z"),
                                              QStringLiteral("03b3f3z"), QStringLiteral("03b3f4z"));
        s.print = {QStringLiteral("report\\sp_wldwxx.frf"), QStringLiteral("往来单位打印"),
                   QStringLiteral("往来单位设计"), QStringLiteral("03b3f5z"), QStringLiteral("03b3f6z")};
        s.layoutFile = QStringLiteral("table\\wldwxx");
        s.columnChooser = true;
    } else {
        // The picker always lists, queries and chooses.
        s.rights.add = QStringLiteral("03b3f1z");
        s.rights.modify = QStringLiteral("03b3f2z");
        s.rights.remove = QStringLiteral("03b3f3z");
    }
    addDialogs(s);
    return s;
}

void Tsp_wldw_frm::addDialogs(frames::BaseDataSpec& s) {
    using frames::Box;
    using frames::dialogBox;
    using frames::Match;
    const frames::BaseDataField number = dialogBox(QStringLiteral("wldwbh"), QStringLiteral("往来单位编号"),
                                                   QStringLiteral("Edit50"), Box::Line, Match::Equals, true);
    const frames::BaseDataField name = dialogBox(QStringLiteral("wldwmc"), QStringLiteral("往来单位名称"),
                                                 QStringLiteral("Edit51"), Box::Line, Match::Equals, true);
    const frames::BaseDataField category = dialogBox(QStringLiteral("flmc"), QStringLiteral("分类名称"),
                                                     QStringLiteral("Edit3"), Box::Picker);
    const frames::BaseDataField address = dialogBox(QStringLiteral("dz"), QStringLiteral("地址"),
                                                    QStringLiteral("Edit52"));
    const frames::BaseDataField phone = dialogBox(QStringLiteral("dh"), QStringLiteral("电话"),
                                                  QStringLiteral("Edit53"));
    const frames::BaseDataField fax = dialogBox(QStringLiteral("cz"), QStringLiteral("传真"),
                                                QStringLiteral("Edit54"));
    const frames::BaseDataField post = dialogBox(QStringLiteral("yb"), QStringLiteral("邮编"),
                                                 QStringLiteral("Edit55"));
    const frames::BaseDataField stop = dialogBox(QStringLiteral("ty"), QStringLiteral("停用"),
                                                 QStringLiteral("CheckBox1"), Box::Check);
    const frames::BaseDataField products = dialogBox(QStringLiteral("jycp"), QStringLiteral("经营产品"),
                                                     QStringLiteral("Memo1"), Box::Memo);
    const frames::BaseDataField remark = dialogBox(QStringLiteral("bz"), QStringLiteral("备注"),
                                                   QStringLiteral("Memo2"), Box::Memo);
    s.addBoxes = {number, name, category, address, phone, fax, post, products, remark};
    s.modifyBoxes = {number, name, category, address, phone, fax, post, stop, products, remark};
    const auto contains = [](const char16_t* field, const char16_t* label, const char16_t* widget) {
        return dialogBox(QString::fromUtf16(field), QString::fromUtf16(label), QString::fromUtf16(widget),
                         Box::Line, Match::Contains);
    };
    s.queryBoxes = {
        dialogBox(QStringLiteral("wldwbh"), QStringLiteral("往来单位编号"), QStringLiteral("Edit50")),
        contains(u"wldwmc", u"往来单位名称%", u"Edit51"),
        category,
        contains(u"yb", u"邮编%", u"Edit55"),
        contains(u"dh", u"电话%", u"Edit53"),
        contains(u"cz", u"传真%", u"Edit54"),
        contains(u"dz", u"地址%", u"Edit52"),
        dialogBox(QStringLiteral("ty"), QStringLiteral("停用"), QStringLiteral("ComboBox56"), Box::Combo),
        contains(u"jycp", u"经营产品%", u"Edit80"),
        contains(u"bz", u"备注%", u"Edit81")};
    s.picker = {QStringLiteral("flbh"),
                QStringLiteral("Tsp_wldwflselect_frm"),
                &wldwfl_select,
                QStringLiteral("SpeedButton15"),
                QStringLiteral("select top 1 * from sp_wldwflb where flbh ="),
                QStringLiteral("没有这个分类名称!")};
    frames::numberedRecord(s, QStringLiteral("wldwbh"), QStringLiteral("wldwmc"), QStringLiteral("往来单位编号"),
                           QStringLiteral("WLDWBH"), QStringLiteral("DW"), QStringLiteral("ty"));
    s.number.lookupWidth = 78;
    s.emptyMessage = QStringLiteral("往来单位名称不能为空!");
    s.suggestWidth = 154;
    s.dialogSize = QSize(440, 480);
    s.queryDialogSize = QSize(440, 420);
    s.lineBeforeMemos = true;
    s.lookupQueryName = QStringLiteral("ADOQuery3");
}

Tsp_wldw_frm::Tsp_wldw_frm(Mode mode, QWidget* parent) : BaseDataListFrame(descriptor(mode), mode, parent) {
    setObjectName(mode == Mode::List ? QStringLiteral("sp_wldw_frm") : QStringLiteral("sp_wldwselect_list"));
    ADOQuery_temp = new db::Query(this);
    ADOQuery_temp->setObjectName(QStringLiteral("ADOQuery_temp"));
    // Trade state colours the row; a stopped partner is red whatever its state.
    DBGridEh1->setRowColorHook([](const db::DataSet& ds, int row) {
        const int ty = ds.fieldIndex("ty");
        if (ty >= 0 && ds.value(row, ty).toString() == QLatin1String("Y")) return QColor(Qt::red);
        const int jyzt = ds.fieldIndex("jyzt");
        const QString state = jyzt >= 0 ? ds.value(row, jyzt).toString() : QString();
        if (state == QStringLiteral("成交")) return QColor(Qt::blue);
        if (state == QStringLiteral("终止")) return QColor(Qt::green);
        return QColor();
    });
}

frames::BaseDataDialog* Tsp_wldw_frm::createDialog(DialogKind kind) {
    // The picker's dialogs work on the picker's list.
    if (mode() == Mode::Picker)
        return frames::dialogOf<Tsp_wldwselectadd_frm, Tsp_wldwselectupdate_frm, Tsp_wldwselectfind_frm>(this,
                                                                                                         kind);
    return frames::dialogOf<Tsp_wldwadd_frm, Tsp_wldwupdate_frm, Tsp_wldwfind_frm>(this, kind);
}

bool Tsp_wldw_frm::canDelete() {
    const QString number = ADOQuery1->fieldByName("wldwbh").asString();
    for (const QString& sql : {QStringLiteral("select top 1 * from sp_sp_khb where khbh =:n"),
                               QStringLiteral("select top 1 * from sp_sp_gysb where gysbh =:n")}) {
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(sql);
        ADOQuery_temp->paramByName(QStringLiteral("n")).setAsString(number);
        ADOQuery_temp->open();
        const bool used = !ADOQuery_temp->isEmpty();
        ADOQuery_temp->close();
        if (used) {
            ui::info(QStringLiteral("此往来单位信息已经在商品信息中使用了,不能删除!"), this);
            return false;
        }
    }
    return true;
}

void Tsp_wldw_frm::removeCurrent() {
    db::Connection* con = db::Connection::defaultConnection();
    try {
        con->beginTrans();
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("delete from sp_wldw_lxrb where wldwbh=:n"));
        ADOQuery_temp->paramByName(QStringLiteral("n")).setAsString(ADOQuery1->fieldByName("wldwbh").asString());
        ADOQuery_temp->execSql();
        ADOQuery1->remove();
        con->commitTrans();
    } catch (const std::exception& e) {
        if (con->inTransaction()) con->rollbackTrans();
        qCWarning(lcApp, "partner not deleted: %s", e.what());
        ui::info(QStringLiteral("删除数据时出现错误!"), this);
    }
}

Tsp_wldwadd_frm::Tsp_wldwadd_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Add) {
    setObjectName(QStringLiteral("sp_wldwadd_frm"));
}

Tsp_wldwupdate_frm::Tsp_wldwupdate_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Modify) {
    setObjectName(QStringLiteral("sp_wldwupdate_frm"));
}

Tsp_wldwfind_frm::Tsp_wldwfind_frm(frames::BaseDataListFrame* list) : BaseDataDialog(list, Kind::Query) {
    setObjectName(QStringLiteral("sp_wldwfind_frm"));
}
