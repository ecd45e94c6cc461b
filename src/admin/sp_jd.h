#pragma once

#include "frames/progressframe.h"

// "进度": the plain progress window that its caller steps itself.
class Tsp_jd_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_jd_frm(QWidget* parent = nullptr);
};
