/*
 * Builds the settings dialogs of requisitions and returns from one descriptor, whose names and
 * captions all come from the row of the document type.
 */
#include "documents/gifts/requisition_settings.h"

#include "documents/gifts/requisition_list.h"
#include "shell/form_registry.h"

namespace gifts {

frames::EntrySettingsDescriptor requisitionEntrySettings(const frames::DocumentTypeRow& row) {
    frames::EntrySettingsDescriptor d;
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    d.warehouseLabel = row.warehouseCaption();
    // Uses the label set just above, so that the message names the warehouse with the caption the
    // user sees; it must stay after that assignment.
    d.warehouseError = QStringLiteral("没有这个%1,请从下拉框中选择!").arg(d.warehouseLabel);
    d.warehouseIgnoresCase = true;
    d.departmentLabel = departmentCaption(row);
    // A department takes the partner's place here, so the settings that go with a partner are
    // switched off.
    d.partner = d.contact = d.taxRate = d.settlement = false;
    d.priceSources.clear(); // quantities only
    return d;
}

} // namespace gifts

Tsp_lydglsz_frm* sp_lydglsz_frm = nullptr;
Tsp_lyghdglsz_frm* sp_lyghdglsz_frm = nullptr;

Tsp_lydglsz_frm::Tsp_lydglsz_frm(QWidget* parent)
    : EntrySettingsFrame(gifts::requisitionEntrySettings(frames::documentType(frames::DocumentType::Lyd)),
                         parent) {}

Tsp_lyghdglsz_frm::Tsp_lyghdglsz_frm(QWidget* parent)
    : EntrySettingsFrame(gifts::requisitionEntrySettings(frames::documentType(frames::DocumentType::Lyghd)),
                         parent) {}

INVFREE_REGISTER_FORM(Tsp_lydglsz_frm, sp_lydglsz_frm)
INVFREE_REGISTER_FORM(Tsp_lyghdglsz_frm, sp_lyghdglsz_frm)
