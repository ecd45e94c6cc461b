/*
 * Declares the return entry settings dialog and the global pointer to it.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_xsthglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_xsthglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_xsthglsz_frm* sp_xsthglsz_frm;
