#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace db {
class Condition;
class Query;
}

namespace frames {

class ReportWindowFrame;
class ReportQueryFrame;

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
    Category,  // read-only name filled by the category picker; the condition uses its code
    Warehouse, // warehouse text: a name, "/A/B/" any of them or "\A\B\" none of them
    DateRange, // two ticked date boxes: from 0:00 of the first day, before the day after the second
    Year       // a year box ("yyyy年", up-down) at the current year; makes no condition
};
enum class Match { Equals, Contains, Prefix };
enum class Picker { None, Product, Partner, Staff, Category, Warehouses };
enum class Fill { Never, OnCreate, OnShow };

struct QueryInput {
    InputKind kind = InputKind::Text;
    QString label;
    QString widget; // "Edit50", "ComboBox120", "DateTimePicker1"
    QString column; // "b.spbh"
    Match match = Match::Equals;
    Picker picker = Picker::None;
    QString button; // picker button "SpeedButton6"
    bool upperCase = false;
    QStringList items; // fixed combo items
    QString itemsSql;  // or a statement whose first column fills the combo
    Fill fill = Fill::Never;
    QString initial;    // text at every showing
    QString widget2;    // the to-date box of a range
    bool ticked = true; // date boxes ticked at showing
    QString dateFormat; // display of date boxes; empty: "yyyy-MM-dd"
};

struct ReportQuerySpec {
    QString className;   // "Tsp_cgzhmxfind_frm"
    QString reportClass; // the report window it fills
    QList<QueryInput> inputs;
    QString warehouseMessage; // "入库仓库不规范!"
    // A member's own run, for statements that use the condition in several places;
    // by default the report runs its prefix, the condition and its tail. May throw.
    std::function<void(ReportQueryFrame& dialog, const db::Condition& condition)> run;
};

// The report query dialog: its inputs make a condition with every value bound, and OK
// reruns the report's ADOQuery1 with it. It stays open for further runs.
class ReportQueryFrame : public QDialog {
    Q_OBJECT
public:
    explicit ReportQueryFrame(ReportQuerySpec descriptor, QWidget* parent = nullptr);
    ~ReportQueryFrame() override;

    const ReportQuerySpec& descriptor() const { return m_spec; }

    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    db::Query* ADOQuery1 = nullptr;

    // The category code chosen with the category picker.
    QString categoryCode;

    // Builds the condition; false (with the warehouse message shown) for a bad warehouse text.
    // Inputs on columns of outerAlias go into outer instead, when given.
    bool buildCondition(db::Condition& condition, db::Condition* outer = nullptr, const QString& outerAlias = {});
    ReportWindowFrame* report() const;

public slots:
    void FormCreate();
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void pickerClick(int input);

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fillCombo(const QueryInput& in);
    QString textOf(const QueryInput& in) const;

    ReportQuerySpec m_spec;
};

} // namespace frames
