/*
 * Settings dialog for the other receipt editors, built on the shared EntrySettingsFrame.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_qtrkglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_qtrkglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_qtrkglsz_frm* sp_qtrkglsz_frm;
