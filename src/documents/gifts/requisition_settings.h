#pragma once

#include "frames/document_types.h"
#include "frames/entry_settings.h"

namespace gifts {

// The settings dialog "设置" of requisitions or their returns: handler, warehouse and department.
frames::EntrySettingsDescriptor requisitionEntrySettings(const frames::DocumentTypeRow& row);

} // namespace gifts

class Tsp_lydglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_lydglsz_frm(QWidget* parent = nullptr);
};

class Tsp_lyghdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_lyghdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_lydglsz_frm* sp_lydglsz_frm;
extern Tsp_lyghdglsz_frm* sp_lyghdglsz_frm;
