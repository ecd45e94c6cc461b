#pragma once

#include "frames/entry_settings.h"

// The settings dialogs "设置" of borrow-ins and of gifts received and given.
class Tsp_jrdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_jrdglsz_frm(QWidget* parent = nullptr);
};

class Tsp_hzdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_hzdglsz_frm(QWidget* parent = nullptr);
};

class Tsp_zsdglsz_frm : public frames::EntrySettingsFrame {
    Q_OBJECT
public:
    explicit Tsp_zsdglsz_frm(QWidget* parent = nullptr);
};

extern Tsp_jrdglsz_frm* sp_jrdglsz_frm;
extern Tsp_hzdglsz_frm* sp_hzdglsz_frm;
extern Tsp_zsdglsz_frm* sp_zsdglsz_frm;
