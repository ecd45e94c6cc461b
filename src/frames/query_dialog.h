#pragma once

#include "frames/match.h"
#include "shell/picker_windows.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace db {
class Condition;
class Query;
}

namespace frames {

// A date box with its tick box; unticked, the date makes no condition.
class DateTimePicker : public QWidget {
    Q_OBJECT
public:
    explicit DateTimePicker(QWidget* parent = nullptr);
    QCheckBox* check = nullptr;
    QDateEdit* edit = nullptr;
    bool checked() const;
    void setChecked(bool on);
    QDate date() const;
    void setDate(const QDate& d);
};

enum class InputKind {
    Text,      // a text box
    Combo,     // a combo box that takes typing; items fixed or from a statement
    Category,  // read-only name filled by its code-tree picker; the condition takes the chosen code
               // and everything under it
    Warehouse, // warehouse text: a name, "/A/B/" any of them or "\A\B\" none of them
    DateRange, // two ticked date boxes: from 0:00 of the first day, before the day after the second
    Year,      // a year box ("yyyy年", up-down) at the current year; makes no condition
    Choice     // a group of radio buttons, each adding its own fixed piece (or none)
};
// The code-tree pickers are product category, region, industry, department and partner category.
using Picker = shell::Picker;
enum class Fill { Never, OnCreate, OnShow };
// Where the date boxes stand when the dialog shows: the current month, or the current year.
enum class DateStart { Month, Year };

struct QueryInput {
    InputKind kind = InputKind::Text;
    QString label;
    QString widget; // "Edit50", "ComboBox120", "DateTimePicker1"
    QString column; // "b.spbh"
    Match match = Match::Equals;
    Picker picker = Picker::None;
    QString button; // picker button "SpeedButton6"
    bool upperCase = false;
    QStringList items; // fixed combo items, or the captions of a choice's radio buttons
    QString itemsSql;  // or a statement whose first column fills the combo
    Fill fill = Fill::Never;
    QString initial;    // text at every showing
    QString widget2;    // the to-date box of a range
    bool ticked = true; // date boxes ticked at showing
    QString dateFormat; // display of date boxes; empty: "yyyy-MM-dd"
    QString message;    // a warehouse box's own message for a bad list; empty: the dialog's
    QStringList radios; // a choice's radio buttons "RadioButton1", ...; the first is chosen at showing
    QStringList pieces; // a choice's fixed SQL piece per button; empty adds nothing
    // A date range's fixed piece when neither of its boxes is ticked.
    QString whenUnticked;
};

// A code-tree box (category, region, industry, department, partner category): a read-only name
// with its picker button; the condition is on column by the code chosen.
QueryInput treeInput(Picker tree, const QString& label, const QString& widget, const QString& column,
                     const QString& button);

// What every query dialog is made of: its boxes and the conditions they make.
struct QueryDialogSpec {
    QString className; // the member's class, "Tsp_<abbr>find_frm"
    QList<QueryInput> inputs;
    QString warehouseMessage; // "入库仓库不规范!"
    DateStart dates = DateStart::Month;
    // Widgets of the boxes in the order they are laid out and tabbed through, where that
    // differs from the order of their conditions; boxes not named follow them in their own order.
    QStringList tabOrder;
    // Boxes that stand alone on their row, the cell beside them left empty.
    QStringList aloneOnRow;
    // The drop-down boxes offer their matching items as soon as the user types.
    bool dropOnTyping = false;
    // Each label stands above its box (two boxes to a row) instead of beside it.
    bool labelsAbove = false;
    // A fixed size for the dialog; empty: the size its boxes take.
    QSize size;
};

// The shape shared by the report and list query dialogs: blue labelled boxes two to a row, date
// ranges on a row of their own, picker buttons beside their boxes, "确定&Y" and "退出&Q".
// Enter in a box runs the query (in a drop-down only while its list is closed); the dialog
// stays open for further runs and frees the pickers it used when it closes.
class QueryDialogFrame : public QDialog {
    Q_OBJECT
public:
    explicit QueryDialogFrame(QueryDialogSpec descriptor, QWidget* parent = nullptr);
    ~QueryDialogFrame() override;

    const QueryDialogSpec& dialogDescriptor() const { return m_dialog; }

    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    db::Query* ADOQuery1 = nullptr; // fills the combo boxes

    // The code chosen in a tree box (by its widget name); empty when none is chosen.
    QString code(const QString& widget) const { return m_codes.value(widget); }
    void setCode(const QString& widget, const QString& code) { m_codes[widget] = code; }

    // Builds the condition; false (with the warehouse message shown) for a bad warehouse text.
    // Inputs on columns of outerAlias go into outer instead, when given.
    bool buildCondition(db::Condition& condition, db::Condition* outer = nullptr, const QString& outerAlias = {});

public slots:
    void FormCreate();
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void pickerClick(int input);

protected:
    // Runs the query with the boxes as they stand; a date being typed has been taken.
    virtual void runQuery() = 0;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A box as it stands in the grid: its row widget, and a range's to-date.
    struct QueryBox {
        QWidget* pair = nullptr;
        QWidget* dateTo = nullptr;
    };
    void setupWindow();
    void setupBoxes(QVBoxLayout* outer);
    void setupButtons(QVBoxLayout* outer);
    // The inputs in the order they are laid out and tabbed through.
    QList<int> boxOrder() const;
    QueryBox makeBox(const QueryInput& in);
    QGroupBox* makeChoiceGroup(const QueryInput& in, QWidget* pair);
    void addPickerButton(QWidget* pair, int input);
    void fillCombo(const QueryInput& in);
    QString textOf(const QueryInput& in) const;

    QueryDialogSpec m_dialog;
    QMap<QString, QString> m_codes; // tree box widget -> chosen code
};

} // namespace frames
