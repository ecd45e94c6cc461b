#pragma once

#include "documents/payments/payment_type.h"
#include "frames/document_editor.h"
#include "frames/entry_settings.h"

namespace payments {

// The new and modify editors of a side: the header with payment method, account, source
// number and, without lines, the typed total; lines are the documents this payment settles.
frames::DocumentEditorDescriptor editorDescriptor(Side side, frames::EditorMode mode);

// The settings dialog of a side: handler, payment method, account, partner, contact.
frames::EntrySettingsDescriptor settingsDescriptor(Side side);

} // namespace payments
