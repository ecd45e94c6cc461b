/*
 * Builds and runs the add, modify and query dialogs of a base-data list from the list's
 * BaseDataSpec. The constructor lays out one box per field in one of three layouts and files it in
 * m_boxes by field name; the later steps reach the boxes through box(), text() and setText(). The
 * first show fills them, and the confirm button or Enter then runs add(), modify() or query() by
 * the dialog's kind. Saves go through the list's own ADOQuery1, while the dialog's ADOQuery1 tests
 * for duplicate names.
 */
#include "frames/basedatadialog.h"

#include "frames/combo_items.h"

#include "frames/namelookup.h"
#include "frames/picker.h"
#include "frames/text_limits.h"

#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/connection.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/boxes.h"
#include "platform/ui/icons.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/serial_number.h"
#include "shell/sp_public_unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace frames {

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both count.
bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The fixed width of 65 is part of the centring arithmetic in buildTwoToARow.
QToolButton* dialogButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setFixedSize(65, 30);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QString saveFailedMessage() { return QStringLiteral("保存数据时出现错误!"); }

bool askAddAnother(QWidget* parent) { return ui::ask(QStringLiteral("还要添加数据吗?"), parent); }

namespace {

bool isEnter(int key) { return isEnterKey(key); }

const char* kAqua = "background: aqua;";

// The numbered record's buttons: the icon beside the blue caption.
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

ListDialog::ListDialog(Kind kind, QWidget* parent) : QDialog(parent), m_kind(kind) {}

ListDialog::~ListDialog() = default;

// FormShow runs on the first show only, so a dialog that is hidden and shown again keeps what was
// typed.
void ListDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Both the confirm button and the Enter key, through eventFilter, end here, so the two cannot
// differ in what they do.
void ListDialog::SpeedButton1Click() {
    switch (m_kind) {
    case Kind::Add:
        add();
        break;
    case Kind::Modify:
        modify();
        break;
    case Kind::Query:
        query();
        break;
    }
}

void ListDialog::SpeedButton2Click() { reject(); }

// DBGridEh1 mirrors the lookup's grid, so the two are set together; null clears both, and the
// lookup methods below then do nothing.
void ListDialog::setLookup(NameLookup* lookup) {
    m_lookup = lookup;
    DBGridEh1 = lookup ? lookup->grid() : nullptr;
}

// Places the list anew at each show, since its height is asked of the lookup at that moment.
void ListDialog::showLookup() {
    if (!m_lookup) return;
    placeLookup();
    m_lookup->show();
}

void ListDialog::hideLookup() {
    if (m_lookup) m_lookup->hide();
}

void ListDialog::takeLookup() {
    if (m_lookup) m_lookup->take();
}

void ListDialog::DBGridEh1DblClick() { takeLookup(); }

void ListDialog::FormClick() { hideLookup(); }

// A press that reaches the dialog itself, such as one on its empty ground, closes the suggestion
// list before the normal handling.
void ListDialog::mousePressEvent(QMouseEvent* e) {
    FormClick();
    QDialog::mousePressEvent(e);
}

// Without a parent the dialog belongs to the list. The steps have an order: the layout makes the
// boxes and labels, and the column limits, the lookup and the locked number all need them.
BaseDataDialog::BaseDataDialog(BaseDataListFrame* list, Kind kind, QWidget* parent)
    : ListDialog(kind, parent ? parent : list), m_list(list) {
    const BaseDataSpec& s = list->descriptor();
    setWindowTitle(kind == Kind::Add ? s.addCaption : kind == Kind::Modify ? s.modifyCaption : s.queryCaption);
    // The query exists only if the spec has a duplicate message. add() and modify() take a null
    // ADOQuery1 to mean that names may repeat.
    if (!s.duplicateMessage.isEmpty()) {
        ADOQuery1 = new db::Query(this);
        ADOQuery1->setObjectName(s.duplicateQueryName);
    }
    if (s.dialogLayout == DialogLayout::PairsToARow)
        buildPairsToARow();
    else if (oneARow())
        buildOneARow();
    else
        buildTwoToARow();
    // A query box may hold a pattern longer than any value; add and modify store what is typed.
    if (kind != Kind::Query) limitToColumns(s.table, m_boxes);
    // Needs the name box and the label texts, so it follows the layout.
    buildLookup();
    // The number cannot be changed once given. modify() still reads the disabled box and writes
    // the same value back.
    if (kind == Kind::Modify && !s.number.field.isEmpty())
        if (QWidget* number = box(s.number.field)) {
            number->setEnabled(false);
            if (QLabel* l = m_labels.value(s.number.field)) l->setStyleSheet(QStringLiteral("color: grey;"));
        }
}

BaseDataDialog::~BaseDataDialog() {
    // The picker's tree is fresh for each dialog.
    if (!descriptor().picker.pickerClass.isEmpty()) freePickers({descriptor().picker.pickerClass});
}

// The spec is read through the list at each call, even in the destructor, so the list must outlive
// the dialog.
const BaseDataSpec& BaseDataDialog::descriptor() const { return m_list->descriptor(); }

const QList<BaseDataField>& BaseDataDialog::fields() const { return descriptor().boxes(kind()); }

bool BaseDataDialog::oneARow() const { return descriptor().dialogLayout == DialogLayout::OneARow; }

// The name is formed before the label is appended, hence the + 1: the first is Label1. m_labels
// lets the lookup take its column titles, and FormShow and the constructor recolour the number's
// label.
QLabel* BaseDataDialog::makeLabel(const BaseDataField& f, const QString& caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QStringLiteral("Label%1").arg(labels.size() + 1));
    labels << l;
    m_labels.insert(f.field, l);
    return l;
}

// Makes the input widget of one field and files it in m_boxes. Line, decimal and picker boxes
// share one count, so a picker after two line boxes is Edit3. A widget name in the spec replaces
// the counted one.
QWidget* BaseDataDialog::makeBox(const BaseDataField& f) {
    const bool query = kind() == Kind::Query;
    // The query dialog may ask the remarks in one line.
    const Box shape = f.box == Box::Memo && query && descriptor().queryMemoAsLine ? Box::Line : f.box;
    QWidget* w = nullptr;
    QString name;
    switch (shape) {
    case Box::Line:
    case Box::Decimal:
    case Box::Picker: {
        auto* e = new QLineEdit(this);
        edits << e;
        // Here the box is already in the list, so its size is the number: the first is Edit1.
        name = QStringLiteral("Edit%1").arg(edits.size());
        if (shape == Box::Picker) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus); // read-only boxes and their buttons are no tab stops
            e->setStyleSheet(QStringLiteral("background: %1;").arg(descriptor().picker.background));
            // The layouts put this button beside the box right after makeBox returns, through the
            // member pickerButton.
            pickerButton = new QToolButton(this);
            pickerButton->setObjectName(descriptor().picker.button);
            ui::stylePickerButton(pickerButton);
            connect(pickerButton, &QToolButton::clicked, this, &BaseDataDialog::PickerClick);
        }
        w = e;
        break;
    }
    case Box::Memo: {
        auto* m = new QPlainTextEdit(this);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setTabChangesFocus(true); // Tab leaves the remarks as it leaves every other box
        if (!Memo1) Memo1 = m;
        name = QStringLiteral("Memo1");
        w = m;
        break;
    }
    case Box::Check:
        // The check box carries its title itself, which is why the grid layouts make no label for
        // it.
        CheckBox1 = new QCheckBox(f.title, this);
        CheckBox1->setStyleSheet(QStringLiteral("color: blue;"));
        name = QStringLiteral("CheckBox1");
        w = CheckBox1;
        break;
    case Box::Combo: {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        // Without an SQL the combo is a Y/N flag. add(), checkCombos() and this branch all tell
        // the two sorts of combo apart by the empty itemsSql.
        if (f.itemsSql.isEmpty())
            c->addItems({QStringLiteral("Y"), QStringLiteral("N")});
        else
            addItemsOf(c, f.itemsSql, "combo values");
        // Qt selects the first item when items are added to an empty combo; this leaves the box
        // blank until the user chooses.
        c->setCurrentIndex(-1);
        c->setMaxVisibleItems(20);
        // Typed text must not join the list, or checkCombos would find it there and accept it.
        c->setInsertPolicy(QComboBox::NoInsert);
        ui::dropDownBox(c);
        // The keys of an editable combo go to its inner line edit, so the event filter is set
        // there and not on the combo.
        c->lineEdit()->installEventFilter(this);
        w = c;
        break;
    }
    }
    w->setObjectName(f.widget.isEmpty() ? name : f.widget);
    if (shape != Box::Combo) w->installEventFilter(this);
    m_boxes.insert(f.field, w);
    return w;
}

// Places the boxes by coordinates in a fixed-size dialog: fields two to a row, then the memo
// across the full width, then the buttons. A single field without a memo gets a wide box of its
// own.
void BaseDataDialog::buildTwoToARow() {
    const BaseDataSpec& s = descriptor();
    const QSize size = kind() == Kind::Query ? s.queryDialogSize : s.dialogSize;
    setFixedSize(size);
    const bool query = kind() == Kind::Query;
    // A dialog lower than 200 packs its rows closer: they start at 6, 46, 86 instead of 10, 54,
    // 98.
    const bool compact = height() < 200;
    const int step = compact ? 40 : 44;
    const int top = compact ? 6 : 10;
    const int margin = 24;

    QList<const BaseDataField*> lines;
    const BaseDataField* memo = nullptr;
    for (const BaseDataField& f : fields()) {
        // The memo is kept back from the pairs, as it takes what height is left below them. In a
        // query that asks it in one line it is paired like the others.
        if (f.memo() && !(query && s.queryMemoAsLine))
            memo = &f;
        else
            lines << &f;
    }
    const bool single = lines.size() == 1 && !memo;
    // The name's label is red in add and modify, blue in the query.
    const auto label = [&](const BaseDataField& f, bool first) {
        QLabel* l = makeLabel(f, f.title + (query && !single ? QStringLiteral("%") : QString()));
        if (first) l->setStyleSheet(query ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
        return l;
    };

    if (single) {
        label(*lines.first(), true)->setGeometry(48, 40, width() - 96, 18);
        makeBox(*lines.first())->setGeometry(48, 60, width() - 96, 24);
    } else {
        // With a width of 400 a column is 200 - 24 - 8 = 168 wide: the left one runs from 24 to
        // 192, the right one from 208 to 376, which leaves 24 on both sides and 16 between.
        const int colWidth = width() / 2 - margin - 8;
        for (int i = 0; i < lines.size(); ++i) {
            const int x = i % 2 == 0 ? margin : width() / 2 + 8;
            const int y = top + (i / 2) * step;
            label(*lines[i], i == 0)->setGeometry(x, y, colWidth, 16);
            makeBox(*lines[i])->setGeometry(x, y + 17, colWidth, 22);
        }
        if (memo) {
            // The + 1 rounds an odd count up: three boxes fill two rows, so at a step of 44 the
            // memo's label is at 10 + 2 * 44 = 98. The memo itself ends 50 above the bottom edge,
            // clear of the buttons, which start at 42.
            const int y = top + ((lines.size() + 1) / 2) * step;
            label(*memo, false)->setGeometry(margin, y, width() - 2 * margin, 16);
            makeBox(*memo)->setGeometry(margin, y + 17, width() - 2 * margin, height() - 50 - (y + 17));
        }
    }
    // This layout counts on at least one line, decimal or picker box among its fields; first()
    // must not be called on an empty list.
    Edit1 = edits.first();

    SpeedButton1 = dialogButton(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = dialogButton(this, "SpeedButton2", QStringLiteral("退出&Q"));
    const int y = height() - 42;
    // The buttons are 65 wide, so they span from 85 to 20 left of the middle and from 20 to 85
    // right of it.
    SpeedButton1->move(width() / 2 - 85, y);
    SpeedButton2->move(width() / 2 + 20, y);
    connect(SpeedButton1, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton2Click);
    setFocusProxy(Edit1);
}

// Uses a grid of three columns: label, box and picker button. A box without a button spans the
// last two, and a memo and its label span all three on rows of their own.
void BaseDataDialog::buildOneARow() {
    const BaseDataSpec& s = descriptor();
    resize(kind() == Kind::Query ? s.queryDialogSize : s.dialogSize);
    const bool query = kind() == Kind::Query;
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int row = 0;
    bool ruled = false;
    for (const BaseDataField& f : fields()) {
        QLabel* label = nullptr;
        if (f.box != Box::Check) {
            // Blue labels; the required ones red in add and modify.
            label = makeLabel(f, f.title);
            label->setStyleSheet(f.red && !query ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
        }
        QWidget* w = makeBox(f);
        if (f.box == Box::Memo) {
            w->setFixedHeight(60);
            // ruled keeps this to one line, above the first memo; the query dialog has none.
            if (s.lineBeforeMemos && !query && !ruled) {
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
        if (f.box == Box::Picker) {
            grid->addWidget(w, row, 1);
            grid->addWidget(pickerButton, row, 2);
        } else {
            grid->addWidget(w, row, 1, 1, 2);
        }
        ++row;
    }
    if (!edits.isEmpty()) Edit1 = edits.first();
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
    connect(SpeedButton1, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton2Click);
}

// Each field takes two grid columns, label and box, so column is 0 for the left pair and 2 for the
// right one. Three fields land at row 0 column 0, row 0 column 2 and row 1 column 0.
void BaseDataDialog::buildPairsToARow() {
    const BaseDataSpec& s = descriptor();
    const bool query = kind() == Kind::Query;
    setFixedSize(query ? s.queryDialogSize : s.dialogSize);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(16, 14, 16, 10);
    g->setVerticalSpacing(8);
    if (!query) g->setHorizontalSpacing(8);
    int row = 0, column = 0;
    for (const BaseDataField& f : fields()) {
        // Blue labels, a "contains" box marked with %; the required ones red in add and modify.
        QLabel* label = nullptr;
        if (f.box != Box::Check) {
            label = makeLabel(f,
                              f.title + (query && f.match == Match::Contains ? QStringLiteral("%") : QString()));
            label->setStyleSheet(f.red && !query ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
        }
        QWidget* w = makeBox(f);
        // A new row is not stopped: add keeps the flag's place, hidden.
        if (f.box == Box::Check && kind() == Kind::Add) w->hide();
        if (f.memo()) {
            // A memo takes a whole row, so a half-filled row is closed first; column is then 0
            // again for the field after it.
            if (column) ++row, column = 0;
            const bool lines = qobject_cast<QPlainTextEdit*>(w);
            // In a query that asks the remarks in one line, makeBox returned a line edit, which
            // keeps its own height.
            if (lines) w->setFixedHeight(60);
            g->addWidget(label, row, 0, lines ? Qt::AlignTop : Qt::Alignment());
            g->addWidget(w, row++, 1, 1, 3);
            continue;
        }
        if (label) g->addWidget(label, row, column);
        if (f.box == Box::Picker) {
            // Box and button share one grid cell, so the pairs beside and below them stay aligned.
            auto* pair = new QHBoxLayout;
            pair->setSpacing(0);
            pair->addWidget(w);
            pair->addWidget(pickerButton);
            g->addLayout(pair, row, column + 1);
        } else {
            g->addWidget(w, row, column + 1);
        }
        // From the left pair to the right one, or from the right one to the start of the next row.
        column = column ? 0 : 2;
        if (!column) ++row;
    }
    // An odd number of fields leaves the last row half filled; the buttons must go below it, not
    // over it.
    if (column) ++row;
    if (!edits.isEmpty()) Edit1 = edits.first();
    SpeedButton1 = dialogButton(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = dialogButton(this, "SpeedButton2", QStringLiteral("退出&Q"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addSpacing(30);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    g->addLayout(buttons, row, 0, 1, 4);
    if (!query) g->setRowStretch(row + 1, 1);
    connect(SpeedButton1, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton2Click);
}

// Sets up the suggestions under the name box for add and modify. Without a lookup query name in
// the spec, or if the name has no line edit, there is no lookup and the lookup methods do nothing.
// The number, if the table has one, is shown as a second column.
void BaseDataDialog::buildLookup() {
    const BaseDataSpec& s = descriptor();
    QLineEdit* name = nameBox();
    if (kind() == Kind::Query || s.lookupQueryName.isEmpty() || !name) return;
    // Takes the titles from the labels on screen, so both read the same; a field without a label
    // gets an empty title.
    const auto title = [this](const QString& field) {
        const QLabel* l = m_labels.value(field);
        return l ? l->text() : QString();
    };
    grid::DBGrid::Column n;
    n.fieldName = s.nameField();
    n.title = title(s.nameField());
    n.width = lookupNameWidth();
    QList<grid::DBGrid::Column> columns{n};
    if (!s.number.field.isEmpty()) {
        grid::DBGrid::Column c;
        c.fieldName = s.number.field;
        c.title = title(s.number.field);
        c.width = s.number.lookupWidth;
        columns << c;
    }
    // The user's % and _ keep their meaning here as in the query dialog.
    setLookup(new NameLookup(this, name, s.table, columns, s.lookupQueryName, true));
    // The lookup's own query, held here under a second name; it is not a separate one.
    ADOQuery2 = nameLookup()->query();
}

// The modify dialog may have its own width; zero means the common one. buildLookup and placeLookup
// both ask here, so that the column and the list around it agree.
int BaseDataDialog::lookupNameWidth() const {
    const BaseDataSpec& s = descriptor();
    return kind() == Kind::Modify && s.modifySuggestWidth > 0 ? s.modifySuggestWidth : s.suggestWidth;
}

// Called by showLookup once it has a lookup, so the grid is there. In a dialog 400 wide, a list
// 240 wide under a box at 208 is moved to 400 - 240 - 4 = 156; a list too wide for the dialog
// starts at 0.
void BaseDataDialog::placeLookup() {
    // The list lies over the boxes below the name, as wide as its columns.
    QLineEdit* name = nameBox();
    const QPoint at = name->mapTo(this, QPoint(0, name->height()));
    const BaseDataSpec& s = descriptor();
    int w = lookupNameWidth() + 2 * DBGridEh1->frameWidth();
    if (!s.number.field.isEmpty()) w += s.number.lookupWidth + 4; // and the line between the columns
    // A width given in the spec replaces the sum computed above.
    if (s.lookupWidth > 0) w = s.lookupWidth;
    // Moved left as far as needed to show its columns inside the dialog.
    DBGridEh1->setGeometry(qMax(0, qMin(at.x(), width() - w - 4)), at.y(), w, nameLookup()->gridHeight());
}

// Tries the exact field name first, then ignores case, so spec entries that write a column
// differently still meet. Null if the dialog has no box for the field.
QWidget* BaseDataDialog::box(const QString& field) const {
    if (QWidget* w = m_boxes.value(field)) return w;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0) return it.value();
    return nullptr;
}

QLineEdit* BaseDataDialog::nameBox() const { return qobject_cast<QLineEdit*>(box(descriptor().nameField())); }

// Gives an empty string for a field without a box, as qobject_cast passes null through. A check
// box reads as Y or N and so is never empty, unlike the other boxes.
QString BaseDataDialog::text(const QString& field) const {
    QWidget* w = box(field);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    return {};
}

// Counterpart of text(). A check box is ticked by exactly "Y" and cleared by anything else, which
// is how clearBoxes resets it. A field without a box is ignored.
void BaseDataDialog::setText(const QString& field, const QString& value) {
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

// Numbers come from the counter only when all of this holds: a new record, a number field, a
// serial key in the spec and the setting sp_sz.bh at 1. Otherwise the user types the number.
bool BaseDataDialog::autoNumber() const {
    const BaseDataNumber& n = descriptor().number;
    return kind() == Kind::Add && !n.field.isEmpty() && !n.serialKey.isEmpty() && sp_sz.bh == 1;
}

void BaseDataDialog::focusField(const QString& field) {
    if (QWidget* w = box(field)) w->setFocus();
}

// Prepares the boxes on the first show. Modify loads the list's current row, an add with automatic
// numbers locks the number box, and each kind then puts the focus where typing should start.
void BaseDataDialog::FormShow() {
    const BaseDataSpec& s = descriptor();
    m_code.clear();
    // A record with a number starts at its number unless the counter gives it.
    const QString first = s.number.field.isEmpty() || autoNumber() ? s.nameField() : s.number.field;
    if (kind() == Kind::Modify) {
        const QVariantMap row = m_list->currentValues();
        // Decimals are shown through their mask; the other values go in as the row's text.
        for (const BaseDataField& f : fields())
            setText(f.field, f.box == Box::Decimal
                                 ? db::formatNumber(row.value(f.field).toDouble(), maskText(f.mask))
                                 : row.value(f.field).toString());
        // The picker box shows a name, but the code is what is stored, so it is kept beside the
        // box.
        if (!s.picker.codeField.isEmpty()) m_code = row.value(s.picker.codeField).toString();
        // modify() compares against this to see whether the name was changed.
        m_oldName = row.value(s.nameField()).toString();
        focusField(s.nameField());
        return;
    }
    if (autoNumber()) {
        // The box stays empty until add() takes a number on saving, so typing in it is shut off.
        if (auto* number = qobject_cast<QLineEdit*>(box(s.number.field))) {
            number->setReadOnly(true);
            number->setFocusPolicy(Qt::NoFocus);
            number->setStyleSheet(QLatin1String(kAqua));
        }
        if (QLabel* l = m_labels.value(s.number.field)) l->setStyleSheet(QStringLiteral("color: blue;"));
    }
    focusField(kind() == Kind::Query ? (s.number.field.isEmpty() ? s.nameField() : s.number.field) : first);
}

// Opens the picker and takes its choice from the shared record p.result. Choosing the root counts
// as choosing nothing: code and box are both emptied, so checkPicked lets it pass and query() sets
// no condition. A failing picker is logged and the boxes stay as they were.
void BaseDataDialog::PickerClick() {
    const BaseDataPickerBox& p = descriptor().picker;
    if (!p.result) return;
    try {
        if (runPicker(p.pickerClass, p.result->close_count)) {
            const bool root = !p.rootCode.isEmpty() && p.result->code == p.rootCode;
            m_code = root ? QString() : p.result->code;
            for (const BaseDataField& f : fields())
                if (f.box == Box::Picker) setText(f.field, root ? QString() : p.result->name);
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: picker failed: %s", qPrintable(windowTitle()), e.what());
    }
}

// The picked code has no box of its own and must be cleared with the rest, or the next record
// would be stored with the last one's code.
void BaseDataDialog::clearBoxes() {
    for (const BaseDataField& f : fields())
        setText(f.field, QString());
    m_code.clear();
}

// Hook for further tests of the name. An override that returns false must tell the user why, since
// refuseName then only moves the focus.
bool BaseDataDialog::checkName(const QString&) { return true; }

// Hook for values that have no box. It runs before the transaction, and false drops the add
// without a message from here. A box for the same field overwrites the value given here.
bool BaseDataDialog::newRowValues(QVariantMap&) { return true; }

// Hook called just before the row is edited, inside the transaction if there is one. An exception
// thrown here stops the save and takes the same path as a failed post.
void BaseDataDialog::beforeModifyPost(const QVariantMap&, const QVariantMap&) {}

// True means that the save must stop.
bool BaseDataDialog::refuseName() {
    const BaseDataSpec& s = descriptor();
    const QString name = text(s.nameField());
    if (name.isEmpty()) {
        ui::info(s.emptyMessage, this);
        focusField(s.nameField());
        return true;
    }
    if (!checkName(name)) {
        focusField(s.nameField());
        return true;
    }
    return false;
}

// Needs the dialog's ADOQuery1, so callers test it for null first. Database errors are thrown on
// to the caller. The record being edited is not left out of the search, which is why modify() asks
// only after the name has changed.
bool BaseDataDialog::nameTaken(const QString& name) {
    const BaseDataSpec& s = descriptor();
    db::Condition c;
    // The name is bound as a parameter, so quotes in it cannot break the statement.
    c.add(s.nameField() + QStringLiteral("=?"), {name});
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(QStringLiteral("select top 1 * from ") + s.table + c.where());
    c.bind(*ADOQuery1);
    ADOQuery1->open();
    const bool taken = !ADOQuery1->isEmpty();
    ADOQuery1->close();
    return taken;
}

bool BaseDataDialog::numberExists(const QString& number) {
    const BaseDataSpec& s = descriptor();
    db::Query q;
    q.sql().add(QStringLiteral("select top 1 * from %1 where %2=:n").arg(s.table, s.number.field));
    q.paramByName(QStringLiteral("n")).setAsString(number);
    q.open();
    return !q.isEmpty();
}

// Tests a typed number before an add. A database error counts as not valid, so no record is saved
// on a number that could not be checked.
bool BaseDataDialog::numberValid() {
    const BaseDataNumber& n = descriptor().number;
    const QString number = text(n.field);
    if (number.isEmpty()) {
        ui::info(n.emptyMessage, this);
        focusField(n.field);
        return false;
    }
    try {
        if (numberExists(number)) {
            ui::info(n.duplicateMessage, this);
            focusField(n.field);
            return false;
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: number test failed: %s", qPrintable(windowTitle()), e.what());
        ui::info(saveFailedMessage(), this);
        return false;
    }
    return true;
}

// Makes sure the picked code still has its entry in the database before it is stored. An empty
// picker box passes, as the choice is optional.
bool BaseDataDialog::checkPicked() {
    const BaseDataPickerBox& p = descriptor().picker;
    QString pickerField;
    for (const BaseDataField& f : fields())
        if (f.box == Box::Picker) pickerField = f.field;
    if (pickerField.isEmpty() || text(pickerField).isEmpty()) return true;
    try {
        db::Query q;
        // The parameter is appended to the spec's text, so checkSql must end right where the code
        // belongs, such as after an equals sign.
        q.sql().add(p.checkSql + QStringLiteral(":code"));
        q.paramByName(QStringLiteral("code")).setAsString(m_code);
        q.open();
        if (!q.isEmpty()) return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: picker check failed: %s", qPrintable(windowTitle()), e.what());
        ui::info(saveFailedMessage(), this);
        return false;
    }
    ui::info(p.missingMessage, this);
    focusField(pickerField);
    return false;
}

// Tests the required (red) combos filled by SQL; optional ones and Y/N flags are skipped. Stops at
// the first fault, with the focus on that box.
bool BaseDataDialog::checkCombos() {
    for (const BaseDataField& f : fields()) {
        auto* c = qobject_cast<QComboBox*>(box(f.field));
        if (!c || f.itemsSql.isEmpty() || !f.red) continue;
        const QString t = c->currentText();
        // MatchFixedString ignores case, so "abc" passes for a listed "ABC", and the text is then
        // saved as typed.
        const QString message = t.isEmpty() ? f.title + QStringLiteral("不能为空!")
                                : c->findText(t, Qt::MatchFixedString) < 0
                                    ? QStringLiteral("没有这个%1,请从下拉框中选择!").arg(f.title)
                                    : QString();
        if (message.isEmpty()) continue;
        ui::info(message, this);
        c->setFocus();
        return false;
    }
    return true;
}

// Reads all decimal boxes into values, or stops at the first bad one and returns false. An empty
// box becomes 0; "1e5" and "1.2.3" are refused as no decimals, and "-5" fits the pattern but is
// refused as below zero.
bool BaseDataDialog::readDecimals(QVariantMap& values) {
    // Digits with at most one point: the number reader alone would also take "inf", "nan" and
    // exponents, and store them as infinite or empty values.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    for (const BaseDataField& f : fields()) {
        if (f.box != Box::Decimal) continue;
        auto* e = qobject_cast<QLineEdit*>(box(f.field));
        if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("0"));
        const QString t = e->text().trimmed();
        bool ok = plain.match(t).hasMatch();
        double v = ok ? t.toDouble(&ok) : 0;
        QString message = !ok     ? QStringLiteral("您输入的不是小数类型的%1!").arg(f.title)
                          : v < 0 ? f.title + QStringLiteral("不能小于零!")
                                  : QString();
        // Stored as its mask shows it.
        const QString mask = maskText(f.mask);
        if (message.isEmpty() && !mask.isEmpty())
            v = db::formatNumber(v, mask).remove(QLatin1Char(',')).toDouble();
        // Tested after the masking, since that is the value to be stored.
        if (message.isEmpty() && !db::withinFigureLimit(v)) message = f.title + QStringLiteral("超出允许范围!");
        if (!message.isEmpty()) {
            ui::info(message, this);
            e->setFocus();
            return false;
        }
        values.insert(f.field, v);
    }
    return true;
}

// True means that the number is refused and the user was told. An empty reserved value in the spec
// means that no number is reserved.
bool BaseDataDialog::reservedNumber(const QString& number) {
    const BaseDataNumber& n = descriptor().number;
    if (n.reserved.isEmpty() || number != n.reserved) return false;
    ui::info(n.reservedMessage, this);
    return true;
}

// Runs the checks of what was typed in order, each one telling the user itself, and writes only
// when all have passed. The counter's number is the exception: it is drawn inside the transaction,
// so it can be tested as reserved only there.
void BaseDataDialog::add() {
    const BaseDataSpec& s = descriptor();
    const bool automatic = autoNumber();
    if (!s.number.field.isEmpty() && !automatic && !numberValid()) return;
    if (refuseName()) return;
    if (ADOQuery1) {
        try {
            if (nameTaken(text(s.nameField()))) {
                ui::info(s.duplicateMessage, this);
                focusField(s.nameField());
                return;
            }
        } catch (const std::exception& e) {
            qCWarning(lcApp, "%s: duplicate test failed: %s", qPrintable(windowTitle()), e.what());
            ui::info(saveFailedMessage(), this);
            return;
        }
    }
    if (!checkCombos() || !checkPicked()) return;
    QVariantMap decimals;
    if (!readDecimals(decimals)) return;
    QVariantMap values;
    if (!newRowValues(values)) return;

    // The list's own dataset, not the dialog's query of the same name, so the new row is appended
    // to what the list shows.
    db::Query& ds = *m_list->ADOQuery1;
    db::Connection* con = ds.connection();
    // A numbered record takes its counter's number and its row together or not at all; a name
    // list appends its row as it stands, without a transaction.
    const bool tx = !s.number.field.isEmpty() && con;
    try {
        if (tx) con->beginTrans();
        if (automatic) {
            try {
                // The number goes into its box, and the field loop below then stores it like any
                // typed text.
                setText(s.number.field, ::TakeSerialNumber(s.number.serialKey, s.number.serialPrefix,
                                                           s.number.serialName, s.table, s.number.field));
            } catch (const std::exception& e) {
                con->rollbackTrans();
                qCWarning(lcApp, "%s: number not taken: %s", qPrintable(windowTitle()), e.what());
                ui::info(s.number.serialFailed, this);
                return;
            }
        }
        // Rolling back also gives up the number just drawn from the counter.
        if (!s.number.field.isEmpty() && reservedNumber(text(s.number.field))) {
            con->rollbackTrans();
            return;
        }
        ds.append();
        // Written before the boxes, so where both have a field, the box wins.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ds.fieldByName(it.key()).setValue(it.value());
        for (const BaseDataField& f : fields()) {
            // Flags are not taken from the dialog for a new row. The stop field is set to N below;
            // any other flag has to come from newRowValues.
            if (f.box == Box::Check || (f.box == Box::Combo && f.itemsSql.isEmpty())) continue;
            if (f.box == Box::Decimal)
                ds.fieldByName(f.field).setValue(decimals.value(f.field));
            else
                ds.fieldByName(f.field).setAsString(text(f.field));
        }
        if (!s.picker.codeField.isEmpty()) ds.fieldByName(s.picker.codeField).setValue(m_code);
        if (!s.number.stopField.isEmpty()) ds.fieldByName(s.number.stopField).setValue(QStringLiteral("N"));
        ds.post();
        if (tx) con->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: append failed: %s", qPrintable(windowTitle()), e.what());
        // Ends the unfinished append; otherwise the list's dataset would stay in insert state
        // after the message.
        if (ds.state() != db::DataSet::State::Browse) ds.cancel();
        try {
            // The commit may have failed with the transaction already ended, hence the test. The
            // inner try lets the user's message appear even if the rollback fails too.
            if (tx && con->inTransaction()) con->rollbackTrans();
        } catch (const std::exception& again) {
            qCWarning(lcApp, "%s: rollback failed: %s", qPrintable(windowTitle()), again.what());
        }
        ui::info(saveFailedMessage(), this);
        return;
    }
    // For another record the dialog stays open with empty boxes, and the focus goes back to the
    // first box the user has to type in.
    if (askAddAnother(this)) {
        clearBoxes();
        hideLookup();
        focusField(s.number.field.isEmpty() || automatic ? s.nameField() : s.number.field);
    } else {
        accept();
    }
}

// Checks the boxes as add() does, then writes them all to the list's current row. Whether a
// transaction is used is up to the spec here, while add() decides it by the number field.
void BaseDataDialog::modify() {
    const BaseDataSpec& s = descriptor();
    if (refuseName() || !checkCombos() || !checkPicked()) return;
    QVariantMap decimals;
    if (!readDecimals(decimals)) return;
    const QString name = text(s.nameField());
    const bool changed = name != m_oldName;
    // Without modifyWritesUnchanged the name alone decides: the same name closes the dialog with
    // nothing written. A list with more fields to edit needs that flag set.
    if (!changed && !s.modifyWritesUnchanged) {
        accept();
        return;
    }
    // Taken before the edit, so that beforeModifyPost can compare the old values with the new
    // ones.
    const QVariantMap oldRow = m_list->currentValues();
    QVariantMap newRow;
    // Unlike add(), this also stores the check boxes and Y/N combos.
    for (const BaseDataField& f : fields())
        newRow.insert(f.field, f.box == Box::Decimal ? decimals.value(f.field) : QVariant(text(f.field)));
    if (!s.picker.codeField.isEmpty()) newRow.insert(s.picker.codeField, m_code);
    if (!s.number.field.isEmpty() && reservedNumber(newRow.value(s.number.field).toString())) return;

    db::Query& ds = *m_list->ADOQuery1;
    db::Connection* conn = ds.connection();
    const bool tx = s.modifyInTransaction && conn;
    // Tells a failed commit from a failed post. Before the post, cancel() is enough to restore the
    // row; after it, the dataset already holds the new values.
    bool posted = false;
    try {
        if (tx) conn->beginTrans();
        // Asked only when the name was changed, since an unchanged one would find the record
        // itself.
        if (changed && ADOQuery1 && nameTaken(name)) {
            if (tx) conn->rollbackTrans();
            ui::info(s.duplicateMessage, this);
            focusField(s.nameField());
            return;
        }
        beforeModifyPost(oldRow, newRow);
        ds.edit();
        for (auto it = newRow.cbegin(); it != newRow.cend(); ++it)
            ds.fieldByName(it.key()).setValue(it.value());
        ds.post();
        posted = true;
        if (tx) conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: save failed: %s", qPrintable(windowTitle()), e.what());
        if (ds.state() == db::DataSet::State::Edit) ds.cancel();
        try {
            if (tx && conn->inTransaction()) conn->rollbackTrans();
            // The row on screen showed the rolled-back values: read back what the table holds.
            if (posted) ds.requery();
        } catch (const std::exception& again) {
            qCWarning(lcApp, "%s: rollback failed: %s", qPrintable(windowTitle()), again.what());
        }
        ui::info(saveFailedMessage(), this);
        return;
    }
    accept();
}

// Turns the filled boxes into conditions and has the list run them. Empty boxes set none, so an
// empty dialog asks for the whole table. The dialog is not closed here, so the user can refine the
// query.
void BaseDataDialog::query() {
    const BaseDataSpec& s = descriptor();
    db::Condition c;
    try {
        for (const BaseDataField& f : fields()) {
            const QString t = text(f.field);
            if (t.isEmpty()) continue;
            if (f.box == Box::Picker) {
                // A prefix test on the code, so choosing 01 also finds 0102 and the others below
                // it. The name in the box serves only to show that something was chosen.
                if (!m_code.isEmpty()) c.like(s.picker.codeField, m_code, db::Condition::Like::Prefix);
                continue;
            }
            // A "contains" box takes a pattern: the user's % and _ keep their meaning.
            if (f.match == Match::Contains)
                c.like(f.field, t, db::Condition::Like::ContainsWildcards);
            else if (f.match == Match::Prefix)
                c.like(f.field, t, db::Condition::Like::Prefix);
            else
                c.equals(f.field, t);
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: query refused: %s", qPrintable(windowTitle()), e.what());
        // A name list tells it as it tells a query the database refused: in an error box.
        if (s.queryFailedMessage.isEmpty())
            ui::error(QString::fromUtf8(e.what()), this);
        else
            ui::info(QString::fromUtf8(e.what()), this);
        return;
    }
    // Kept apart from the building of the conditions: a refused condition is reported in its own
    // words, a failed query by queryFailedMessage if the spec has one.
    try {
        m_list->requery(QStringLiteral("select * from ") + s.table, c, s.queryByName ? s.nameField() : QString());
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: query failed: %s", qPrintable(windowTitle()), e.what());
        if (s.queryFailedMessage.isEmpty())
            ui::error(QString::fromUtf8(e.what()), this);
        else
            ui::info(s.queryFailedMessage, this);
    }
}

// Handles the keys of the boxes. Returning true keeps a key from the box; whatever is not handled
// goes on to QDialog and the widget.
bool BaseDataDialog::eventFilter(QObject* watched, QEvent* event) {
    NameLookup* names = nameLookup();
    QLineEdit* name = nameBox();
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // The lookup is asked before the general keys, so a key it uses, by returning true from
        // nameKey, neither closes the dialog nor saves. In a query dialog names is null and this
        // is skipped.
        if (names && watched == name) {
            if (e->key() == Qt::Key_F1) {
                showLookup();
                return true;
            }
            if (names->nameKey(e)) return true;
        }
        if (e->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Enter in a one-line box or on the check box is 确定; in the memos it is a new line.
        if (isEnter(e->key()) && !qobject_cast<QPlainTextEdit*>(watched)) {
            SpeedButton1Click();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && names && watched == name) {
        // The lookup is only told that the name lost the focus; the event goes on, as the line
        // edit must see it too.
        names->nameLeft(event);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace frames
