#pragma once

#include "frames/basedatalist.h"

#include <QDialog>
#include <QList>
#include <QVariantMap>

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

// The layout of a name list (units, warehouses, accounts): the fields two to a row under the
// name, the remarks across the foot. They work on the list's dataset: add appends to it,
// modify edits its current row, query replaces its statement.
class BaseDataDialog : public ListDialog {
    Q_OBJECT
public:
    BaseDataDialog(BaseDataListFrame* list, Kind kind, QWidget* parent = nullptr);
    ~BaseDataDialog() override;

    BaseDataListFrame* list() const { return m_list; }

    // Edit1, Edit2, … for the one-line boxes in the order of the fields; Memo1 for remarks.
    QList<QLineEdit*> edits;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QList<QLabel*> labels;
    db::Query* ADOQuery1 = nullptr; // duplicate test (objectName from the descriptor)
    db::Query* ADOQuery2 = nullptr; // suggestions

    // The text a field's box holds.
    QString text(const QString& field) const;
    void setText(const QString& field, const QString& value);

public slots:
    void FormShow() override;
    void Edit1Exit();

protected:
    // The member's rule on a name, after the empty test; false refuses it (with its message).
    virtual bool checkName(const QString& name);
    // Values the member adds to a new row before the typed ones (a generated code);
    // false stops the save (with its message).
    virtual bool newRowValues(QVariantMap& values);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoxes();
    bool Edit1KeyDown(QKeyEvent* e);
    bool fieldKeyDown(QKeyEvent* e, bool memo);
    bool refuseName();
    bool nameTaken(const QString& name);
    void focusName();
    void add() override;
    void modify() override;
    void query() override;
    void clearBoxes();

    BaseDataListFrame* m_list;
    QString m_oldName;
};

} // namespace frames
