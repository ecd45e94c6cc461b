/*
 * Fits the three lending types to the shared partner editor and settings dialog. The type and the
 * editor mode pick the caller codes, and one price rule, retail or purchase by type, feeds both
 * dialogs.
 */
#include "documents/lending/lending_documents.h"

#include "documents/lending/partner_editors.h"

namespace lending {
namespace {

// Goods borrowed go back at the purchase price, goods lent out and taken back at the retail price.
bool retail(LendingType type) { return type != LendingType::ReturnBorrowed; }

PartnerEditorCodes codes(LendingType type, bool isNew) {
    PartnerEditorCodes c;
    switch (type) {
    case LendingType::ReturnBorrowed:
        c = isNew ? PartnerEditorCodes{55, 56, 31, 33} : PartnerEditorCodes{57, 58, 32, 34};
        break;
    case LendingType::LendOut:
        c = isNew ? PartnerEditorCodes{59, 60, 33, 35} : PartnerEditorCodes{61, 62, 34, 36};
        break;
    case LendingType::ReturnLent:
        c = isNew ? PartnerEditorCodes{63, 64, 27, 37} : PartnerEditorCodes{65, 66, 28, 38};
        break;
    }
    // Set after the switch because each case assigns the whole struct and would overwrite an
    // earlier value.
    c.retail = retail(type);
    return c;
}

} // namespace

// The cast back is exact, as LendingType takes its values from DocumentType; any mode but New gets
// the edit codes.
frames::DocumentEditorDescriptor lendingEditorDescriptor(LendingType type, frames::EditorMode mode) {
    return partnerEditorDescriptor(frames::DocumentType(int(type)), mode,
                                   codes(type, mode == frames::EditorMode::New));
}

frames::EntrySettingsDescriptor lendingEntrySettings(LendingType type) {
    return partnerEntrySettings(lendingRow(type),
                                retail(type) ? frames::PriceKind::Retail : frames::PriceKind::Purchase);
}

} // namespace lending
