#pragma once

#include "frames/query_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pickers {

// What the alarm list's query dialog asks; each filled value narrows both cases of the list.
struct AlarmFilter {
    QString spbh, spmc, sptxm, spgg, categoryCode, spdwmc, spty, spbz;
};

// The list the dialog narrows: it runs each query the dialog makes.
class AlarmQueryTarget {
public:
    virtual bool requeryAlarms(const AlarmFilter& filter, bool first100 = false) = 0;

protected:
    ~AlarmQueryTarget() = default;
};

} // namespace pickers

// The alarm list's query dialog: every filled box narrows the list; it stays open.
class Tsp_kcbjselect_find_frm : public frames::QueryDialogFrame {
    Q_OBJECT
public:
    explicit Tsp_kcbjselect_find_frm(pickers::AlarmQueryTarget* picker, QWidget* parent = nullptr);
    ~Tsp_kcbjselect_find_frm() override;

    QLineEdit* Edit21 = nullptr;         // 商品编号
    QLineEdit* Edit22 = nullptr;         // 商品名称%
    QLineEdit* Edit23 = nullptr;         // 条形码%
    QLineEdit* Edit24 = nullptr;         // 商品规格%
    QLineEdit* Edit25 = nullptr;         // 分类名称 (chosen)
    QComboBox* ComboBox1 = nullptr;      // 单位
    QComboBox* ComboBox2 = nullptr;      // 停用
    QLineEdit* Edit1 = nullptr;          // 备注%
    QPushButton* SpeedButton6 = nullptr; // ▼ product
    QPushButton* SpeedButton8 = nullptr; // ▼ category

protected:
    void runQuery() override;

private:
    pickers::AlarmQueryTarget* m_picker;
};
