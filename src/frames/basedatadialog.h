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

// The add, modify and query dialogs of a base-data list. They work on the list's dataset:
// add appends to it, modify edits its current row, query replaces its statement.
class BaseDataDialog : public QDialog {
    Q_OBJECT
public:
    using Kind = BaseDataListFrame::DialogKind;

    BaseDataDialog(BaseDataListFrame* list, Kind kind, QWidget* parent = nullptr);
    ~BaseDataDialog() override;

    Kind kind() const { return m_kind; }
    BaseDataListFrame* list() const { return m_list; }

    // Edit1, Edit2, … for the one-line boxes in the order of the fields; Memo1 for remarks.
    QList<QLineEdit*> edits;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QList<QLabel*> labels;
    grid::DBGrid* DBGridEh1 = nullptr; // name suggestions (add and modify)
    db::Query* ADOQuery1 = nullptr;    // duplicate test (objectName from the descriptor)
    db::Query* ADOQuery2 = nullptr;    // suggestions
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

    // The text a field's box holds.
    QString text(const QString& field) const;
    void setText(const QString& field, const QString& value);

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void FormShow();
    void FormClick();
    void Edit1Exit();
    void DBGridEh1DblClick();

protected:
    // The member's rule on a name, after the empty test; false refuses it (with its message).
    virtual bool checkName(const QString& name);
    // Values the member adds to a new row before the typed ones (a generated code);
    // false stops the save (with its message).
    virtual bool newRowValues(QVariantMap& values);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildBoxes();
    bool Edit1KeyDown(QKeyEvent* e);
    bool fieldKeyDown(QKeyEvent* e, bool memo);
    void showSuggestions();
    void hideSuggestions();
    void takeSuggestion();
    bool refuseName();
    bool nameTaken(const QString& name);
    void focusName();
    void add();
    void modify();
    void query();
    void clearBoxes();

    BaseDataListFrame* m_list;
    Kind m_kind;
    bool m_shown = false;
    QString m_oldName;
    NameLookup* m_lookup = nullptr;
};

} // namespace frames
