#pragma once

#include "documents/lending/partner_dialogs.h"
#include "frames/document_editor.h"

namespace lending {

// The returns of borrowed goods, the lend-outs and the returns of lent goods.
enum class LendingType {
    ReturnBorrowed = int(frames::DocumentType::Jrghd),
    LendOut = int(frames::DocumentType::Jcd),
    ReturnLent = int(frames::DocumentType::Jcghd),
};

inline const frames::DocumentTypeRow& lendingRow(LendingType t) {
    return frames::documentType(frames::DocumentType(int(t)));
}

frames::DocumentEditorDescriptor lendingEditorDescriptor(LendingType type, frames::EditorMode mode);
frames::EntrySettingsDescriptor lendingEntrySettings(LendingType type);

} // namespace lending
