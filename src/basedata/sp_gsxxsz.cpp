/*
 * Sets up the list of companies. Its spec is filled in by hand, as a company has eight columns
 * where the shared code list spec takes a single name column. The constructor passes the finished
 * spec to the list frame, and createDialog supplies the dialog for each kind of action.
 */
#include "basedata/sp_gsxxsz.h"

#include "shell/form_registry.h"

Tsp_gsxxsz_frm* sp_gsxxsz_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_gsxxsz_frm, sp_gsxxsz_frm)

frames::BaseDataSpec Tsp_gsxxsz_frm::descriptor() {
    frames::BaseDataSpec s;
    s.caption = QStringLiteral("公司信息设置");
    s.addCaption = QStringLiteral("添加公司信息");
    s.modifyCaption = QStringLiteral("修改公司信息");
    s.queryCaption = QStringLiteral("查询公司信息");
    s.table = QStringLiteral("sp_gsxxb");
    s.fields = {{QStringLiteral("gsmc"), QStringLiteral("公司名称"), 150},
                {QStringLiteral("frdb"), QStringLiteral("法人代表"), 60},
                {QStringLiteral("lxdh"), QStringLiteral("联系电话"), 100},
                {QStringLiteral("gscz"), QStringLiteral("公司传真"), 100},
                {QStringLiteral("gsdz"), QStringLiteral("公司地址"), 150},
                {QStringLiteral("yzbm"), QStringLiteral("公司邮编"), 100},
                {QStringLiteral("gswz"), QStringLiteral("公司网址"), 100},
                {QStringLiteral("bz"), QStringLiteral("备注"), 100, true}};
    // Loads the first hundred companies by name; allSql below has the same order without the
    // limit.
    s.listSql = QStringLiteral("select top 100 * from sp_gsxxb order by gsmc");
    s.allSql = QStringLiteral("select * from sp_gsxxb order by gsmc");
    s.rights = frames::BaseDataRights::of(QStringLiteral("09a2f1z"), QStringLiteral("09a2f2z"),
                                          QStringLiteral("09a2f3z"), QStringLiteral("09a2f4z"));
    // Both messages speak of the company name, the column that must be filled and must not occur
    // twice.
    s.emptyMessage = QStringLiteral("公司名称不能为空!");
    s.duplicateMessage = QStringLiteral("已经存在这个公司名称,请输入另外一个!");
    s.suggestWidth = 180;
    s.duplicateQueryName = QStringLiteral("ADOQuery_temp");
    // The query dialog asks each box as a part of its column.
    for (frames::BaseDataField& f : s.fields)
        f.match = frames::Match::Contains;
    s.modifyInTransaction = false;
    // The warehouse list sets this flag too; the other lists leave it as their spec builder or the
    // default has it.
    s.modifyWritesUnchanged = true;
    s.dialogSize = QSize(436, 303);
    s.queryDialogSize = QSize(436, 303);
    return s;
}

// The spec is complete before the base class starts, so the frame never sees it half filled.
Tsp_gsxxsz_frm::Tsp_gsxxsz_frm(QWidget* parent) : BaseDataListFrame(descriptor(), Mode::List, parent) {
    setObjectName(QStringLiteral("sp_gsxxsz_frm"));
}

frames::BaseDataDialog* Tsp_gsxxsz_frm::createDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_gsxxszadd_frm, Tsp_gsxxszupdate_frm, Tsp_gsxxszfind_frm>(this, kind);
}
