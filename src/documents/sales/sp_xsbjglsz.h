/*
 * Declares the quotation entry settings dialog and the global pointer to it.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_xsbjglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_xsbjglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_xsbjglsz_frm* sp_xsbjglsz_frm;
