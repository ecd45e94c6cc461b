#include "basedata/sp_zhxx.h"

#include "shell/form_registry.h"

Tsp_zhxx_frm* sp_zhxx_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_zhxx_frm, sp_zhxx_frm)

frames::BaseDataSpec Tsp_zhxx_frm::descriptor() {
    frames::BaseDataSpec s;
    s.caption = QStringLiteral("账户信息");
    s.addCaption = QStringLiteral("添加账户信息");
    s.modifyCaption = QStringLiteral("修改账户信息");
    s.queryCaption = QStringLiteral("查询账户信息");
    s.table = QStringLiteral("sp_zhxxb");
    s.fields = {{QStringLiteral("zhmc"), QStringLiteral("账户名称"), 120},
                {QStringLiteral("zh"), QStringLiteral("账号"), 180},
                {QStringLiteral("khr"), QStringLiteral("开户人"), 60},
                {QStringLiteral("khh"), QStringLiteral("开户行"), 200},
                {QStringLiteral("bz"), QStringLiteral("备注"), 150, true}};
    s.listSql = QStringLiteral("select top 100  * from sp_zhxxb order by zhmc");
    s.allSql = QStringLiteral("select * from sp_zhxxb order by zhmc");
    s.rights = frames::BaseDataRights::of(QStringLiteral("03a7f1z"), QStringLiteral("03a7f2z"),
                                          QStringLiteral("03a7f3z"), QStringLiteral("03a7f4z"));
    s.emptyMessage = QStringLiteral("账户名称不能为空!");
    s.duplicateMessage = QStringLiteral("已经存在这个账户名称,请输入另外一个!");
    s.suggestWidth = 103;
    s.layoutFile = QStringLiteral("table\\zhxx");
    // The query dialog asks each box as a part of its column.
    for (frames::BaseDataField& f : s.fields)
        f.match = frames::Match::Contains;
    s.modifyInTransaction = false;
    s.modifyWritesUnchanged = true;
    s.queryMemoAsLine = true;
    s.queryDialogSize = QSize(322, 172);
    return s;
}

Tsp_zhxx_frm::Tsp_zhxx_frm(QWidget* parent) : BaseDataListFrame(descriptor(), Mode::List, parent) {
    setObjectName(QStringLiteral("sp_zhxx_frm"));
}

frames::BaseDataDialog* Tsp_zhxx_frm::createDialog(DialogKind kind) {
    return frames::dialogOf<Tsp_zhxxadd_frm, Tsp_zhxxupdate_frm, Tsp_zhxxfind_frm>(this, kind);
}
