#include "frames/query_dialog.h"

#include "frames/line_target.h"
#include "frames/picker.h"
#include "frames/query_grid.h"
#include "frames/warehouse_list.h"

#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/ui/boxes.h"
#include "platform/ui/toolbar.h"
#include "shell/sp_public_unit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace frames {

DateTimePicker::DateTimePicker(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    check = new QCheckBox(this);
    edit = new QDateEdit(this);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    ui::dateBox(edit);
    row->addWidget(check);
    row->addWidget(edit, 1);
    setFocusProxy(edit);
}

bool DateTimePicker::checked() const { return check->isChecked(); }
void DateTimePicker::setChecked(bool on) { check->setChecked(on); }
QDate DateTimePicker::date() const { return edit->date(); }
void DateTimePicker::setDate(const QDate& d) { edit->setDate(d); }

namespace {

// What a code-tree picker leaves when it closes.
Tsp_fl* treeChoice(Picker p) {
    switch (p) {
    case Picker::Category:
        return &fl_select;
    case Picker::Region:
        return &dq_select;
    case Picker::Industry:
        return &hy_select;
    case Picker::Department:
        return &bm_select;
    case Picker::PartnerCategory:
        return &wldwfl_select;
    default:
        return nullptr;
    }
}

void upperOnEdit(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString up = t.toUpper();
        if (up != t) {
            const int pos = e->cursorPosition();
            e->setText(up);
            e->setCursorPosition(pos);
        }
    });
}

} // namespace

QueryInput treeInput(Picker tree, const QString& label, const QString& widget, const QString& column,
                     const QString& button) {
    QueryInput in;
    in.kind = InputKind::Category;
    in.label = label;
    in.widget = widget;
    in.column = column;
    in.picker = tree;
    in.button = button;
    return in;
}

QueryDialogFrame::QueryDialogFrame(QueryDialogSpec descriptor, QWidget* parent)
    : QDialog(parent), m_dialog(std::move(descriptor)) {
    setupWindow();
    auto* outer = new QVBoxLayout(this);
    if (m_dialog.labelsAbove) outer->setContentsMargins(8, 4, 8, 6);
    setupBoxes(outer);
    setupButtons(outer);
    setFixedSize(m_dialog.size.isValid() ? m_dialog.size : sizeHint());
    FormCreate();
    // Created for each use, so showing and creating are one moment.
    FormShow();
}

void QueryDialogFrame::setupWindow() {
    QString name = m_dialog.className;
    if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
    setObjectName(name);
    setWindowTitle(QStringLiteral("查询"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
}

QList<int> QueryDialogFrame::boxOrder() const {
    QList<int> placed;
    for (const QString& w : m_dialog.tabOrder)
        for (int i = 0; i < m_dialog.inputs.size(); ++i)
            if (m_dialog.inputs[i].widget == w && !placed.contains(i)) placed << i;
    for (int i = 0; i < m_dialog.inputs.size(); ++i)
        if (!placed.contains(i)) placed << i;
    return placed;
}

void QueryDialogFrame::setupBoxes(QVBoxLayout* outer) {
    auto* layout = new QGridLayout;
    outer->addLayout(layout);
    QueryGrid grid(this, layout, m_dialog.labelsAbove, m_dialog.aloneOnRow);
    for (int i : boxOrder()) {
        const QueryInput& in = m_dialog.inputs[i];
        const QueryBox box = makeBox(in);
        if (!in.button.isEmpty()) addPickerButton(box.pair, i);
        const auto shape = in.kind == InputKind::Choice      ? QueryGrid::Shape::Group
                           : in.kind == InputKind::DateRange ? QueryGrid::Shape::Range
                                                             : QueryGrid::Shape::Box;
        grid.add(shape, in.label, in.widget, box.pair, box.dateTo);
    }
    grid.finish();
}

QueryDialogFrame::QueryBox QueryDialogFrame::makeBox(const QueryInput& in) {
    QueryBox made;
    made.pair = new QWidget(this);
    auto* h = new QHBoxLayout(made.pair);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    QWidget* box = nullptr;
    switch (in.kind) {
    case InputKind::Text:
    case InputKind::Category: {
        auto* e = new QLineEdit(made.pair);
        if (in.kind == InputKind::Category) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus); // reached through its button
            e->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; color: blue; }"));
        }
        if (in.upperCase) upperOnEdit(e);
        box = e;
        break;
    }
    case InputKind::Combo:
    case InputKind::Warehouse: {
        auto* c = new QComboBox(made.pair);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(in.items);
        ui::dropDownBox(c, m_dialog.dropOnTyping ? ui::Completion::Popup : ui::Completion::Inline);
        if (in.upperCase) upperOnEdit(c->lineEdit());
        box = c;
        break;
    }
    case InputKind::Year: {
        auto* y = new QDateEdit(made.pair);
        y->setDisplayFormat(QStringLiteral("yyyy年"));
        ui::dateBox(y);
        box = y;
        break;
    }
    case InputKind::Choice:
        h->addWidget(makeChoiceGroup(in, made.pair), 1);
        break;
    case InputKind::DateRange: {
        auto* from = new DateTimePicker(made.pair);
        from->setObjectName(in.widget);
        auto* to = new DateTimePicker(this);
        to->setObjectName(in.widget2);
        if (!in.dateFormat.isEmpty()) {
            from->edit->setDisplayFormat(in.dateFormat);
            to->edit->setDisplayFormat(in.dateFormat);
        }
        h->addWidget(from, 1);
        from->edit->installEventFilter(this);
        to->edit->installEventFilter(this);
        made.dateTo = to;
        break;
    }
    }
    if (box) {
        box->setObjectName(in.widget);
        box->setMinimumWidth(m_dialog.labelsAbove ? 60 : 150);
        h->addWidget(box, 1);
        box->installEventFilter(this);
    }
    return made;
}

QGroupBox* QueryDialogFrame::makeChoiceGroup(const QueryInput& in, QWidget* pair) {
    auto* group = new QGroupBox(in.label, pair);
    group->setObjectName(in.widget);
    // The title is a label of the dialog; the choices keep the text colour of every
    // radio button.
    QPalette plain = group->palette();
    plain.setColor(QPalette::WindowText, plain.color(QPalette::WindowText)); // set, not inherited
    ui::paintBlue(group);
    auto* row = new QHBoxLayout(group);
    for (int k = 0; k < in.radios.size(); ++k) {
        auto* radio = new QRadioButton(in.items.value(k), group);
        radio->setPalette(plain);
        radio->setObjectName(in.radios[k]);
        radio->installEventFilter(this);
        row->addWidget(radio);
    }
    return group;
}

void QueryDialogFrame::addPickerButton(QWidget* pair, int input) {
    const QueryInput& in = m_dialog.inputs[input];
    auto* b = new QPushButton(pair);
    b->setObjectName(in.button);
    if (in.picker == Picker::Warehouses)
        b->setText(QStringLiteral("多仓库"));
    else
        ui::stylePickerButton(b);
    b->setFocusPolicy(Qt::NoFocus);
    pair->layout()->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, input] { pickerClick(input); });
}

void QueryDialogFrame::setupButtons(QVBoxLayout* outer) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton2->setAutoDefault(false);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    outer->addLayout(buttons);
    connect(SpeedButton1, &QPushButton::clicked, this, &QueryDialogFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QueryDialogFrame::SpeedButton2Click);
}

QueryDialogFrame::~QueryDialogFrame() = default;

void QueryDialogFrame::fillCombo(const QueryInput& in) {
    auto* c = findChild<QComboBox*>(in.widget);
    if (!c) return;
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(in.itemsSql);
        ADOQuery1->open();
        const QString keep = c->currentText();
        c->clear();
        for (ADOQuery1->first(); !ADOQuery1->eof(); ADOQuery1->next())
            c->addItem(ADOQuery1->field(0).asString());
        c->setCurrentIndex(-1);
        c->setEditText(keep);
        ADOQuery1->close();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "combo box not filled:" << in.widget << e.what();
    }
}

void QueryDialogFrame::FormCreate() {
    for (const QueryInput& in : m_dialog.inputs)
        if (in.fill == Fill::OnCreate) fillCombo(in);
}

void QueryDialogFrame::FormShow() {
    m_codes.clear();
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const bool year = m_dialog.dates == DateStart::Year;
    const QDate from0 = year ? QDate(today.year(), 1, 1) : first;
    const QDate to0 = year ? QDate(today.year(), 12, 31) : first.addMonths(1).addDays(-1);
    for (const QueryInput& in : m_dialog.inputs) {
        if (in.kind == InputKind::Choice) {
            if (auto* r = findChild<QRadioButton*>(in.radios.value(0))) r->setChecked(true);
            continue;
        }
        if (in.kind == InputKind::DateRange) {
            if (auto* from = findChild<DateTimePicker*>(in.widget)) {
                from->setDate(from0);
                from->setChecked(in.ticked);
            }
            if (auto* to = findChild<DateTimePicker*>(in.widget2)) {
                to->setDate(to0);
                to->setChecked(in.ticked);
            }
            continue;
        }
        if (in.kind == InputKind::Year) {
            if (auto* y = findChild<QDateEdit*>(in.widget)) y->setDate(first);
            continue;
        }
        if (in.fill == Fill::OnShow) fillCombo(in);
        if (auto* c = findChild<QComboBox*>(in.widget)) {
            c->setCurrentIndex(-1);
            c->setEditText(in.initial);
        } else if (auto* e = findChild<QLineEdit*>(in.widget)) {
            e->setText(in.initial);
        }
    }
}

QString QueryDialogFrame::textOf(const QueryInput& in) const {
    QString t;
    if (auto* c = findChild<QComboBox*>(in.widget))
        t = c->currentText();
    else if (auto* e = findChild<QLineEdit*>(in.widget))
        t = e->text();
    return in.upperCase ? t.toUpper() : t;
}

bool QueryDialogFrame::buildCondition(db::Condition& rows, db::Condition* outer, const QString& outerAlias) {
    // Dates come after the boxes, as in the statement the user knows.
    for (const QueryInput& in : m_dialog.inputs) {
        db::Condition& c = outer && !outerAlias.isEmpty() && in.column.startsWith(outerAlias) ? *outer : rows;
        switch (in.kind) {
        case InputKind::DateRange:
        case InputKind::Year:
        case InputKind::Choice:
            break;
        case InputKind::Category:
            if (!code(in.widget).isEmpty()) c.like(in.column, code(in.widget), db::Condition::Like::Prefix);
            break;
        case InputKind::Warehouse:
            if (!warehouseListCondition(textOf(in), in.column, c,
                                        in.message.isEmpty() ? m_dialog.warehouseMessage : in.message, this))
                return false;
            break;
        case InputKind::Text:
        case InputKind::Combo: {
            const QString t = textOf(in);
            if (t.isEmpty()) break;
            if (in.match == Match::Equals)
                c.equals(in.column, t);
            else
                // A "%" box takes a pattern: the user's own % and _ keep their meaning.
                c.like(in.column, t,
                       in.match == Match::Contains ? db::Condition::Like::ContainsWildcards
                                                   : db::Condition::Like::Prefix);
            break;
        }
        }
    }
    for (const QueryInput& in : m_dialog.inputs) {
        if (in.kind != InputKind::DateRange) continue;
        auto* from = findChild<DateTimePicker*>(in.widget);
        auto* to = findChild<DateTimePicker*>(in.widget2);
        const bool fromOn = from && from->checked(), toOn = to && to->checked();
        rows.dateRange(in.column, fromOn ? from->date() : QDate(), toOn ? to->date() : QDate());
    }
    // A state group follows the dates, and what an unticked range stands for comes last.
    for (const QueryInput& in : m_dialog.inputs) {
        if (in.kind != InputKind::Choice) continue;
        for (int k = 0; k < in.radios.size(); ++k) {
            auto* r = findChild<QRadioButton*>(in.radios[k]);
            if (r && r->isChecked() && !in.pieces.value(k).isEmpty()) rows.add(in.pieces[k]);
        }
    }
    for (const QueryInput& in : m_dialog.inputs) {
        if (in.kind != InputKind::DateRange || in.whenUnticked.isEmpty()) continue;
        const auto* from = findChild<DateTimePicker*>(in.widget);
        const auto* to = findChild<DateTimePicker*>(in.widget2);
        if (!(from && from->checked()) && !(to && to->checked())) rows.add(in.whenUnticked);
    }
    return true;
}

void QueryDialogFrame::SpeedButton1Click() {
    // A date being typed counts once the box loses its focus.
    if (auto* e = qobject_cast<QDateEdit*>(focusWidget())) {
        e->setEnabled(false);
        e->setEnabled(true);
        e->setFocus();
    }
    runQuery();
}

void QueryDialogFrame::SpeedButton2Click() { reject(); }

void QueryDialogFrame::pickerClick(int index) {
    const QueryInput& in = m_dialog.inputs.at(index);
    const QString cls = shell::pickerWindow(in.picker);
    auto* edit = findChild<QLineEdit*>(in.widget);
    switch (in.picker) {
    case Picker::Product: {
        const HandOver take = HandOver::mode(PickerChannel::Product, 5);
        if (runPicker(cls, PickedProduct.counter, &take) && edit) edit->setText(PickedProduct.code);
        break;
    }
    case Picker::Partner:
        if (runPicker(cls, wldw_select.close_count) && edit) edit->setText(wldw_select.wldwbh);
        break;
    case Picker::Staff:
        if (runPicker(cls, ry_select.close_count) && edit) edit->setText(ry_select.rybh);
        break;
    case Picker::Category:
    case Picker::Region:
    case Picker::Industry:
    case Picker::Department:
    case Picker::PartnerCategory: {
        Tsp_fl* choice = treeChoice(in.picker);
        if (runPicker(cls, choice->close_count)) {
            m_codes[in.widget] = choice->code;
            if (edit) edit->setText(choice->name);
        }
        break;
    }
    case Picker::Warehouses:
        if (runPicker(cls, ck_select.close_count))
            if (auto* c = findChild<QComboBox*>(in.widget)) c->setEditText(ck_select.name);
        break;
    case Picker::None:
    case Picker::Stock: // pickers of editor lines, never of a query box
    case Picker::StockBatch:
    case Picker::SupplierLink:
        break;
    }
}

void QueryDialogFrame::done(int r) {
    QList<Picker> used;
    for (const QueryInput& in : m_dialog.inputs)
        if (in.picker != Picker::None) used << in.picker;
    freePickers(used);
    QDialog::done(r);
}

bool QueryDialogFrame::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* c = qobject_cast<QComboBox*>(watched); c && c->view()->isVisible()) return false;
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace frames
