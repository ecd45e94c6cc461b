/*
 * Builds and runs the dialog that adds, modifies or queries records of a list frame's table, its
 * boxes laid out from a spec. The kind picks the field list, build() makes the boxes, and
 * FormShow() sets the starting state. A picker box shows a name while its code is kept apart in
 * m_code, so the two have to change together. add() and modify() check the input and then write
 * through the list's own ADOQuery1 inside a transaction; query() turns the filled boxes into a
 * condition and has the list requery.
 */
#include "frames/recorddialog.h"

#include "frames/namelookup.h"
#include "frames/picker.h"
#include "frames/text_limits.h"

#include "platform/db/condition.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/icons.h"
#include "platform/ui/messages.h"
#include "platform/log.h"
#include "shell/serial_number.h"
#include "shell/sp_public_unit.h"

#include "platform/grid/dbgrid.h"
#include "platform/ui/toolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QComboBox>
#include <QFrame>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace frames {

namespace {

// Background of boxes the user does not type in: picker boxes, and the number box when numbers are
// taken automatically.
const char* kAqua = "background: aqua;";

// The caption also selects the icon, so changing the text can change the picture. The parent owns
// the button.
QToolButton* recordButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setIcon(ui::commandIcon(caption));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMinimumSize(80, 28);
    setBlueCaption(b);
    return b;
}

} // namespace

// build() comes last because it reads m_spec and the kind. The list is kept as a plain pointer and
// is used when saving and querying, so it must outlive the dialog.
RecordDialog::RecordDialog(BaseDataListFrame* list, Kind kind, RecordDialogSpec descriptor, QWidget* parent)
    : ListDialog(kind, parent ? parent : list), m_list(list), m_spec(std::move(descriptor)) {
    setWindowTitle(kind == Kind::Add      ? m_spec.addCaption
                   : kind == Kind::Modify ? m_spec.modifyCaption
                                          : m_spec.queryCaption);
    resize(kind == Kind::Query ? m_spec.querySize : m_spec.size);
    build();
}

RecordDialog::~RecordDialog() {
    // The picker's tree is fresh for each dialog.
    if (!m_spec.picker.pickerClass.isEmpty()) freePickers({m_spec.picker.pickerClass});
}

// The order of this list is the order of the rows and of the tab stops. The reference points into
// m_spec and is valid as long as the dialog is.
const QList<RecordField>& RecordDialog::fields() const {
    return kind() == Kind::Add      ? m_spec.addFields
           : kind() == Kind::Modify ? m_spec.modifyFields
                                    : m_spec.queryFields;
}

// Runs once, from the constructor. The grid has three columns: label, box, and the picker button;
// boxes without a button span the last two so that the right edges line up.
void RecordDialog::build() {
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int row = 0;
    bool ruled = false;
    for (const RecordField& f : fields()) {
        auto* label = new QLabel(f.label, this);
        // The query kind has no red labels, since query() leaves out empty text boxes and none of
        // them has to be filled.
        const bool red = f.red && kind() != Kind::Query;
        label->setStyleSheet(red ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
        m_labels.insert(f.field, label);
        QWidget* w = nullptr;
        switch (f.box) {
        case RecordBox::Line: {
            auto* e = new QLineEdit(this);
            connect(e, &QLineEdit::returnPressed, this, &RecordDialog::SpeedButton1Click);
            w = e;
            break;
        }
        case RecordBox::Memo: {
            auto* m = new QPlainTextEdit(this);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Without this, Tab would put a tab character into the memo instead of moving to the
            // next box.
            m->setTabChangesFocus(true);
            m->setFixedHeight(60);
            w = m;
            break;
        }
        case RecordBox::Picker: {
            auto* e = new QLineEdit(this);
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus); // read-only boxes and their buttons are no tab stops
            e->setStyleSheet(QLatin1String(kAqua));
            connect(e, &QLineEdit::returnPressed, this, &RecordDialog::SpeedButton1Click);
            // There is one pickerButton member and one m_code for the dialog, so a field list is
            // meant to hold a single picker box.
            pickerButton = new QToolButton(this);
            pickerButton->setObjectName(m_spec.picker.button);
            ui::stylePickerButton(pickerButton);
            connect(pickerButton, &QToolButton::clicked, this, &RecordDialog::PickerClick);
            w = e;
            break;
        }
        case RecordBox::Check: {
            CheckBox1 = new QCheckBox(f.label, this);
            CheckBox1->setObjectName(f.widget);
            CheckBox1->setStyleSheet(QStringLiteral("color: blue;"));
            // A check box has no returnPressed signal; eventFilter() catches Enter on it and
            // confirms the dialog.
            CheckBox1->installEventFilter(this);
            // The check box carries the caption itself. The label was already entered in m_labels
            // above, so it has to leave the map too, or later lookups would find a deleted widget.
            delete label;
            m_labels.remove(f.field);
            label = nullptr;
            w = CheckBox1;
            break;
        }
        case RecordBox::Combo: {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            c->addItems({QStringLiteral("Y"), QStringLiteral("N")});
            // Adding items to an empty combo selects the first one. Without this reset the box
            // would start at "Y", and a query would filter on it unasked.
            c->setCurrentIndex(-1);
            c->setMaxVisibleItems(20);
            // The completer and the line edit used here exist only once the combo is editable, so
            // setEditable(true) must come first.
            c->completer()->setCompletionMode(QCompleter::PopupCompletion);
            connect(c->lineEdit(), &QLineEdit::returnPressed, this, &RecordDialog::SpeedButton1Click);
            w = c;
            break;
        }
        }
        if (f.box != RecordBox::Check) w->setObjectName(f.widget);
        // Boxes are found by field name from here on; a field listed twice would leave just its
        // later box reachable.
        m_boxes.insert(f.field, w);
        // A memo takes the full width with its label above it. If the next free row is 4 and the
        // rule is still due, the rule goes to row 4, the label to 5, the memo to 6, and the next
        // field starts at 7. The continue skips the row step at the end of the loop, as the rows
        // are already counted.
        if (f.box == RecordBox::Memo) {
            if (m_spec.lineBeforeMemos && kind() != Kind::Query && !ruled) {
                auto* rule = new QFrame(this);
                rule->setFrameShape(QFrame::HLine);
                rule->setFrameShadow(QFrame::Sunken);
                grid->addWidget(rule, row++, 0, 1, 3);
                ruled = true;
            }
            grid->addWidget(label, row++, 0, 1, 3);
            grid->addWidget(w, row++, 0, 1, 3);
            continue;
        }
        if (label) grid->addWidget(label, row, 0);
        if (f.box == RecordBox::Picker) {
            grid->addWidget(w, row, 1);
            grid->addWidget(pickerButton, row, 2);
        } else {
            grid->addWidget(w, row, 1, 1, 2);
        }
        ++row;
    }
    // A query box may hold a pattern longer than any value; add and modify store what is typed.
    if (kind() != Kind::Query) limitToColumns(m_list->descriptor().table, m_boxes);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    SpeedButton1 = recordButton(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = recordButton(this, "SpeedButton2", QStringLiteral("退出&Q"));
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    outer->addLayout(buttons);
    connect(SpeedButton1, &QToolButton::clicked, this, &RecordDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &RecordDialog::SpeedButton2Click);

    auto* name = qobject_cast<QLineEdit*>(box(m_spec.nameField));
    // The name lookup serves add and modify, and needs the name field to be a line box. Its two
    // columns take their titles from the labels, so this must run after the loop that fills
    // m_labels.
    if (kind() != Kind::Query && name && !m_spec.lookupQueryName.isEmpty()) {
        const auto title = [this](const QString& field) {
            const QLabel* l = m_labels.value(field);
            return l ? l->text() : QString();
        };
        grid::DBGrid::Column n;
        n.fieldName = m_spec.nameField;
        n.title = title(m_spec.nameField);
        n.width = m_spec.lookupNameWidth;
        grid::DBGrid::Column c;
        c.fieldName = m_spec.numberField;
        c.title = title(m_spec.numberField);
        c.width = m_spec.lookupNumberWidth;
        setLookup(new NameLookup(this, name, m_list->descriptor().table, {n, c}, m_spec.lookupQueryName, true));
        lookup = nameLookup()->query();
        name->installEventFilter(this);
    }

    if (kind() == Kind::Modify)
        if (auto* number = qobject_cast<QLineEdit*>(box(m_spec.numberField))) {
            // The number identifies the record, so it cannot be edited here. A disabled box still
            // returns its text, so modify() can compare it with the reserved number and write it
            // back unchanged.
            number->setEnabled(false);
            if (QLabel* l = m_labels.value(m_spec.numberField)) l->setStyleSheet(QStringLiteral("color: grey;"));
        }
}

// A check box gives "Y" or "N" and so is never empty; in a query it always adds a condition. A box
// of none of these types gives an empty string.
QString RecordDialog::text(const QString& field) const {
    QWidget* w = box(field);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    return {};
}

// A check box is ticked by exactly "Y"; any other value, the empty string included, unticks it,
// which is what clearBoxes() relies on.
void RecordDialog::setText(const QString& field, const QString& value) {
    QWidget* w = box(field);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(value);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(value);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(value);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(value == QLatin1String("Y"));
}

bool RecordDialog::autoNumber() const { return kind() == Kind::Add && sp_sz.bh == 1; }

void RecordDialog::focusField(const QString& field) {
    if (QWidget* w = box(field)) w->setFocus();
}

void RecordDialog::FormShow() {
    // The code of an earlier showing must not be saved with this one.
    m_code.clear();
    if (kind() == Kind::Add) {
        if (autoNumber()) {
            if (auto* number = qobject_cast<QLineEdit*>(box(m_spec.numberField))) {
                // The number is not known until add() takes it, so the box is closed to typing and
                // left out of the tab order, and the focus starts at the name.
                number->setReadOnly(true);
                number->setFocusPolicy(Qt::NoFocus);
                number->setStyleSheet(QLatin1String(kAqua));
            }
            if (QLabel* l = m_labels.value(m_spec.numberField)) l->setStyleSheet(QStringLiteral("color: blue;"));
            focusField(m_spec.nameField);
        } else {
            focusField(m_spec.numberField);
        }
    } else if (kind() == Kind::Modify) {
        // The boxes are filled from the row the list currently stands on, which is also the row
        // modify() writes to. A field the query does not return leaves its box as it is.
        db::Query* q = m_list->ADOQuery1;
        for (const RecordField& f : fields()) {
            const int col = q->fieldIndex(f.field);
            if (col >= 0) setText(f.field, q->currentValue(col).toString());
        }
        // The picker box shows just the name, so the code has to be read from its own column;
        // otherwise saving without a new pick would write an empty code.
        const int codeCol = q->fieldIndex(m_spec.picker.codeField);
        if (codeCol >= 0) m_code = q->currentValue(codeCol).toString();
        focusField(m_spec.nameField);
    } else {
        focusField(m_spec.numberField);
    }
}

void RecordDialog::placeLookup() {
    // The list lies over the boxes below the name.
    auto* name = qobject_cast<QLineEdit*>(box(m_spec.nameField));
    // The lookup is a child placed in dialog coordinates, so the lower left corner of the name box
    // is mapped to the dialog first. The width is both columns, the frame on both sides and 4
    // pixels: columns of 120 and 80 with a frame of 1 give 120 + 80 + 2 + 4 = 206.
    const QPoint at = name->mapTo(this, QPoint(0, name->height()));
    DBGridEh1->setGeometry(at.x(), at.y(),
                           m_spec.lookupNameWidth + m_spec.lookupNumberWidth + 2 * DBGridEh1->frameWidth() + 4,
                           nameLookup()->gridHeight());
}

bool RecordDialog::eventFilter(QObject* watched, QEvent* event) {
    QWidget* name = box(m_spec.nameField);
    if (watched == CheckBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton1Click();
            return true;
        }
    }
    NameLookup* names = nameLookup();
    if (names && watched == name) {
        if (event->type() == QEvent::KeyPress) {
            auto* e = static_cast<QKeyEvent*>(event);
            if (e->key() == Qt::Key_F1) {
                showLookup();
                return true;
            }
            // Keys the lookup uses stop here; the others go on to the box as normal typing.
            if (names->nameKey(e)) return true;
        } else if (event->type() == QEvent::FocusOut) {
            // Not returned as handled: the box must still receive the event to finish losing the
            // focus.
            names->nameLeft(event);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordDialog::PickerClick() {
    if (!m_spec.picker.result) return;
    try {
        // Code and name are taken together, and just when the picker reports a choice; otherwise
        // the earlier choice stays.
        if (runPicker(m_spec.picker.pickerClass, m_spec.picker.result->close_count)) {
            m_code = m_spec.picker.result->code;
            for (const RecordField& f : fields())
                if (f.box == RecordBox::Picker) setText(f.field, m_spec.picker.result->name);
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: picker failed: %s", qPrintable(windowTitle()), e.what());
    }
}

// Table and column names come from the descriptors, while the typed number is bound as a
// parameter, so quotes in it cannot break the statement. Database errors pass to add(), which
// reports them.
bool RecordDialog::numberExists(const QString& number) {
    db::Query q;
    q.sql().add(
        QStringLiteral("select top 1 * from %1 where %2=:n").arg(m_list->descriptor().table, m_spec.numberField));
    q.paramByName(QStringLiteral("n")).setAsString(number);
    q.open();
    return !q.isEmpty();
}

bool RecordDialog::checkPicked() {
    QString pickerField;
    for (const RecordField& f : fields())
        if (f.box == RecordBox::Picker) pickerField = f.field;
    // The pick is optional: an empty picker box passes without a database test.
    if (pickerField.isEmpty() || text(pickerField).isEmpty()) return true;
    db::Query q;
    // checkSql has to end right where the value belongs, for example "... where x=", which becomes
    // "... where x=:code".
    q.sql().add(m_spec.picker.checkSql + QStringLiteral(":code"));
    q.paramByName(QStringLiteral("code")).setAsString(m_code);
    q.open();
    if (!q.isEmpty()) return true;
    ui::info(m_spec.picker.missingMessage, this);
    focusField(pickerField);
    return false;
}

// Input is checked before the transaction opens, so no transaction waits on those messages. From
// beginTrans() on, each early return has to roll back first.
void RecordDialog::add() {
    const bool automatic = autoNumber();
    if (!automatic) {
        const QString number = text(m_spec.numberField);
        if (number.isEmpty()) {
            ui::info(m_spec.emptyNumber, this);
            focusField(m_spec.numberField);
            return;
        }
        try {
            if (numberExists(number)) {
                ui::info(m_spec.duplicateNumber, this);
                focusField(m_spec.numberField);
                return;
            }
        } catch (const std::exception& e) {
            qCWarning(lcApp, "%s: number test failed: %s", qPrintable(windowTitle()), e.what());
            ui::info(QStringLiteral("保存数据时出现错误!"), this);
            return;
        }
    }
    if (!nameAndPickValid()) return;

    db::Connection* con = db::Connection::defaultConnection();
    db::Query* q = m_list->ADOQuery1;
    con->beginTrans();
    if (automatic) {
        try {
            // The number goes into its box, from where the reserved-number test and the field loop
            // below read it like a typed one.
            setText(m_spec.numberField,
                    ::TakeSerialNumber(m_spec.serialKey, m_spec.serialPrefix, m_spec.serialName,
                                       m_list->descriptor().table, m_spec.numberField));
        } catch (const std::exception& e) {
            con->rollbackTrans();
            qCWarning(lcApp, "%s: number not taken: %s", qPrintable(windowTitle()), e.what());
            ui::info(m_spec.serialFailed, this);
            return;
        }
    }
    if (!m_spec.reservedNumber.isEmpty() && text(m_spec.numberField) == m_spec.reservedNumber) {
        con->rollbackTrans();
        ui::info(m_spec.reservedMessage, this);
        return;
    }
    try {
        q->append();
        for (const RecordField& f : fields()) {
            // Check and combo boxes are not stored for a new record; the spec's stopField, if it
            // names one, starts at "N".
            if (f.box == RecordBox::Check || f.box == RecordBox::Combo) continue;
            q->fieldByName(f.field).setValue(text(f.field));
        }
        // The loop stored the picker's visible name; its code goes into a separate column.
        if (!m_spec.picker.codeField.isEmpty()) q->fieldByName(m_spec.picker.codeField).setValue(m_code);
        if (!m_spec.stopField.isEmpty()) q->fieldByName(m_spec.stopField).setValue(QStringLiteral("N"));
        q->post();
        con->commitTrans();
    } catch (const std::exception& e) {
        saveFailed(q, con, e);
        return;
    }
    if (ui::ask(QStringLiteral("还要添加数据吗?"), this)) {
        // When the user goes on adding, the dialog stays open with empty boxes, and an automatic
        // number is taken afresh at the next save.
        clearBoxes();
        hideLookup();
        focusField(automatic ? m_spec.nameField : m_spec.numberField);
    } else {
        accept();
    }
}

// Shared by add() and modify(). On false the user has already been told, so the callers just
// return.
bool RecordDialog::nameAndPickValid() {
    if (text(m_spec.nameField).isEmpty()) {
        ui::info(m_spec.emptyName, this);
        focusField(m_spec.nameField);
        return false;
    }
    try {
        return checkPicked();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: picker check failed: %s", qPrintable(windowTitle()), e.what());
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return false;
    }
}

void RecordDialog::saveFailed(db::Query* q, db::Connection* con, const std::exception& e) {
    // The query leaves its insert or edit state before the rollback, so the list is not left with
    // a half-entered row. Both tests are needed because the error may come before editing began or
    // after the transaction ended.
    if (q->state() != db::DataSet::State::Browse) q->cancel();
    if (con->inTransaction()) con->rollbackTrans();
    qCWarning(lcApp, "%s: save failed: %s", qPrintable(windowTitle()), e.what());
    ui::info(QStringLiteral("保存数据时出现错误!"), this);
}

void RecordDialog::clearBoxes() {
    for (const RecordField& f : fields())
        setText(f.field, QString());
    // add() writes m_code whatever the picker box shows, so an emptied box with the old code would
    // store that code in the next record.
    m_code.clear();
}

// Does nothing here. An override runs inside the transaction before the row is edited; if it
// throws, modify() rolls back and the row stays as it was.
void RecordDialog::beforeModifyPost(const QVariantMap&, const QVariantMap&) {}

void RecordDialog::modify() {
    if (!nameAndPickValid()) return;
    db::Connection* con = db::Connection::defaultConnection();
    db::Query* q = m_list->ADOQuery1;
    // Taken before q->edit(), so the hook gets the stored values beside the new ones.
    const QVariantMap oldRow = m_list->currentValues();
    // Holds the text of all boxes, check and combo boxes included, unlike add(). The map is sorted
    // by key, so the fields are set in name order, not box order.
    QVariantMap newRow;
    for (const RecordField& f : fields())
        newRow.insert(f.field, text(f.field));
    if (!m_spec.picker.codeField.isEmpty()) newRow.insert(m_spec.picker.codeField, m_code);
    con->beginTrans();
    try {
        beforeModifyPost(oldRow, newRow);
        if (!m_spec.reservedNumber.isEmpty() &&
            newRow.value(m_spec.numberField).toString() == m_spec.reservedNumber) {
            con->rollbackTrans();
            ui::info(m_spec.reservedMessage, this);
            return;
        }
        q->edit();
        for (auto it = newRow.cbegin(); it != newRow.cend(); ++it)
            q->fieldByName(it.key()).setValue(it.value());
        q->post();
        con->commitTrans();
    } catch (const std::exception& e) {
        saveFailed(q, con, e);
        return;
    }
    accept();
}

void RecordDialog::query() {
    db::Condition c;
    try {
        for (const RecordField& f : fields()) {
            const QString t = text(f.field);
            if (t.isEmpty()) continue;
            if (f.box == RecordBox::Picker) {
                // Matching by prefix takes in everything below the chosen code: "01" also finds
                // "0102". A name without a code adds no condition.
                if (!m_code.isEmpty()) c.like(m_spec.picker.codeField, m_code, db::Condition::Like::Prefix);
                continue;
            }
            // A "contains" box takes a pattern: the user's % and _ keep their meaning.
            if (f.match == RecordMatch::Contains)
                c.like(f.field, t, db::Condition::Like::ContainsWildcards);
            else if (f.match == RecordMatch::Prefix)
                c.like(f.field, t, db::Condition::Like::Prefix);
            else
                c.equals(f.field, t);
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: query refused: %s", qPrintable(windowTitle()), e.what());
        // The condition's own message is shown, as it concerns what the user typed; the failure of
        // the database below gets a general text and its details go to the log.
        ui::info(QString::fromUtf8(e.what()), this);
        return;
    }
    try {
        m_list->requery(QStringLiteral("select * from %1 ").arg(m_list->descriptor().table), c);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: query failed: %s", qPrintable(windowTitle()), e.what());
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

} // namespace frames
