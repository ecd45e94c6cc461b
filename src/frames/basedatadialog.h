#pragma once

#include "frames/basedatalist.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QVariantMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace db {
class Query;
}
namespace grid {
class DBGrid;
}

namespace frames {

class NameLookup;

// Pieces every dialog over a base-data list shares, on the frame or built by hand.
bool isEnterKey(int key);
// "确定&Y" and "退出&Q" at the foot of a dialog.
QToolButton* dialogButton(QWidget* parent, const char* name, const QString& caption);
QString saveFailedMessage();
// After a row was added: true when the user wants to add another.
bool askAddAnother(QWidget* parent);

// What every add, modify and query dialog over a base-data list shares, whatever its layout:
// its list and kind, 确定 doing the kind's work, 退出, one filling of the boxes when first
// shown, and the name lookup that a click on the form hides.
class ListDialog : public QDialog {
    Q_OBJECT
public:
    using Kind = BaseDataListFrame::DialogKind;

    ~ListDialog() override;

    Kind kind() const { return m_kind; }

    QToolButton* SpeedButton1 = nullptr; // 确定
    QToolButton* SpeedButton2 = nullptr; // 退出
    grid::DBGrid* DBGridEh1 = nullptr;   // the name lookup (add and modify)

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    // Fills and focuses the boxes; run once, when the dialog first shows.
    virtual void FormShow() = 0;
    void FormClick();
    void DBGridEh1DblClick();

protected:
    ListDialog(Kind kind, QWidget* parent);

    virtual void add() = 0;
    virtual void modify() = 0;
    virtual void query() = 0;

    // The lookup under the name box (the dialog owns it); its grid becomes DBGridEh1.
    void setLookup(NameLookup* lookup);
    NameLookup* nameLookup() const { return m_lookup; }
    // Places the lookup's grid before it shows; by default it stays where it is.
    virtual void placeLookup() {}
    void showLookup();
    void hideLookup();
    void takeLookup();

    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Kind m_kind;
    bool m_shown = false;
    NameLookup* m_lookup = nullptr;
};

// The add, modify and query dialogs of a base-data list, all from its descriptor: a name list
// (units, warehouses, accounts) with its fields two to a row, or a numbered record (staff,
// partners) one box a row with a picker box and a stop flag. They work on the list's dataset:
// add appends to it, modify edits its current row, query replaces its statement.
class BaseDataDialog : public ListDialog {
    Q_OBJECT
public:
    BaseDataDialog(BaseDataListFrame* list, Kind kind, QWidget* parent = nullptr);
    ~BaseDataDialog() override;

    BaseDataListFrame* list() const { return m_list; }
    const BaseDataSpec& descriptor() const;

    // The one-line boxes in the order of the fields (Edit1 the first: two to a row, the name's;
    // one a row, the boxes also go by the names the member gives them, see box()), the first memo.
    QList<QLineEdit*> edits;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QList<QLabel*> labels;
    QToolButton* pickerButton = nullptr; // ▼ of the picker box
    QCheckBox* CheckBox1 = nullptr;      // 停用 (modify)
    db::Query* ADOQuery1 = nullptr;      // duplicate test (objectName from the descriptor)
    db::Query* ADOQuery2 = nullptr;      // the name lookup's rows (objectName from the descriptor)

    // The box of a column (null when this dialog has none).
    QWidget* box(const QString& field) const;
    // The text a field's box holds; a check box holds "Y" or "N".
    QString text(const QString& field) const;
    void setText(const QString& field, const QString& value);
    QString chosenCode() const { return m_code; }
    QString& pickedCode() { return m_code; }

public slots:
    void FormShow() override;
    void PickerClick();

protected:
    // The member's rule on a name, after the empty test; false refuses it (with its message).
    virtual bool checkName(const QString& name);
    // Values the member adds to a new row before the typed ones (a generated code);
    // false stops the save (with its message).
    virtual bool newRowValues(QVariantMap& values);
    // Writes that belong to the modify transaction besides the row (the operator's name).
    virtual void beforeModifyPost(const QVariantMap& oldRow, const QVariantMap& newRow);

    void placeLookup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QList<BaseDataField>& fields() const;
    bool oneARow() const;
    QWidget* makeBox(const BaseDataField& f);
    QLabel* makeLabel(const BaseDataField& f, const QString& caption);
    void buildTwoToARow();
    void buildOneARow();
    void buildPairsToARow();
    void buildLookup();
    int lookupNameWidth() const;
    QLineEdit* nameBox() const;
    void focusField(const QString& field);
    bool autoNumber() const;
    bool numberValid();
    bool numberExists(const QString& number);
    bool refuseName();
    bool nameTaken(const QString& name);
    bool checkPicked();
    bool checkCombos();
    bool readDecimals(QVariantMap& values);
    bool reservedNumber(const QString& number);
    void add() override;
    void modify() override;
    void query() override;
    void clearBoxes();

    BaseDataListFrame* m_list;
    QMap<QString, QWidget*> m_boxes; // by field
    QMap<QString, QLabel*> m_labels;
    QString m_oldName;
    QString m_code; // the picker box's code
};

// A member's own three dialog classes, each made over its list: the one for `kind`, as a Base.
template <class Add, class Modify, class Query, class Base = BaseDataDialog, class List>
Base* dialogOf(List* list, BaseDataDialogKind kind) {
    switch (kind) {
    case BaseDataDialogKind::Add:
        return new Add(list);
    case BaseDataDialogKind::Modify:
        return new Modify(list);
    case BaseDataDialogKind::Query:
        return new Query(list);
    }
    return nullptr;
}

} // namespace frames
