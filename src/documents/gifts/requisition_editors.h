#pragma once

#include "frames/document_editor.h"

namespace gifts {

// "添加领用单" … "修改领用归还单": date, handler, the one warehouse and the department in place of
// a partner; lines of products and quantities alone.
frames::DocumentEditorDescriptor requisitionEditorDescriptor(frames::DocumentType type, frames::EditorMode mode);

} // namespace gifts

class Tsp_lydgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_lydgladd_frm(QWidget* parent = nullptr);
};

class Tsp_lydglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_lydglupdate_frm(QWidget* parent = nullptr);
};

class Tsp_lyghdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdgladd_frm(QWidget* parent = nullptr);
};

class Tsp_lyghdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_lydgladd_frm* sp_lydgladd_frm;
extern Tsp_lydglupdate_frm* sp_lydglupdate_frm;
extern Tsp_lyghdgladd_frm* sp_lyghdgladd_frm;
extern Tsp_lyghdglupdate_frm* sp_lyghdglupdate_frm;
