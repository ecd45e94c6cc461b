#pragma once

#include "admin/data_clearing.h"
#include "frames/progressframe.h"

// "进度" of the data clearing: clears the chosen items when it is first shown, one step of
// the bar per item, and closes when the bar stands at its end.
class Tsp_scjd_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_scjd_frm(QList<admin::ClearingItem> items, QWidget* parent = nullptr);

    // Whether the run failed (and nothing was cleared).
    bool failed() const { return m_failed; }

private:
    void run();

    QList<admin::ClearingItem> m_items;
    bool m_failed = false;
};
