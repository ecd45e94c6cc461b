/*
 * Describes the query dialog of the operation log and what happens when it runs. The descriptor
 * lists the input boxes with the columns they test; the run callback gets the finished condition
 * and reloads the query of the log window with it. The result therefore appears in the log window,
 * which must be open by then.
 */
#include "basedata/sp_czrzfind.h"

#include "frames/report_window.h"

#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <stdexcept>

Tsp_czrzfind_frm* sp_czrzfind_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_czrzfind_frm, sp_czrzfind_frm)

frames::ReportQuerySpec Tsp_czrzfind_frm::descriptor() {
    using frames::InputKind;
    using frames::Match;
    using frames::QueryInput;
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_czrzfind_frm");
    // Ties the dialog to its report by class name; the text must match the className set in
    // sp_czrz.cpp.
    s.reportClass = QStringLiteral("Tsp_czrz_frm");
    QueryInput code{InputKind::Text, QStringLiteral("操作员编号"), QStringLiteral("Edit1"),
                    QStringLiteral("czybh")};
    code.picker = frames::Picker::Staff;
    code.button = QStringLiteral("SpeedButton3");
    // A % at the end of a label goes with Match::Contains: such a box finds its text anywhere in
    // the column.
    QueryInput content{InputKind::Text, QStringLiteral("内容描述%"), QStringLiteral("Edit3"),
                       QStringLiteral("nrms"), Match::Contains};
    content.upperCase = true;
    QueryInput period{InputKind::DateRange, QStringLiteral("操作日期"), QStringLiteral("DateTimePicker1"),
                      QStringLiteral("czrq")};
    period.widget2 = QStringLiteral("DateTimePicker2");
    period.ticked = false;
    // A configured long date format wins. In the fallback the quoted characters are literal text,
    // and the single M and d add no leading zero, so the fifth of March ends in 3月5日.
    period.dateFormat = sp_dateformats.longDate.isEmpty() ? QStringLiteral("yyyy'年'M'月'd'日'")
                                                          : sp_dateformats.longDate;
    s.dates = frames::DateStart::Year;
    s.inputs = {code,
                {InputKind::Text, QStringLiteral("操作员姓名"), QStringLiteral("Edit2"), QStringLiteral("czyxm")},
                content,
                {InputKind::Text, QStringLiteral("计算机名称%"), QStringLiteral("Edit4"), QStringLiteral("jsjmc"),
                 Match::Contains},
                {InputKind::Text, QStringLiteral("IP地址%"), QStringLiteral("Edit5"), QStringLiteral("ipdz"),
                 Match::Contains},
                period};
    // The whole log, not the newest 100 that the window opens with.
    s.run = [](frames::ReportQueryFrame& dialog, const db::Condition& condition) {
        frames::ReportWindowFrame* log = dialog.report();
        // Checked before anything else, so that no query is touched when there is no log window to
        // fill.
        if (!log) throw std::runtime_error("operation log is not open");
        log->ADOQuery1->close();
        log->ADOQuery1->sql().clear();
        // The condition goes between the table and the order, and its values are bound only once
        // the whole text is in place.
        log->ADOQuery1->sql().add(QStringLiteral("select * from sp_czrzb") + condition.where() +
                                  QStringLiteral(" order by id desc"));
        condition.bind(*log->ADOQuery1);
        log->ADOQuery1->open();
    };
    return s;
}

Tsp_czrzfind_frm::Tsp_czrzfind_frm(QWidget* parent) : ReportQueryFrame(descriptor(), parent) {}
