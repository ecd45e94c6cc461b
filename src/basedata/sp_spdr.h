#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace db {
class DataSet;
class Query;
}

namespace frames {
class BaseDataListFrame;
}
namespace office {
class Sheet;
}

// Where each product field stands in the sheet, found by the header's titles (or by the
// template's order when the header names none of them).
struct ProductImportColumns {
    enum Field {
        Number,
        Name,
        Spec,
        Category,
        Unit,
        LowerLimit,
        UpperLimit,
        CostPrice,
        PurchasePrice,
        QuotedPrice,
        LowestQuotedPrice,
        WholesalePrice,
        RetailPrice,
        Barcode,
        Remark,
        FieldCount
    };
    int headerRow = 0;
    QVector<int> column = QVector<int>(FieldCount, -1);
    // The titles of the fields the sheet lacks, among those it needs.
    QStringList missing;

    static ProductImportColumns find(const QVector<QStringList>& firstRows, bool autoNumber);
    static QString title(Field f);
};

// The list's display updates held from the start of an import to its every way out.
class ListDisplayPause {
public:
    explicit ListDisplayPause(db::DataSet* list);
    ~ListDisplayPause();
    ListDisplayPause(const ListDisplayPause&) = delete;
    ListDisplayPause& operator=(const ListDisplayPause&) = delete;
    void resume();

private:
    db::DataSet* m_list;
};

// 导入商品信息: products from the first sheet of a workbook into the products list, all rows
// of a file in one transaction or none.
class Tsp_spdr_frm : public QDialog {
    Q_OBJECT
public:
    // The list the rows go into (the products list); its add right guards the import.
    explicit Tsp_spdr_frm(frames::BaseDataListFrame* list, QWidget* parent = nullptr);
    ~Tsp_spdr_frm() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit20 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 自动生成编号
    QCheckBox* CheckBox2 = nullptr; // 名称重复提示
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    db::Query* ADOQuery1 = nullptr; // lookups
    db::Query* ADOQuery3 = nullptr; // name lookups
    // The file dialog's title and filter.
    QString openDialogTitle, openDialogFilter;

    static QString filter();
    // The template in the program folder, written from the built-in one when missing.
    static QString templatePath(const QString& suffix = QStringLiteral("xls"));

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool checkPath();
    void importRows(const office::Sheet& rows, ListDisplayPause& pause);

    frames::BaseDataListFrame* m_list;
};

extern Tsp_spdr_frm* sp_spdr_frm;
