/*
 * Declares the delivery entry settings dialog and the global pointer to it.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_xschglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_xschglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_xschglsz_frm* sp_xschglsz_frm;
