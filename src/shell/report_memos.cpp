/*
 * Turns a window's short memo entries into placed layout memos and supplies the company and
 * operator memos for reports without a layout of their own.
 */
#include "shell/report_memos.h"

#include "shell/sp_main.h"

#include "platform/report/report.h"

namespace shell {

void setCompanyMemo(report::Report& report) {
    if (sp_main_frm) sp_main_frm->SetReportCompanyMemo(report);
}

QList<report::LayoutMemo> listLayoutMemos(const QStringList& names) {
    using Place = report::LayoutMemo::Place;
    QList<report::LayoutMemo> out;
    for (const QString& entry : names) {
        // Only the first colon splits, so a caption may contain more. In "Memo22:单据编号" it is at 6:
        // the name is the 6 characters before it, the caption starts at 7.
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        const QString name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        const QString caption = colon < 0 ? QString() : entry.mid(colon + 1).trimmed();
        if (name.isEmpty()) continue;
        // Ignores case, so "memo100" still takes the company place.
        auto is = [&](const QString& shared) { return name.compare(shared, Qt::CaseInsensitive) == 0; };
        if (is(kCompanyMemo))
            out.append({name, caption, Place::Company});
        else if (is(kTitleMemo))
            out.append({name, caption, Place::Title});
        else if (is(kAmountInWordsMemo))
            out.append({name, caption.isEmpty() ? QStringLiteral("金额大写") : caption, Place::Below});
        else if (is(kOperatorMemo))
            out.append({name, caption.isEmpty() ? QStringLiteral("操作员") : caption, Place::BelowRight});
        else
            out.append({name, caption, Place::Header});
    }
    return out;
}

// Both entries come without a caption, so the operator memo gets "操作员" and the company memo an
// empty one.
void installReportMemos() { report::Report::setFallbackMemos(listLayoutMemos({kCompanyMemo, kOperatorMemo})); }

} // namespace shell
