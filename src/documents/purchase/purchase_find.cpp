/*
 * Describes the query dialogs of the purchase lists and of the two receipt pickers by switching
 * input boxes on or off and letting the shared documentListQuery build the spec.
 */
#include "documents/purchase/purchase_find.h"

#include "platform/db/condition.h"
#include "shell/sp_public_unit.h"

namespace purchase {

using frames::ListQuerySpec;

ListQuerySpec listQuerySpec(DocType type) {
    frames::DocumentBoxes b;
    if (type == DocType::Order) b.dueTitle = QStringLiteral("付款期限");
    if (type == DocType::Receipt) b.settlement = false;
    if (type == DocType::Exchange) b.partnerNumber = true;
    return frames::documentListQuery(typeRow(type), b);
}

ListQuerySpec receiptPickerQuerySpec(bool payment) {
    frames::DocumentBoxes b;
    b.partnerBoxes = !payment;
    b.partnerNumber = true;
    b.warehouse = QStringLiteral("入库仓库");
    b.dateTitle = QStringLiteral("进货日期");
    b.dueTitle = QStringLiteral("付款期限");
    if (payment) b.paidWord = QStringLiteral("付");
    // The abbreviation also forms the class name: cgzhglselect02 gives Tsp_cgzhglselect02_frm.
    const QString abbr = payment ? QStringLiteral("cgzhglselect02") : QStringLiteral("cgzhglselect");
    ListQuerySpec s = frames::documentListQuery(abbr, QStringLiteral("Tsp_%1_frm").arg(abbr),
                                                QStringLiteral("sp_cgzhb"), b);
    if (!payment) return s;
    // The unpaid amount is computed in the query: ze 500 with yje 200 gives wje 300.
    s.select = QStringLiteral("select *,(ze-yje)as wje from sp_cgzhb ");
    // Length goes before text so that CJ25122510000 sorts above CJ2512259999.
    s.order = QStringLiteral(" order by kdrq desc,len(djbh) desc,djbh desc ");
    // The payment's supplier bounds every run: the picker's hand-over gives it.
    return s;
}

} // namespace purchase
