#pragma once

#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "frames/query_dialog.h"
#include "pickers/product_pick.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace db {
class Condition;
}

namespace pickers {

// What tells the customer and the supplier link picker apart.
class LinkPickerFrame;

struct LinkPickerSpec {
    QString className;     // "Tsp_kh_spglselect_frm"
    QString caption;       // "客户--商品关联"
    QString table;         // "sp_sp_khb"
    QString partnerColumn; // "khbh"
    QString partColumn;    // "khlh": the partner's own part number
    QString partLabel;     // "客户料号"
    QString iniSection;    // where 连续选择 is kept; "" while the picker lives only
    frames::PickerChannel channel = frames::PickerChannel::CustomerLink; // of the editors' caller codes
    std::function<QDialog*(LinkPickerFrame*)> findDialog;                // the member's query dialog
};

// The products linked to one partner, with the agreed price and the partner's part number;
// 选中 puts the current one into the calling editor's lines at the agreed price.
class LinkPickerFrame : public ProductPickDialog, public frames::PresetFollower {
    Q_OBJECT
public:
    LinkPickerFrame(LinkPickerSpec descriptor, QWidget* parent = nullptr);
    ~LinkPickerFrame() override;

    const LinkPickerSpec& descriptor() const { return m_spec; }

    // The shared parts under this window's own names.
    QWidget* const ToolBar1 = toolBar;
    QTreeWidget* const TreeView1 = categoryTree;
    grid::DBGrid* const DBGridEh1 = listGrid;
    db::Query* const ADOQuery1 = listQuery;     // the list
    db::Query* const ADOQuery2 = categoryQuery; // the categories of the tree

    QToolButton* SpeedButton1 = nullptr;  // 全部&A
    QToolButton* SpeedButton55 = nullptr; // 选中&S
    QToolButton* SpeedButton4 = nullptr;  // 商品信息&B
    QToolButton* SpeedButton2 = nullptr;  // 查询&F
    QToolButton* SpeedButton6 = nullptr;  // 退出&Q
    QToolButton* SpeedButton20 = nullptr; // 查询&Y
    QLineEdit* Edit1 = nullptr;           // 商品编号
    QLineEdit* Edit2 = nullptr;           // 商品名称%
    QLineEdit* Edit3 = nullptr;           // 条形码%
    QLineEdit* Edit4 = nullptr;           // the part number %
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* statusButtons = nullptr; // 0 正常, 1 停用, 2 全部
    QTabWidget* PageControl1 = nullptr;
    grid::DBGrid* DBGridEh4 = nullptr;
    db::Query* ADOQuery4 = nullptr; // stock of the current product per warehouse

    // The partner restriction that every list statement carries; callers add their pieces.
    db::Condition partnerCondition() const;
    // Replaces the list by the links that meet the condition.
    bool requeryLinks(const db::Condition& condition, bool first100 = false);

    void presetChanged() override { FormCreateList(); }
    // The links of the hand-over's partner at the agreed price; another partner than the
    // listed one reloads the first 100.
    void takeHandOver(const frames::HandOver& handOver) override;
    // The partner the list keeps to.
    QString partner() const;

public slots:
    void FormCreate();
    void FormActivate();
    void SpeedButton1Click();
    void SpeedButton55Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
    void SpeedButton6Click();
    void SpeedButton20Click();
    void RadioGroup1Click();
    void DataSource1DataChange();

protected:
    void FormShowOwn() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreateList(); // the first 100 links of the partner
    QString statement(bool first100) const;

    LinkPickerSpec m_spec;
    QString m_partner;
};

// The picker's query dialog: every filled box narrows the partner's links; it stays open.
class LinkPickerFindFrame : public frames::QueryDialogFrame {
    Q_OBJECT
public:
    explicit LinkPickerFindFrame(LinkPickerFrame* picker, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;          // 商品编号
    QLineEdit* Edit2 = nullptr;          // 商品名称%
    QLineEdit* Edit3 = nullptr;          // 条形码%
    QLineEdit* Edit4 = nullptr;          // 商品规格%
    QLineEdit* Edit12 = nullptr;         // 分类名称 (chosen)
    QLineEdit* Edit13 = nullptr;         // 备注%
    QLineEdit* Edit16 = nullptr;         // the part number %
    QPushButton* SpeedButton4 = nullptr; // ▼ category

protected:
    void runQuery() override;

private:
    LinkPickerFrame* m_picker;
};

// The editor's half of the opening with its hand-over (the partner is its header's).
void openLinkPicker(const LinkPickerSpec& descriptor, const frames::HandOver& handOver);

// The item of an editor's "其它信息" menu that opens the link picker under the editor's caller
// code; the partner is asked for first. descriptor must outlive the item (the pickers' own do).
frames::OtherSource linkPickerSource(const LinkPickerSpec& descriptor, const char* objectName, int callerCode);

} // namespace pickers
