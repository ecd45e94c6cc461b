#pragma once

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"
#include "frames/line_target.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QAction;
class QHBoxLayout;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace db {
class Query;
}
namespace grid {
class DBGrid;
}
namespace report {
class Report;
}

namespace basedata {

frames::BaseDataSpec productSpec(bool picker = false);

// The products over the base-data list: status choice and category tree beside the grid, a
// quick query by number and name, the stock of the current product in every warehouse. The
// products list and the product picker are this window in list and picker mode.
class ProductsBrowser : public frames::BaseDataListFrame {
    Q_OBJECT
public:
    explicit ProductsBrowser(Mode mode, QWidget* parent = nullptr);
    ~ProductsBrowser() override;

    QButtonGroup* radioButtons = nullptr; // the frame's status choice: 0 正常, 1 停用, 2 全部
    QTabWidget* PageControl1 = nullptr;
    grid::DBGrid* DBGridEh4 = nullptr;
    db::Query* ADOQuery4 = nullptr;
    db::Query* ADOQuery_temp = nullptr;
    QLineEdit* Edit1 = nullptr; // the quick query's number box
    QLineEdit* Edit2 = nullptr; // and its name box

    // The code of the selected tree node ("0000" for the root).
    QString selectedCategory() const;
    void selectCategory(const QString& code);

public slots:
    void DataSource1DataChange();

protected:
    void removeCurrent() override;
    void openDialog(DialogKind kind) override;
    frames::BaseDataDialog* createDialog(DialogKind) override { return nullptr; }
    // The member's add, modify and query dialogs.
    virtual QDialog* productDialog(DialogKind kind) = 0;

    QHBoxLayout* toolBar() const;
};

// The add and modify dialog of a product on the base-data dialog; the four product forms differ
// only in caption and the dataset they write.
class ProductDialog : public frames::BaseDataDialog {
    Q_OBJECT
public:
    ProductDialog(ProductsBrowser* list, Kind kind, QWidget* parent = nullptr);
    ~ProductDialog() override;

    // The frame's boxes under their form names (Edit1, CheckBox1 and Memo1 are the frame's).
    QLineEdit *Edit2 = nullptr, *Edit4 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit12 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    // The chosen category code behind Edit12.
    QString& categoryCode;
};

// The multi-field product query over a products list or picker, on the base-data dialog.
class ProductQueryDialog : public frames::BaseDataDialog {
    Q_OBJECT
public:
    ProductQueryDialog(ProductsBrowser* list, bool numberFirst, QWidget* parent = nullptr);
    ~ProductQueryDialog() override;

    // The frame's boxes under their form names (Edit1 is the frame's).
    QLineEdit *Edit2 = nullptr, *Edit4 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;

public slots:
    void FormShow() override;

private:
    bool m_numberFirst = false;
};

} // namespace basedata

class Tsp_sp_frm : public basedata::ProductsBrowser {
    Q_OBJECT
public:
    explicit Tsp_sp_frm(QWidget* parent = nullptr);
    ~Tsp_sp_frm() override;

    QToolButton* SpeedButtonImport = nullptr; // 导入: the workbook import dialog

public slots:
    // Opens 导入商品信息 modally and frees it afterwards.
    void SpeedButtonImportClick();
    // Loads the layout and sets the company and operator memos: what 商品打印 shows.
    bool prepareReport();

protected:
    QDialog* productDialog(DialogKind kind) override;
};

// The picker mode of the products: its dialogs write the picker's own dataset.
class ProductPickerList : public basedata::ProductsBrowser {
    Q_OBJECT
public:
    explicit ProductPickerList(QWidget* parent = nullptr);

    QCheckBox* CheckBox1 = nullptr; // 连续选择, shown only to the editors' 商品信息

protected:
    QDialog* productDialog(DialogKind kind) override;
};

// The product picker: a modal dialog around the picker list. 选中 hands the current product to
// the caller of the last hand-over: code 5 takes it into PickedProduct and closes, an editor's
// code puts it into that editor's lines, code 0 (or no hand-over) only browses.
class Tsp_spselect_frm : public frames::BaseDataPicker,
                         public frames::BarcodeLister,
                         public frames::HandOverTaker {
    Q_OBJECT
public:
    explicit Tsp_spselect_frm(QWidget* parent = nullptr);
    ~Tsp_spselect_frm() override;

    ProductPickerList* const browser;

    // The products whose bar code contains the fragment, by number; the fragment is bound,
    // a typed % or _ matching anything as in the other product queries.
    void listBarcodeMatches(const QString& fragment) override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    ChoiceAction choose(const QVariantMap& row);
};

class Tsp_spadd_frm : public basedata::ProductDialog {
    Q_OBJECT
public:
    explicit Tsp_spadd_frm(basedata::ProductsBrowser* list) : ProductDialog(list, Kind::Add) {}
};
class Tsp_spupdate_frm : public basedata::ProductDialog {
    Q_OBJECT
public:
    explicit Tsp_spupdate_frm(basedata::ProductsBrowser* list) : ProductDialog(list, Kind::Modify) {}
};
class Tsp_spselectadd_frm : public basedata::ProductDialog {
    Q_OBJECT
public:
    explicit Tsp_spselectadd_frm(basedata::ProductsBrowser* list) : ProductDialog(list, Kind::Add) {}
};
class Tsp_spselectupdate_frm : public basedata::ProductDialog {
    Q_OBJECT
public:
    explicit Tsp_spselectupdate_frm(basedata::ProductsBrowser* list) : ProductDialog(list, Kind::Modify) {}
};
class Tsp_spfind_frm : public basedata::ProductQueryDialog {
    Q_OBJECT
public:
    explicit Tsp_spfind_frm(basedata::ProductsBrowser* list) : ProductQueryDialog(list, false) {}
};
class Tsp_spselectfind_frm : public basedata::ProductQueryDialog {
    Q_OBJECT
public:
    explicit Tsp_spselectfind_frm(basedata::ProductsBrowser* list) : ProductQueryDialog(list, true) {}
};

extern Tsp_sp_frm* sp_sp_frm;
extern Tsp_spselect_frm* sp_spselect_frm;
