#pragma once

#include "documents/stock/other_type.h"
#include "frames/document_editor.h"
#include "frames/entry_settings.h"

namespace stock {

// The editors "添加其它入库" … "修改其它出库": date, handler, the one warehouse, a partner of any
// kind and remarks; lines by code, product picker and the stock picker of the header warehouse.
// A new document's save leaves the lines' bar codes empty, the modify save keeps them.
frames::DocumentEditorDescriptor otherEditorDescriptor(OtherType type, frames::EditorMode mode);

// The settings dialog "设置" of the editors (keys "qtrkgl_…", "qtckgl_…").
frames::EntrySettingsDescriptor otherEntrySettings(OtherType type);

} // namespace stock
