/*
 * Declares the settings dialog for stock count entry, configured through its constructor.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_sppdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_sppdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_sppdglsz_frm* sp_sppdglsz_frm;
