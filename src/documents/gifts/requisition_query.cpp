/*
 * Builds the query dialogs of requisitions and returns. The general document query is made without
 * partner and settlement boxes, then a department box is added and, for returns, a tab order.
 */
#include "documents/gifts/requisition_query.h"

#include "documents/gifts/requisition_list.h"
#include "shell/form_registry.h"

namespace gifts {

frames::ListQuerySpec requisitionListQuery(const frames::DocumentTypeRow& row) {
    frames::DocumentBoxes b;
    b.partnerBoxes = false;
    b.settlement = false;
    frames::ListQuerySpec s = frames::documentListQuery(row, b);
    qsizetype at = 0;
    // Finds the place for the department box, just before the warehouse: with the warehouse at
    // index 2, the department takes 2 and the warehouse moves to 3. Without a warehouse input the
    // index ends at the size of the list and the box is appended.
    while (at < s.inputs.size() && s.inputs[at].kind != frames::InputKind::Warehouse)
        ++at;
    // The name Edit25 appears again in the tab order below, so both have to change together.
    s.inputs.insert(at,
                    frames::treeInput(frames::Picker::Department, departmentCaption(row), QStringLiteral("Edit25"),
                                      QStringLiteral("bmbh"), QStringLiteral("SpeedButton7")));
    // A return asks for department and warehouse before the states.
    if (row.stock == frames::StockEffect::In)
        for (const char* w : {"Edit1", "Edit2", "Edit5", "Edit6", "Edit25", "ComboBox120", "ComboBox1",
                              "ComboBox2", "DateTimePicker1", "DateTimePicker2"})
            s.tabOrder << QString::fromLatin1(w);
    return s;
}

} // namespace gifts

Tsp_lydglfind_frm* sp_lydglfind_frm = nullptr;
Tsp_lyghdglfind_frm* sp_lyghdglfind_frm = nullptr;

Tsp_lydglfind_frm::Tsp_lydglfind_frm(QWidget* parent)
    : ListQueryFrame(gifts::requisitionListQuery(frames::documentType(frames::DocumentType::Lyd)), parent) {}

Tsp_lyghdglfind_frm::Tsp_lyghdglfind_frm(QWidget* parent)
    : ListQueryFrame(gifts::requisitionListQuery(frames::documentType(frames::DocumentType::Lyghd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_lydglfind_frm, sp_lydglfind_frm)
INVFREE_REGISTER_FORM(Tsp_lyghdglfind_frm, sp_lyghdglfind_frm)
