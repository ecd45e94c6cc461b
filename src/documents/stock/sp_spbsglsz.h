/*
 * Settings dialog for Spbs document entry, built on the shared EntrySettingsFrame.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_spbsglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_spbsglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_spbsglsz_frm* sp_spbsglsz_frm;
