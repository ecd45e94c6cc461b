#pragma once

#include "frames/document_editor.h"

// The hand-over an editor gives a picker under a caller code its descriptor states; not set
// when the descriptor states no such code.
inline frames::HandOver statedHandOver(frames::DocumentEditorFrame* editor, frames::PickerChannel channel,
                                       int code) {
    for (const frames::LineRoute& r : frames::editorPicks(editor->descriptor()).routes())
        if (r.channel == channel && r.code == code) return editor->handOver(channel, code);
    return {};
}
