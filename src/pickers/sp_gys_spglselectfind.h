#pragma once

#include "pickers/link_picker.h"

// The query dialog of the supplier link picker.
class Tsp_gys_spglselectfind_frm : public pickers::LinkPickerFindFrame {
    Q_OBJECT
public:
    explicit Tsp_gys_spglselectfind_frm(pickers::LinkPickerFrame* picker, QWidget* parent = nullptr);
};
