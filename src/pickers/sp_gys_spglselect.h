#pragma once

#include "pickers/link_picker.h"

// The products linked to a supplier, for the editors that take them at the agreed price.
class Tsp_gys_spglselect_frm : public pickers::LinkPickerFrame {
    Q_OBJECT
public:
    explicit Tsp_gys_spglselect_frm(QWidget* parent = nullptr);
    ~Tsp_gys_spglselect_frm() override;

    static const pickers::LinkPickerSpec& linkDescriptor();
};

extern Tsp_gys_spglselect_frm* sp_gys_spglselect_frm;
