/*
 * Declares the order entry settings dialog and the global pointer to it.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_xsddglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_xsddglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_xsddglsz_frm* sp_xsddglsz_frm;
