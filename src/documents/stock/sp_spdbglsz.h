/*
 * Declares an entry settings dialog class and the global pointer to it.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_spdbglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_spdbglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_spdbglsz_frm* sp_spdbglsz_frm;
