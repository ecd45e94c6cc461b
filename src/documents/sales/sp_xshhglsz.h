/*
 * Declares the exchange entry settings dialog and the global pointer to it.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_xshhglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_xshhglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_xshhglsz_frm* sp_xshhglsz_frm;
