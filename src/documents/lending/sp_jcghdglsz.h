/*
 * Declares the entry-settings dialog for returns of lent goods and its pointer.
 */
#pragma once

#include "frames/entry_settings.h"

class Tsp_jcghdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_jcghdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_jcghdglsz_frm* sp_jcghdglsz_frm;
