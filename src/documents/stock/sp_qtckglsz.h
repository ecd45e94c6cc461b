/*
 * Settings dialog for the other issue editors, built on the shared EntrySettingsFrame.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_qtckglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_qtckglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_qtckglsz_frm* sp_qtckglsz_frm;
