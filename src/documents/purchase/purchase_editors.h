#pragma once

#include "documents/purchase/purchase_reports.h"
#include "frames/document_editor.h"
#include "frames/entry_settings.h"

namespace purchase {

// The new and modify editors of a purchase document type.
frames::DocumentEditorDescriptor documentEditorDescriptor(DocType type, frames::EditorMode mode);

// The entry settings dialog of a purchase document type.
frames::EntrySettingsDescriptor entrySettingsDescriptor(DocType type);

} // namespace purchase
