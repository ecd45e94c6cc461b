#pragma once

#include "frames/document_editor.h"

namespace gifts {

// The gift editors "添加获赠单" … "修改赠送单": the partner editors' header and lines; gifts
// given are priced by the retail price.
frames::DocumentEditorDescriptor giftEditorDescriptor(frames::DocumentType type, frames::EditorMode mode);

} // namespace gifts

class Tsp_hzdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdgladd_frm(QWidget* parent = nullptr);
};

class Tsp_hzdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdglupdate_frm(QWidget* parent = nullptr);
};

class Tsp_zsdgladd_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdgladd_frm(QWidget* parent = nullptr);
};

class Tsp_zsdglupdate_frm : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdglupdate_frm(QWidget* parent = nullptr);
};

extern Tsp_hzdgladd_frm* sp_hzdgladd_frm;
extern Tsp_hzdglupdate_frm* sp_hzdglupdate_frm;
extern Tsp_zsdgladd_frm* sp_zsdgladd_frm;
extern Tsp_zsdglupdate_frm* sp_zsdglupdate_frm;
