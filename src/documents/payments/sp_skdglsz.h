/*
 * Declares the received-side entry settings window and its global form pointer.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_skdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_skdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_skdglsz_frm* sp_skdglsz_frm;
