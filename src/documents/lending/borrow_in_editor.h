#pragma once

#include "frames/document_editor.h"

namespace lending {

// "添加借入单" and "修改借入单": the partner editors' header and lines; the stock picker's lines
// bring no bar code.
frames::DocumentEditorDescriptor borrowInEditorDescriptor(frames::EditorMode mode);

} // namespace lending

class Tsp_jrdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdgladd_frm(QWidget* parent = nullptr);
};

class Tsp_jrdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_jrdgladd_frm* sp_jrdgladd_frm;
extern Tsp_jrdglupdate_frm* sp_jrdglupdate_frm;
