/*
 * Describes the operation log as data for the shared report window: SQL, columns, rights and the
 * name of the query dialog. The constructor hands this spec to the base class, and the form adds
 * no behaviour of its own.
 */
#include "basedata/sp_czrz.h"

#include "shell/form_registry.h"

Tsp_czrz_frm* sp_czrz_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_czrz_frm, sp_czrz_frm)

frames::ReportSpec Tsp_czrz_frm::descriptor() {
    using frames::Footer;
    frames::ReportSpec s;
    s.className = QStringLiteral("Tsp_czrz_frm");
    s.caption = QStringLiteral("操作日志");
    s.selectPrefix = QStringLiteral("select top 100 * from sp_czrzb");
    s.initialCondition = QString();
    // The order also decides which rows "top 100" keeps: the hundred highest ids.
    s.tail = QStringLiteral(" order by id desc");
    s.allSql = QStringLiteral("select * from sp_czrzb order by id desc");
    s.columns = {{QStringLiteral("id"), QStringLiteral("自动编号"), 70, frames::Mask::Plain, Footer::Count,
                  QStringLiteral("记录数")},
                 // Wide enough for the seconds in this font.
                 {QStringLiteral("czrq"), QStringLiteral("操作日期"), 140},
                 {QStringLiteral("czybh"), QStringLiteral("操作员编号"), 80},
                 {QStringLiteral("czyxm"), QStringLiteral("操作员姓名"), 80},
                 {QStringLiteral("nrms"), QStringLiteral("内容描述"), 180},
                 {QStringLiteral("jsjmc"), QStringLiteral("计算机名称"), 80},
                 {QStringLiteral("ipdz"), QStringLiteral("IP地址"), 110}};
    s.frozenCols = 2;
    s.layoutFile = QStringLiteral("table/czrz");
    // Querying and showing all rows hang on the same right, so a user has both or neither.
    s.rights.query = QStringLiteral("09a8f1z");
    s.rights.all = QStringLiteral("09a8f1z");
    // The dialog is named by text, so this must stay equal to the class name in sp_czrzfind.cpp.
    s.queryDialog = QStringLiteral("Tsp_czrzfind_frm");
    s.printAndExport = false;
    return s;
}

Tsp_czrz_frm::Tsp_czrz_frm(QWidget* parent) : ReportWindowFrame(descriptor(), parent) {}
