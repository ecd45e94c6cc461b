#pragma once

#include "frames/basedatadialog.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <exception>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace db {
class Connection;
class Query;
}
namespace grid {
class DBGrid;
}

struct Tsp_fl;

namespace frames {

class NameLookup;

// The kinds of box a numbered record's dialog holds.
enum class RecordBox { Line, Memo, Picker, Check, Combo };
// What a filled box of the query dialog asks of its column.
enum class RecordMatch { Equals, Contains, Prefix };

struct RecordField {
    QString field; // the column; for the picker box, the column of the shown name
    QString label;
    QString widget; // objectName: "Edit20"
    RecordBox box = RecordBox::Line;
    RecordMatch match = RecordMatch::Equals;
    bool red = false;
};

// The one code-tree picker box: its code lives in the dialog, the box shows only the name.
struct RecordPickerBox {
    QString codeField;   // "bmbh"
    QString pickerClass; // the tree picker's class, from the member
    Tsp_fl* result = nullptr;
    QString button;   // "SpeedButton4"
    QString checkSql; // "select top 1 * from sp_bmb where bmbh =" (the code is bound after it)
    QString missingMessage;
};

// Add, modify and query dialogs of a numbered record (staff, partners) on a base-data list:
// a number, a required name, one picker box, a stop flag, and a number that can come from
// an sp_lsh counter.
struct RecordDialogSpec {
    QString addCaption, modifyCaption, queryCaption;
    QString numberField, nameField, stopField;
    QList<RecordField> addFields, modifyFields, queryFields;
    RecordPickerBox picker;
    QString serialKey, serialPrefix, serialName;
    QString emptyNumber, duplicateNumber, emptyName, serialFailed;
    QString reservedNumber, reservedMessage; // a number no row may have (empty: none)
    QSize size{420, 330}, querySize{420, 330};
    bool lineBeforeMemos = false; // add and modify: a rule between the one-line boxes and the memos
    // F1 in the name box lists up to five rows whose name holds the text (add and modify).
    QString lookupQueryName; // "ADOQuery2"
    int lookupNameWidth = 117, lookupNumberWidth = 101;
};

// The layout of a numbered record: one box a row, the memos across, a picker box.
class RecordDialog : public ListDialog {
    Q_OBJECT
public:
    RecordDialog(BaseDataListFrame* list, Kind kind, RecordDialogSpec descriptor, QWidget* parent = nullptr);
    ~RecordDialog() override;

    const RecordDialogSpec& descriptor() const { return m_spec; }

    QToolButton* pickerButton = nullptr; // ▼
    QCheckBox* CheckBox1 = nullptr;      // 停用 (modify)
    db::Query* lookup = nullptr;

    // The box of a column (null when this dialog has none).
    QWidget* box(const QString& field) const { return m_boxes.value(field); }
    QString text(const QString& field) const;
    void setText(const QString& field, const QString& value);
    QString chosenCode() const { return m_code; }

public slots:
    void PickerClick();
    void FormShow() override;

protected:
    // Writes that belong to the modify transaction besides the row (the operator's name).
    virtual void beforeModifyPost(const QVariantMap& oldRow, const QVariantMap& newRow);
    void placeLookup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QList<RecordField>& fields() const;
    void build();
    void add() override;
    void modify() override;
    void query() override;
    bool checkPicked();
    // The checks add and modify share: a name, and a picked code that still exists.
    bool nameAndPickValid();
    // Undoes a failed write of the row and tells the user.
    void saveFailed(db::Query* q, db::Connection* con, const std::exception& e);
    bool numberExists(const QString& number);
    void clearBoxes();
    void focusField(const QString& field);
    bool autoNumber() const;

    BaseDataListFrame* m_list;
    RecordDialogSpec m_spec;
    QMap<QString, QWidget*> m_boxes;
    QMap<QString, QLabel*> m_labels;
    QString m_code;
};

} // namespace frames
