/*
 * Declares the receipt's entry settings window and its global pointer.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_cgzhglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_cgzhglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_cgzhglsz_frm* sp_cgzhglsz_frm;
