#pragma once

#include "pickers/link_picker.h"

// The two link pickers, the customer's and the supplier's: one frame, one table of what tells
// them apart (link_pickers.cpp); each class only carries its name for the dispatch and tests.

// The products linked to a customer, for the editors that take them at the agreed price.
class Tsp_kh_spglselect_frm : public pickers::LinkPickerFrame {
    Q_OBJECT
public:
    explicit Tsp_kh_spglselect_frm(QWidget* parent = nullptr);
    static const pickers::LinkPickerSpec& linkDescriptor();
};

// The products linked to a supplier, for the editors that take them at the agreed price.
class Tsp_gys_spglselect_frm : public pickers::LinkPickerFrame {
    Q_OBJECT
public:
    explicit Tsp_gys_spglselect_frm(QWidget* parent = nullptr);
    static const pickers::LinkPickerSpec& linkDescriptor();
};

// Their query dialogs.
class Tsp_kh_spglselectfind_frm : public pickers::LinkPickerFindFrame {
    Q_OBJECT
public:
    explicit Tsp_kh_spglselectfind_frm(pickers::LinkPickerFrame* picker, QWidget* parent = nullptr);
};
class Tsp_gys_spglselectfind_frm : public pickers::LinkPickerFindFrame {
    Q_OBJECT
public:
    explicit Tsp_gys_spglselectfind_frm(pickers::LinkPickerFrame* picker, QWidget* parent = nullptr);
};

extern Tsp_kh_spglselect_frm* sp_kh_spglselect_frm;
extern Tsp_gys_spglselect_frm* sp_gys_spglselect_frm;
