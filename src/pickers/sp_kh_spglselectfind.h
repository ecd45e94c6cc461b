#pragma once

#include "pickers/link_picker.h"

// The query dialog of the customer link picker.
class Tsp_kh_spglselectfind_frm : public pickers::LinkPickerFindFrame {
    Q_OBJECT
public:
    explicit Tsp_kh_spglselectfind_frm(pickers::LinkPickerFrame* picker, QWidget* parent = nullptr);
};
