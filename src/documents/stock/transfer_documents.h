#pragma once

#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/document_types.h"
#include "frames/entry_settings.h"

// Transfers between warehouses, loss write-offs and surplus write-ons: the windows of the
// spdb, spbs and spby rows of the type table.
namespace transfers {

// The list window of one of the three types.
frames::DocumentListSpec documentListSpec(frames::DocumentType type);

// Its new and modify editors.
frames::DocumentEditorDescriptor documentEditorDescriptor(frames::DocumentType type, frames::EditorMode mode);

// Its entry settings dialog.
frames::EntrySettingsDescriptor entrySettingsDescriptor(frames::DocumentType type);

} // namespace transfers
