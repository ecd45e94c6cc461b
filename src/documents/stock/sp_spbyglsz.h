/*
 * Settings dialog for Spby document entry, built on the shared EntrySettingsFrame.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_spbyglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_spbyglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_spbyglsz_frm* sp_spbyglsz_frm;
