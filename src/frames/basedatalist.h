#pragma once

#include "frames/column.h"
#include "frames/match.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStyle>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLineEdit;
class QMenu;
class QToolButton;
class QTreeWidget;
class QWidget;

struct Tsp_fl;

namespace db {
class Condition;
class Query;
}
namespace grid {
class DBGrid;
}
namespace report {
class Report;
}

namespace frames {

class BaseDataDialog;

// A button of a list's tool bar: the icon over its blue caption.
// The footer text under a list's first column, above the record count (its export writes it too).
inline const QString kRecordCountFooter = QStringLiteral("记录数");

QToolButton* listToolButton(QWidget* parent, const char* name, const QString& caption);
// A blue caption while the button can be pressed; disabled, it greys like its icon, so an
// operator sees which commands are his.
void setBlueCaption(QWidget* button);

// The box a field takes in the add, modify and query dialogs.
enum class Box {
    Line,
    Memo,    // several lines, full width under the one-line boxes
    Picker,  // the name of a code picked in a tree (BaseDataPickerBox); read-only
    Check,   // the stop flag: checked is "Y"
    Combo,   // the stop flag asked as "Y" or "N", or the values of a statement (itemsSql)
    Decimal, // a plain decimal not under zero, empty is 0, shown and stored as its mask
};

// One column of a base-data table as the one column description: its label (title), its
// width in the list (0: not shown), its mask kind, and the box the dialogs give it.
struct BaseDataField : Column {
    Box box = Box::Line;
    Match match = Match::Equals; // one a row: the query dialog's test of a filled box
    QString widget;              // the box's objectName ("Edit20"); empty: numbered in order
    bool red = false;            // one a row: a required box, its label red in add and modify
    QString itemsSql;            // a combo's values: the first column of this statement; empty: Y and N.
                                 // Red in add and modify, it must hold one of them.

    BaseDataField() { width = 0; }
    BaseDataField(const QString& name, const QString& label, int listWidth = 0, bool isMemo = false,
                  Mask kind = Mask::Plain);

    bool memo() const { return box == Box::Memo; }
};

// A box of a dialog that names its own widget: "Edit20" over the column "rybh".
BaseDataField dialogBox(const QString& field, const QString& label, const QString& widget, Box box = Box::Line,
                        Match match = Match::Equals, bool red = false);

// Right codes of the tool bar; an empty code leaves its command unrestricted.
struct BaseDataRights {
    QString add, modify, remove, all, query;
    // The usual four codes: 添加, 修改, 删除, and one for 全部 and 查询. Written out whole by
    // each list so the rights catalogue check finds them.
    static BaseDataRights of(const QString& add, const QString& modify, const QString& remove,
                             const QString& query);
};

// A code tree beside the grid (departments, partner categories): a double click lists the
// rows whose filter field begins with the node's code. Empty sql: no tree.
struct BaseDataTree {
    QString sql, rootCaption, codeField, nameField, filterField;
};

// 打印 with its menu of print and design over one report layout. Empty layout: no printing.
struct BaseDataPrint {
    QString layout; // "report\\sp_ryxx.frf"
    QString printCaption, designCaption, printRight, designRight;
};

enum class BaseDataDialogKind { Add, Modify, Query };

// How the add, modify and query dialogs place their boxes.
enum class DialogLayout {
    TwoToARow,   // a name list: the fields two to a row under the name, the remarks across the foot
    OneARow,     // a numbered record: one box a row with its label beside it, the memos across
    PairsToARow, // labels beside their boxes, two pairs to a row, the memos across the rest of a row
};

// A record with a number before its name (staff, partners): the number is typed, or taken from
// an sp_lsh counter while the settings say so (sp_sz.bh), and no row may reuse it.
struct BaseDataNumber {
    QString field; // "rybh"; empty: the record has no number
    QString name;  // the name column ("ryxm")
    QString emptyMessage, duplicateMessage;
    QString serialKey, serialPrefix, serialName, serialFailed;
    QString reserved, reservedMessage; // a number no row may have (empty: none)
    QString stopField;                 // a new row is not stopped: "N"
    int lookupWidth = 101;             // its column in the name lookup
};

// The one code-tree picker box: its code lives in the dialog, the box shows only the name.
struct BaseDataPickerBox {
    QString codeField;   // "bmbh"
    QString pickerClass; // the tree picker's class, from the member
    Tsp_fl* result = nullptr;
    QString button;   // "SpeedButton4"
    QString checkSql; // "select top 1 * from sp_bmb where bmbh =" (the code is bound after it)
    QString missingMessage;
    QString rootCode;                            // the tree's root: choosing it empties the box
    QString background = QStringLiteral("aqua"); // of the read-only name box
};

struct BaseDataSpec;
// The dialogs of a numbered record: one box a row; the number `numberLabel` ("人员编号") in
// numberField, typed or taken from the counter serialKey with its prefix, its messages named
// after it; a new row not stopped in stopField; every modify written; the query's rows as the
// table gives them and a failed query told in the usual words.
void numberedRecord(BaseDataSpec& s, const QString& numberField, const QString& nameField,
                    const QString& numberLabel, const QString& serialKey, const QString& serialPrefix,
                    const QString& stopField);

// Everything a base-data list and its add, modify and query dialogs need to know of a table.
struct BaseDataSpec {
    QString caption, addCaption, modifyCaption, queryCaption;
    QString table;
    QList<BaseDataField> fields; // the first is the name; also the order of writing
    QString listSql, allSql;     // the first 100 by name; all rows by name
    BaseDataRights rights;
    QString emptyMessage, duplicateMessage;
    int suggestWidth = 120;     // the name column of the suggestion list
    int modifySuggestWidth = 0; // 0: as in the add dialog
    int lookupWidth = 0;        // the whole name lookup list; 0: as wide as its columns
    QString layoutFile;         // "table\\zhxx"; empty: the list keeps its design columns
    QString duplicateQueryName = QStringLiteral("ADOQuery1"); // the dialogs' duplicate-test query
    bool modifyInTransaction = true;
    bool modifyWritesUnchanged = false; // false: an unchanged name closes without writing
    bool queryMemoAsLine = false;       // the query dialog asks the remarks in a one-line box
    QSize listSize{755, 453}, dialogSize{436, 259}, queryDialogSize{436, 259};
    BaseDataTree tree;
    QString statusField;        // "Y" = stopped: the 正常/停用/全部 choice, stopped rows red
    BaseDataPrint print;        // list mode only
    bool columnChooser = false; // 网格列 (list mode only)
    int frozenCols = 0;
    QList<BaseDataField> quickQuery; // boxes at the bar's end, each "contains" its column; the last has the focus

    // The dialogs.
    DialogLayout dialogLayout = DialogLayout::TwoToARow;
    // One a row: the boxes of each dialog in order; empty: the fields.
    QList<BaseDataField> addBoxes, modifyBoxes, queryBoxes;
    BaseDataNumber number;
    BaseDataPickerBox picker;
    bool lineBeforeMemos = false; // add and modify: a rule between the one-line boxes and the memos
    bool queryByName = true;      // the query dialog's rows in the order of the name
    QString queryFailedMessage;   // empty: the reason itself, in an error box
    QString lookupQueryName = QStringLiteral("ADOQuery2"); // the name lookup's query; empty: none

    const QString& nameField() const { return number.name.isEmpty() ? fields.first().field : number.name; }
    const QList<BaseDataField>& boxes(BaseDataDialogKind kind) const;
};

// The list window of a base-data table: 全部, 添加, 修改, 删除, 查询 and 退出 over a read-only
// grid that counts its rows. In picker mode it also has 选中 and a double-click chooses.
class BaseDataListFrame : public QWidget {
    Q_OBJECT
public:
    enum class Mode { List, Picker };
    using DialogKind = BaseDataDialogKind;

    explicit BaseDataListFrame(BaseDataSpec descriptor, Mode mode = Mode::List, QWidget* parent = nullptr);
    ~BaseDataListFrame() override;

    const BaseDataSpec& descriptor() const { return m_spec; }
    Mode mode() const { return m_mode; }

    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;   // 全部
    QToolButton* SpeedButton2 = nullptr;   // 添加
    QToolButton* SpeedButton3 = nullptr;   // 修改
    QToolButton* SpeedButton4 = nullptr;   // 删除
    QToolButton* SpeedButton10 = nullptr;  // 选中 (picker mode only)
    QToolButton* SpeedButton5 = nullptr;   // 查询
    QToolButton* SpeedButton7 = nullptr;   // 退出
    QToolButton* SpeedButton6 = nullptr;   // 打印 (with a print setting)
    QToolButton* SpeedButton9 = nullptr;   // 网格列 (with the chooser setting)
    QToolButton* SpeedButton20 = nullptr;  // 查询 of the quick query
    QList<QLineEdit*> quickEdits;          // Edit1, Edit2, ...
    QGroupBox* RadioGroup1 = nullptr;      // with a status field
    QButtonGroup* statusButtons = nullptr; // 0 正常, 1 停用, 2 全部
    QTreeWidget* TreeView1 = nullptr;
    db::Query* ADOQuery2 = nullptr; // the tree's rows
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr; // print
    QAction* N3 = nullptr; // design
    report::Report* frReport1 = nullptr;
    grid::DBGrid* DBGridEh1 = nullptr;
    db::Query* ADOQuery1 = nullptr;

    // Replaces the list's statement by sql and the condition's where, its values bound, in the
    // order of orderBy (empty: as the table gives them).
    void requery(const QString& sql, const db::Condition& condition, const QString& orderBy = QString());

    // The values of the current row, by field name (empty when the list is empty).
    QVariantMap currentValues() const;

signals:
    // Picker mode: the current row was chosen.
    void chosen(const QVariantMap& values);

public slots:
    void FormActivate();
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void SpeedButton10Click();
    void DBGridEh1DblClick();
    void DBGridEh1TitleClick(int column);
    void RadioGroup1Click();
    void TreeView1DblClick();
    void SpeedButton6Click();
    void SpeedButton9Click();
    void SpeedButton20Click();
    void N1Click();
    void N3Click();

protected:
    // The member's own dialog classes; a null dialog means the command does nothing.
    virtual BaseDataDialog* createDialog(DialogKind kind) = 0;
    // Any dialog shape; by default the base-data dialog of createDialog.
    virtual QDialog* makeDialog(DialogKind kind);
    // Tests the member makes before the delete question; false keeps the row.
    virtual bool canDelete() { return true; }
    // Removes the current row after the question; a member with dependent rows removes
    // them here too, all or nothing.
    virtual void removeCurrent();
    // Runs a dialog of the member; the default runs the BaseDataDialog of createDialog.
    virtual void openDialog(DialogKind kind);
    // A pane under the status choice and the tree, taking `share` of the height against the
    // tree's three; the frame owns it afterwards.
    void addUnderTree(QWidget* pane, int share);
    // Replaces the statement of the list and opens it.
    void reopen(const QString& sql);
    bool allowed(const QString& code) const;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Work>
    void guarded(const char* what, Work&& work);
    void applyRights();
    void closeWindow();
    void runDialog(DialogKind kind);
    void DBGridEh1KeyDown(int key);
    void buildExtras(QHBoxLayout* bar, QVBoxLayout* layout);
    void setupPrintMenu();
    void setupQuickQuery(QHBoxLayout* bar);
    void colourStoppedRows();
    void setupSidePanel(QVBoxLayout* layout);
    void addStatusGroup(QWidget* left, QVBoxLayout* leftLayout);
    void addCodeTree(QWidget* left, QVBoxLayout* leftLayout);
    void filterByStatusAndTree();

    BaseDataSpec m_spec;
    Mode m_mode;
    QVBoxLayout* m_side = nullptr; // the status choice and the tree
    bool m_shown = false;
    bool m_modifyByDoubleClick = true;
};

// Hosts a list in picker mode as a modal dialog: a choice accepts it.
class BaseDataPicker : public QDialog {
    Q_OBJECT
public:
    // What a choice does: taken as the result, closing without a result, or staying open.
    enum class ChoiceAction { Take, Close, Stay };

    explicit BaseDataPicker(BaseDataListFrame* list, QWidget* parent = nullptr);
    BaseDataListFrame* list() const { return m_list; }
    const QVariantMap& choice() const { return m_choice; }

private:
    BaseDataListFrame* m_list;
    QVariantMap m_choice;
    int* m_counter = nullptr;
    std::function<void(const QVariantMap&)> m_take;
    std::function<ChoiceAction(const QVariantMap&)> m_handler;

public:
    // The shared-record protocol: the counter is 0 when shown, a choice copies the row and
    // adds 1, every close request adds 1, so it reads 2 exactly after a choice.
    void setResult(int* counter, std::function<void(const QVariantMap&)> take);

    // A member that decides per choice (a picker that puts rows into its caller's lines).
    void setChoiceHandler(std::function<ChoiceAction(const QVariantMap&)> handler);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace frames
