#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QToolButton;
class QWidget;

namespace db {
class Query;
}
namespace grid {
class DBGrid;
}

namespace frames {

class BaseDataDialog;

// One column of a base-data table: its label, its width in the list (0: not shown) and
// whether it takes several lines (the remarks, full width under the other boxes).
struct BaseDataField {
    QString field, label;
    int listWidth = 0;
    bool memo = false;
    QString mask; // display mask of a number column in the list
};

// Right codes of the tool bar; an empty code leaves its command unrestricted.
struct BaseDataRights {
    QString add, modify, remove, all, query;
    // The usual four codes: 添加, 修改, 删除, and one for 全部 and 查询. Written out whole by
    // each list so the rights catalogue check finds them.
    static BaseDataRights of(const QString& add, const QString& modify, const QString& remove,
                             const QString& query);
};

// What the query dialog asks: the whole name, or every box as a part of its column.
enum class BaseDataQuery { ExactName, ContainsEach };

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
    QString layoutFile;         // "table\\zhxx"; empty: the list keeps its design columns
    QString duplicateQueryName = QStringLiteral("ADOQuery1"); // the dialogs' duplicate-test query
    BaseDataQuery query = BaseDataQuery::ExactName;
    bool modifyInTransaction = true;
    bool modifyWritesUnchanged = false; // false: an unchanged name closes without writing
    bool queryMemoAsLine = false;       // the query dialog asks the remarks in a one-line box
    QSize listSize{755, 453}, dialogSize{436, 259}, queryDialogSize{436, 259};

    const QString& nameField() const { return fields.first().field; }
    const QString& nameLabel() const { return fields.first().label; }
};

// The list window of a base-data table: 全部, 添加, 修改, 删除, 查询 and 退出 over a read-only
// grid that counts its rows. In picker mode it also has 选中 and a double-click chooses.
class BaseDataListFrame : public QWidget {
    Q_OBJECT
public:
    enum class Mode { List, Picker };
    enum class DialogKind { Add, Modify, Query };

    explicit BaseDataListFrame(BaseDataSpec spec, Mode mode = Mode::List, QWidget* parent = nullptr);
    ~BaseDataListFrame() override;

    const BaseDataSpec& spec() const { return m_spec; }
    Mode mode() const { return m_mode; }

    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // 全部
    QToolButton* SpeedButton2 = nullptr;  // 添加
    QToolButton* SpeedButton3 = nullptr;  // 修改
    QToolButton* SpeedButton4 = nullptr;  // 删除
    QToolButton* SpeedButton10 = nullptr; // 选中 (picker mode only)
    QToolButton* SpeedButton5 = nullptr;  // 查询
    QToolButton* SpeedButton7 = nullptr;  // 退出
    grid::DBGrid* DBGridEh1 = nullptr;
    db::Query* ADOQuery1 = nullptr;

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

protected:
    // The member's own dialog classes; a null dialog means the command does nothing.
    virtual BaseDataDialog* createDialog(DialogKind kind) = 0;
    // Tests the member makes before the delete question; false keeps the row.
    virtual bool canDelete() { return true; }
    // Removes the current row after the question; a member with dependent rows removes
    // them here too, all or nothing.
    virtual void removeCurrent();
    // Runs a dialog of the member; the default runs the BaseDataDialog of createDialog.
    virtual void openDialog(DialogKind kind);
    // A column left of the grid (a tree, a filter); the frame owns it afterwards.
    void setSideColumn(QWidget* column);
    // Replaces the statement of the list and opens it.
    void reopen(const QString& sql);
    bool allowed(const QString& code) const;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    template <class Work> void guarded(const char* what, Work&& work);
    void applyRights();
    void closeWindow();
    void runDialog(DialogKind kind);
    void DBGridEh1KeyDown(int key);

    BaseDataSpec m_spec;
    Mode m_mode;
    bool m_shown = false;
    bool m_modifyByDoubleClick = true;
};

// Hosts a list in picker mode as a modal dialog: a choice accepts it.
class BaseDataPicker : public QDialog {
    Q_OBJECT
public:
    explicit BaseDataPicker(BaseDataListFrame* list, QWidget* parent = nullptr);
    BaseDataListFrame* list() const { return m_list; }
    const QVariantMap& choice() const { return m_choice; }

private:
    BaseDataListFrame* m_list;
    QVariantMap m_choice;
};

} // namespace frames
