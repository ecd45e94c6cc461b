/*
 * Entry settings window of the supplier payment editors.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_fkdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_fkdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_fkdglsz_frm* sp_fkdglsz_frm;
