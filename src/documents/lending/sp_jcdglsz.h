/*
 * Declares the entry-settings dialog for lend-out documents and its pointer.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_jcdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_jcdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_jcdglsz_frm* sp_jcdglsz_frm;
