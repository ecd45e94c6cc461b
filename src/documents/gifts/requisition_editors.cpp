/*
 * Builds the editors that add or modify requisitions and their returns. The constructors pass type
 * and mode to requisitionEditorDescriptor, which starts from the general document descriptor and
 * overrides header, picker codes and print settings. The print settings come from
 * requisitionListSpec, so list and editors share one definition of the printout.
 */
#include "documents/gifts/requisition_editors.h"

#include "documents/gifts/requisition_list.h"

#include "shell/form_registry.h"

Tsp_lydgladd_frm* sp_lydgladd_frm = nullptr;
Tsp_lydglupdate_frm* sp_lydglupdate_frm = nullptr;
Tsp_lyghdgladd_frm* sp_lyghdgladd_frm = nullptr;
Tsp_lyghdglupdate_frm* sp_lyghdglupdate_frm = nullptr;

namespace gifts {
namespace {

using frames::DocumentType;
using frames::EditorMode;

} // namespace

frames::DocumentEditorDescriptor requisitionEditorDescriptor(DocumentType type, EditorMode mode) {
    const bool isNew = mode == EditorMode::New;
    // Any type but Lyghd is given the codes of a requisition.
    const bool back = type == DocumentType::Lyghd;
    const frames::DocumentTypeRow& row = frames::documentType(type);
    // The general descriptor has to come first: the assignments below replace parts of it, and
    // what they leave alone keeps the general value.
    frames::DocumentEditorDescriptor d = frames::documentEditorDescriptor(row, mode);
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Department, frames::HeaderPart::Warehouse,
                frames::HeaderPart::Remarks};
    d.department.label = departmentCaption(row);
    // Requisitions: product 43/44, stock 37; returns 47/48, 39; the modify editors' follow.
    d.pickerCaller = (back ? 47 : 43) + (isNew ? 0 : 2);
    // Derived from pickerCaller, so it must be set after it. Modifying a return gives picker 47 +
    // 2 = 49, barcode 50 and stock 39 + 1 = 40; modifying a requisition gives 45, 46 and 38.
    d.barcodeCaller = d.pickerCaller + 1;
    d.otherSources = {frames::stockPickerSource((back ? 39 : 37) + (isNew ? 0 : 1))};
    // Printed as the list prints it.
    const frames::DocumentListSpec list = requisitionListSpec(row);
    // A memo added to or dropped from the list spec therefore changes the printout of the editors
    // too.
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    return d;
}

} // namespace gifts

Tsp_lydgladd_frm::Tsp_lydgladd_frm(QWidget* parent)
    : DocumentEditorFrame(gifts::requisitionEditorDescriptor(frames::DocumentType::Lyd, frames::EditorMode::New),
                          parent) {}

Tsp_lydglupdate_frm::Tsp_lydglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          gifts::requisitionEditorDescriptor(frames::DocumentType::Lyd, frames::EditorMode::Modify), parent) {}

Tsp_lyghdgladd_frm::Tsp_lyghdgladd_frm(QWidget* parent)
    : DocumentEditorFrame(gifts::requisitionEditorDescriptor(frames::DocumentType::Lyghd, frames::EditorMode::New),
                          parent) {}

Tsp_lyghdglupdate_frm::Tsp_lyghdglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(
          gifts::requisitionEditorDescriptor(frames::DocumentType::Lyghd, frames::EditorMode::Modify), parent) {}

INVFREE_REGISTER_FORM(Tsp_lydgladd_frm, sp_lydgladd_frm)
INVFREE_REGISTER_FORM(Tsp_lydglupdate_frm, sp_lydglupdate_frm)
INVFREE_REGISTER_FORM(Tsp_lyghdgladd_frm, sp_lyghdgladd_frm)
INVFREE_REGISTER_FORM(Tsp_lyghdglupdate_frm, sp_lyghdglupdate_frm)
