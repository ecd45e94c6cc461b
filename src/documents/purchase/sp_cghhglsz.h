/*
 * Declares the entry settings window of purchase exchanges and its pointer.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_cghhglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_cghhglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_cghhglsz_frm* sp_cghhglsz_frm;
