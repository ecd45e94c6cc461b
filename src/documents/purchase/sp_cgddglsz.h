/*
 * Declares the entry settings window of purchase orders and its pointer.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_cgddglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_cgddglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_cgddglsz_frm* sp_cgddglsz_frm;
