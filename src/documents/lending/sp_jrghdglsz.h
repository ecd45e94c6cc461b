/*
 * Declares the entry-settings dialog for returns of borrowed goods and its pointer.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_jrghdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_jrghdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_jrghdglsz_frm* sp_jrghdglsz_frm;
