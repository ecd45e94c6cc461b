/*
 * Builds and runs the dialog that edits one document type's entry settings, and holds the
 * functions that read and write those settings in sp_kdszb. The constructor makes just the widgets
 * the descriptor offers and fills the drop-down lists; the stored values are read on the first
 * show. Widgets that are not offered stay null, and the later steps test those pointers to know
 * which settings the type has. On confirming, checkDefaults tests the input, settingRows turns the
 * widgets into rows, and storeEntrySettings writes them in one transaction. Reading and writing
 * build a row's key the same way, from the type's prefix and entryKeySuffix, so the two must stay
 * in step.
 */
#include "frames/entry_settings.h"

#include "frames/picker.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/boxes.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/sp_public_unit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace frames {

namespace {

// The stored texts of a row's required flag.
const QString kRequired = QStringLiteral("Y");
const QString kOptional = QStringLiteral("N");

// The position of a caption is the number of its PriceKind: addPriceRow uses one index from 0 to 6
// for both, so the order here must follow the enum's values.
const char* const kPriceCaptions[] = {"成本价", "进价", "报价", "最低报价", "批发价", "零售价", "0"};

// For boxes that show a looked-up name. Without focus the box is skipped by Tab and by the mouse,
// so its text changes only through code.
void readOnlyBox(QLineEdit* e) {
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; }"));
    e->setFocusPolicy(Qt::NoFocus);
}

QLineEdit* textBox(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton* pickButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    ui::stylePickerButton(b);
    return b;
}

// The user may type in the box, but NoInsert keeps typed text out of the list. checkDefaults
// depends on that: it looks the typed text up among the items to see whether it is a listed name.
QComboBox* dropDown(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    ui::dropDownBox(c);
    return c;
}

// The name of the row whose key column holds `value`, and its disabled flag.
struct NamedRow {
    bool found = false;
    QString name, disabled;
};
// Table and column names are put into the SQL text, since a parameter can stand only for a value;
// callers must therefore pass fixed names from the code, and user input only as `value`. No row
// gives found = false with empty texts. Errors are passed on to the caller.
NamedRow lookup(const QString& table, const QString& key, const QString& nameColumn, const QString& flagColumn,
                const QString& value) {
    db::Query q;
    q.sql().add(QStringLiteral("select top 1 * from %1 where %2 =:v").arg(table, key));
    q.paramByName(QStringLiteral("v")).setValue(value);
    q.open();
    NamedRow r;
    if (q.isEmpty()) return r;
    r.found = true;
    r.name = q.fieldByName(nameColumn).asString();
    r.disabled = q.fieldByName(flagColumn).asString();
    return r;
}

// An error is caught and logged here, so one list that cannot be read does not stop the dialog
// from being built. The box then keeps the items added before the error.
void fillList(QComboBox* box, const QString& sql, const char* column) {
    box->clear();
    try {
        db::Query q;
        q.sql().add(sql);
        q.open();
        for (q.first(); !q.eof(); q.next())
            box->addItem(q.fieldByName(column).asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "settings list not filled:" << sql << e.what();
    }
    // Adding the first item to an empty QComboBox makes it the current one. Without this reset, a
    // type with no stored default would show the first name of the list and save it as its
    // default.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

} // namespace

// The compare with "Y" is exact, so a bt of "y" or "" means not required.
EntrySetting entrySettingOf(const QString& bt, const QString& sz) {
    EntrySetting s;
    s.exists = true;
    s.required = bt == kRequired;
    s.value = sz;
    return s;
}

// With no row of that key the result is a default EntrySetting, whose exists is false; load tells
// a missing row from one with an empty value by that.
EntrySetting readEntrySetting(const QString& key) {
    db::Query q;
    q.sql().add(QStringLiteral("select top 1 * from sp_kdszb where gjz=:gjz"));
    q.paramByName(QStringLiteral("gjz")).setValue(key);
    q.open();
    if (q.isEmpty()) return {};
    return entrySettingOf(q.fieldByName("bt").asString(), q.fieldByName("sz").asString());
}

// With the prefix "cgddgl_", Handler gives the key "cgddgl_jbr". The suffixes are part of the
// stored keys: if one is changed, rows already stored under the old key are no longer found.
QString entryKeySuffix(EntryKey key) {
    switch (key) {
    case EntryKey::Handler:
        return QStringLiteral("jbr");
    case EntryKey::Warehouse:
        return QStringLiteral("ckmc");
    case EntryKey::OutWarehouse:
        return QStringLiteral("ckck");
    case EntryKey::InWarehouse:
        return QStringLiteral("rkck");
    case EntryKey::Partner:
        return QStringLiteral("wldw");
    case EntryKey::Contact:
        return QStringLiteral("lxr");
    case EntryKey::TaxRate:
        return QStringLiteral("hsl");
    case EntryKey::Settlement:
        return QStringLiteral("jzfs");
    case EntryKey::Price:
        return QStringLiteral("dj");
    case EntryKey::Department:
        return QStringLiteral("sqbm");
    case EntryKey::PaymentMethod:
        return QStringLiteral("zffs");
    case EntryKey::Account:
        return QStringLiteral("zhmc");
    }
    // Reached only by a value that is not one of the enumerators. The switch has no default label,
    // so a compiler can warn when a new EntryKey has no suffix.
    return {};
}

// The result refers either to the shared empty setting or into `rows`, so it stays valid only
// while this record lives and its map is unchanged. After load, asking for Price gives the empty
// setting, because that row is kept in `price`.
const EntrySetting& EntrySettings::get(EntryKey key) const {
    static const EntrySetting missing;
    auto it = rows.constFind(key);
    return it == rows.constEnd() ? missing : it.value();
}

EntrySettings EntrySettings::load(const QString& prefix) {
    EntrySettings s;
    s.prefix = prefix;
    // The keys are listed by hand, so a new EntryKey must be added here as well or its row is
    // never loaded. Each key costs one query, twelve for a type, whether or not the type offers
    // the setting.
    for (EntryKey k : {EntryKey::Handler, EntryKey::Warehouse, EntryKey::OutWarehouse, EntryKey::InWarehouse,
                       EntryKey::Partner, EntryKey::Contact, EntryKey::TaxRate, EntryKey::Settlement,
                       EntryKey::Price, EntryKey::Department, EntryKey::PaymentMethod, EntryKey::Account}) {
        const EntrySetting row = readEntrySetting(prefix + entryKeySuffix(k));
        if (!row.exists) continue;
        // The price row is turned into a kind at once. `price` stays without a value when the row
        // is missing, which lets FormShow fall back to the descriptor's default.
        if (k == EntryKey::Price)
            s.price = priceKindOf(row.value);
        else
            s.rows.insert(k, row);
    }
    return s;
}

// For each row the key is looked up first: a hit is updated by its rowid, a miss is inserted. The
// caption mc is written in both cases, bt and sz only when the row's flags ask for them. An empty
// list just opens and commits a transaction.
void storeEntrySettings(const QString& prefix, const QList<EntrySettingRow>& rows) {
    db::Connection* conn = db::Connection::defaultConnection();
    try {
        conn->beginTrans();
        for (const EntrySettingRow& r : rows) {
            const QString key = prefix + entryKeySuffix(r.key);
            // Only the first row of a key counts, so only that one is rewritten.
            db::Query q;
            q.sql().add(QStringLiteral("select top 1 rowid as rid from sp_kdszb where gjz=:gjz"));
            q.paramByName(QStringLiteral("gjz")).setValue(key);
            q.open();
            // This list decides both the statement's columns and its placeholders, so the column
            // names here must equal the parameter names set further down.
            QStringList columns{QStringLiteral("mc")};
            if (r.writeFlag) columns << QStringLiteral("bt");
            if (r.writeValue) columns << QStringLiteral("sz");
            // The write needs a query of its own, because the rid is still read from q's row after
            // w's statement has been made.
            db::Query w;
            if (q.isEmpty()) {
                // Joining with ",:" gives every column after the first its colon. For a row with
                // writeValue false the columns are mc and bt, and the text becomes (gjz,mc,bt)
                // values (:gjz,:mc,:bt); the update of the same row sets mc=:mc,bt=:bt.
                w.sql().add(QStringLiteral("insert into sp_kdszb (gjz,%1) values (:gjz,:%2)")
                                .arg(columns.join(u','), columns.join(QStringLiteral(",:"))));
                w.paramByName(QStringLiteral("gjz")).setValue(key);
            } else {
                QStringList sets;
                for (const QString& c : columns)
                    sets << c + QStringLiteral("=:") + c;
                w.sql().add(QStringLiteral("update sp_kdszb set %1 where rowid=:rid").arg(sets.join(u',')));
                w.paramByName(QStringLiteral("rid")).setValue(q.fieldByName("rid").value());
            }
            w.paramByName(QStringLiteral("mc")).setValue(r.caption);
            // The conditions here and on the next line must be the ones used for the column list,
            // so that each placeholder in the statement gets its value and no value is set without
            // one.
            if (r.writeFlag) w.paramByName(QStringLiteral("bt")).setValue(r.required ? kRequired : kOptional);
            if (r.writeValue) w.paramByName(QStringLiteral("sz")).setValue(r.value);
            w.execSql();
        }
        conn->commitTrans();
    } catch (...) {
        // beginTrans stands inside the try as well and may itself be what threw, so the rollback
        // is tried only when a transaction is open.
        if (conn->inTransaction()) {
            // An error from the rollback is only logged. If it left this handler, it would replace
            // the first error, which is the one the caller needs to see.
            try {
                conn->rollbackTrans();
            } catch (const std::exception& r) {
                qCWarning(lcApp) << "rollback failed:" << r.what();
            }
        }
        throw;
    }
}

QString taxRateRefusal(const QString& text) {
    if (text.isEmpty()) return {};
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(v)) return QStringLiteral("您输入的不是小数类型的税率(%)!");
    if (v < 0) return QStringLiteral("税率(%)不能小于零!");
    if (v > 1000) return QStringLiteral("税率(%)不能大于1000!");
    return {};
}

// The order of the steps matters. The required boxes come before the defaults, which look at
// CheckBox2, and connectHandlers comes after all widgets are made. The stored settings are not
// read here but by FormShow, on the first show.
EntrySettingsFrame::EntrySettingsFrame(EntrySettingsDescriptor descriptor, QWidget* parent)
    : QDialog(parent), m_spec(std::move(descriptor)) {
    QString name = m_spec.className;
    // Only one leading capital T is dropped: "Tsp_x_frm" becomes the object name "sp_x_frm".
    if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
    setObjectName(name);
    setWindowTitle(QStringLiteral("设置"));

    auto* top = new QVBoxLayout(this);
    setupRequiredChecks(top);
    setupDefaults(top);
    setupButtons(top);
    connectHandlers();
    // The size is taken while the lists are still empty, so long names in them do not widen the
    // dialog. It is at least 560 wide, and as high as the rows offered need.
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));
    FormCreate();
}

// Only CheckBox1 is made for every type. The other boxes stay null unless the descriptor offers
// them, and later code takes a null box to mean that the setting is not there.
void EntrySettingsFrame::setupRequiredChecks(QVBoxLayout* top) {
    GroupBox1 = new QGroupBox(QStringLiteral("必填项"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* checks = new QHBoxLayout(GroupBox1);
    auto check = [&](const char* objName, const QString& caption) {
        auto* c = new QCheckBox(caption, GroupBox1);
        c->setObjectName(QString::fromLatin1(objName));
        checks->addWidget(c);
        return c;
    };
    CheckBox1 = check("CheckBox1", QStringLiteral("经办人"));
    if (m_spec.payment) {
        CheckBox67 = check("CheckBox67", QStringLiteral("支付方式"));
        CheckBox68 = check("CheckBox68", QStringLiteral("账户名称"));
    }
    if (!m_spec.departmentLabel.isEmpty()) CheckBox2 = check("CheckBox2", m_spec.departmentLabel);
    if (m_spec.partner) CheckBox3 = check("CheckBox3", m_spec.partnerLabel);
    if (m_spec.contact) CheckBox4 = check("CheckBox4", QStringLiteral("联系人"));
    if (m_spec.taxRate) CheckBox5 = check("CheckBox5", QStringLiteral("税率(%)"));
    if (m_spec.settlement) CheckBox6 = check("CheckBox6", QStringLiteral("结帐方式"));
    checks->addStretch(1);
    top->addWidget(GroupBox1);
}

// The default values, a row each for what the type's header has.
void EntrySettingsFrame::setupDefaults(QVBoxLayout* top) {
    GroupBox3 = new QGroupBox(QStringLiteral("默认值"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* form = new QGridLayout(GroupBox3);
    // Each helper raises `row` by one when it adds a line, so settings that are not offered leave
    // no gap. With one warehouse, a partner, tax and settlement, staff is row 0, warehouse 1,
    // partner 2, tax and settlement 3, price 4.
    int row = 0;
    addStaffRow(form, row);
    if (m_spec.payment) addPaymentRow(form, row);
    addWarehouseRow(form, row);
    // CheckBox2 was made by setupRequiredChecks just when the type has a department label, so the
    // box and the default row appear together.
    if (CheckBox2) addDepartmentRow(form, row);
    if (m_spec.partner) addPartnerRow(form, row);
    if (m_spec.taxRate || m_spec.settlement) addTaxAndSettlementRow(form, row);
    addPriceRow(form, row);
    top->addWidget(GroupBox3);
}

// Sets the columns the other rows follow: label, input, picker button, second label, second input.
// A row whose first input has no picker lets it span columns 1 and 2. The number in Edit1 is what
// gets stored; Edit2 only shows the name for it.
void EntrySettingsFrame::addStaffRow(QGridLayout* form, int& row) {
    Edit1 = textBox(GroupBox3, "Edit1");
    SpeedButton5 = pickButton(GroupBox3, "SpeedButton5");
    Edit2 = textBox(GroupBox3, "Edit2");
    readOnlyBox(Edit2);
    form->addWidget(new QLabel(QStringLiteral("经办人编号"), GroupBox3), row, 0);
    form->addWidget(Edit1, row, 1);
    form->addWidget(SpeedButton5, row, 2);
    form->addWidget(new QLabel(QStringLiteral("经办人姓名"), GroupBox3), row, 3);
    form->addWidget(Edit2, row, 4);
    ++row;
}

// The two lists are made under the same descriptor flag as CheckBox67 and CheckBox68. FormShow
// relies on that: it tests only the list for null before it uses the check box.
void EntrySettingsFrame::addPaymentRow(QGridLayout* form, int& row) {
    ComboBox67 = dropDown(GroupBox3, "ComboBox67");
    ComboBox68 = dropDown(GroupBox3, "ComboBox68");
    form->addWidget(new QLabel(QStringLiteral("支付方式"), GroupBox3), row, 0);
    form->addWidget(ComboBox67, row, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("账户名称"), GroupBox3), row, 3);
    form->addWidget(ComboBox68, row, 4);
    ++row;
}

// One warehouse, or an out and an in warehouse; none when the type has no warehouse.
void EntrySettingsFrame::addWarehouseRow(QGridLayout* form, int& row) {
    // The case of two warehouses must be tested first, because warehouseLabel is filled there too.
    // The other way round, such a type would get the single list ComboBox120.
    if (!m_spec.inWarehouseLabel.isEmpty()) {
        ComboBox1 = dropDown(GroupBox3, "ComboBox1");
        InWarehouseBox = dropDown(GroupBox3, "ComboBox2");
        form->addWidget(new QLabel(m_spec.warehouseLabel, GroupBox3), row, 0);
        form->addWidget(ComboBox1, row, 1, 1, 2);
        form->addWidget(new QLabel(m_spec.inWarehouseLabel, GroupBox3), row, 3);
        form->addWidget(InWarehouseBox, row, 4);
        ++row;
    } else if (!m_spec.warehouseLabel.isEmpty()) {
        ComboBox120 = dropDown(GroupBox3, "ComboBox120");
        form->addWidget(new QLabel(m_spec.warehouseLabel, GroupBox3), row, 0);
        form->addWidget(ComboBox120, row, 1, 1, 2);
        ++row;
    }
}

// Edit25 shows only the name, while the number that is saved stands in m_department. Whatever
// changes one must change the other, as FormShow and SpeedButton11Click do.
void EntrySettingsFrame::addDepartmentRow(QGridLayout* form, int& row) {
    Edit25 = textBox(GroupBox3, "Edit25");
    readOnlyBox(Edit25);
    SpeedButton11 = pickButton(GroupBox3, "SpeedButton11");
    form->addWidget(new QLabel(m_spec.departmentLabel, GroupBox3), row, 0);
    form->addWidget(Edit25, row, 1);
    form->addWidget(SpeedButton11, row, 2);
    ++row;
}

// Edit3, Edit4 and SpeedButton6 are made together, and under the same flag as CheckBox3, so a test
// of Edit3 alone stands for all four.
void EntrySettingsFrame::addPartnerRow(QGridLayout* form, int& row) {
    Edit3 = textBox(GroupBox3, "Edit3");
    SpeedButton6 = pickButton(GroupBox3, "SpeedButton6");
    Edit4 = textBox(GroupBox3, "Edit4");
    readOnlyBox(Edit4);
    form->addWidget(new QLabel(m_spec.partnerLabel + QStringLiteral("编号"), GroupBox3), row, 0);
    form->addWidget(Edit3, row, 1);
    form->addWidget(SpeedButton6, row, 2);
    form->addWidget(new QLabel(m_spec.partnerLabel + QStringLiteral("名称"), GroupBox3), row, 3);
    form->addWidget(Edit4, row, 4);
    ++row;
}

// Tax rate and settlement share one line, and each keeps its own columns when the other is
// missing. The row is therefore counted once, and the caller makes the call only when at least one
// of the two is offered.
void EntrySettingsFrame::addTaxAndSettlementRow(QGridLayout* form, int& row) {
    if (m_spec.taxRate) {
        Edit91 = textBox(GroupBox3, "Edit91");
        form->addWidget(new QLabel(QStringLiteral("税率%"), GroupBox3), row, 0);
        form->addWidget(Edit91, row, 1, 1, 2);
    }
    if (m_spec.settlement) {
        ComboBox2 = dropDown(GroupBox3, "ComboBox2");
        form->addWidget(new QLabel(QStringLiteral("结帐方式"), GroupBox3), row, 3);
        form->addWidget(ComboBox2, row, 4);
    }
    ++row;
}

// A radio button for each price source the type offers; no row when it offers none.
void EntrySettingsFrame::addPriceRow(QGridLayout* form, int row) {
    auto* prices = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        // One index gives the kind, the caption and the object name: i = 1 is 进价 and
        // "RadioButton2". A button keeps its number when others are not offered, and the buttons
        // stand in enum order, whatever the order of priceSources.
        const auto kind = static_cast<PriceKind>(i);
        if (!m_spec.priceSources.contains(kind)) continue;
        // All buttons have GroupBox3 as parent, and radio buttons of one parent exclude each
        // other, so at most one is checked at a time without a QButtonGroup.
        auto* r = new QRadioButton(QString::fromUtf8(kPriceCaptions[i]), GroupBox3);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        // The property is how priceButton and priceKind get from a button back to its kind; the
        // position in priceButtons cannot serve, because kinds that are not offered are skipped.
        r->setProperty("kind", i);
        priceButtons << r;
        prices->addWidget(r);
    }
    prices->addStretch(1);
    if (!priceButtons.isEmpty()) {
        form->addWidget(new QLabel(QStringLiteral("单价"), GroupBox3), row, 0);
        form->addLayout(prices, row, 1, 1, 4);
    } else {
        // The layout gets an owner only through addLayout, so with no buttons it has to be deleted
        // here.
        delete prices;
    }
}

void EntrySettingsFrame::setupButtons(QVBoxLayout* top) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    for (QPushButton* b : {SpeedButton1, SpeedButton2}) {
        // A push button in a QDialog is auto-default on its own, and Enter could then click it.
        // Enter in the input fields is handled by eventFilter instead.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
}

void EntrySettingsFrame::connectHandlers() {
    // findChildren sees only the widgets that exist now, so one made after this call gets no
    // filter. Push buttons are left out: Enter on a focused button does not go through the filter
    // that saves.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QRadioButton*>(w) ||
            qobject_cast<QComboBox*>(w))
            w->installEventFilter(this);

    connect(SpeedButton1, &QPushButton::clicked, this, &EntrySettingsFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &EntrySettingsFrame::SpeedButton2Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &EntrySettingsFrame::SpeedButton5Click);
    // eventFilter takes Enter before Edit1 sees it, so in the dialog this signal comes from Edit1
    // losing the focus. Saving with Enter skips it, and checkDefaults looks the name up itself.
    connect(Edit1, &QLineEdit::editingFinished, this, &EntrySettingsFrame::Edit1Exit);
    if (SpeedButton11)
        connect(SpeedButton11, &QPushButton::clicked, this, &EntrySettingsFrame::SpeedButton11Click);
    if (m_spec.partner) {
        connect(SpeedButton6, &QPushButton::clicked, this, &EntrySettingsFrame::SpeedButton6Click);
        connect(Edit3, &QLineEdit::editingFinished, this, &EntrySettingsFrame::Edit3Exit);
    }
}

EntrySettingsFrame::~EntrySettingsFrame() = default;

// Fills the lists that were made. It must run before FormShow: fillList clears a box's text too,
// so filling later would wipe the defaults already shown.
void EntrySettingsFrame::FormCreate() {
    if (ComboBox2) fillList(ComboBox2, QStringLiteral("select * from sp_jzfsb order by jzfs"), "jzfs");
    for (QComboBox* box : {ComboBox120, ComboBox1, InWarehouseBox})
        if (box) fillList(box, QStringLiteral("select ckmc from sp_ckb order by ckmc"), "ckmc");
    if (ComboBox67) fillList(ComboBox67, QStringLiteral("select * from sp_zffsb order by zffs"), "zffs");
    if (ComboBox68) fillList(ComboBox68, QStringLiteral("select * from sp_zhxxb order by zhmc"), "zhmc");
}

void EntrySettingsFrame::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show loads the settings. A dialog that is hidden and shown again keeps what
    // the user has entered.
    if (!m_loaded) {
        m_loaded = true;
        FormShow();
    }
}

QRadioButton* EntrySettingsFrame::priceButton(PriceKind kind) const {
    for (QRadioButton* r : priceButtons)
        if (r->property("kind").toInt() == static_cast<int>(kind)) return r;
    return nullptr;
}

// A kind without a button falls back to the default kind's button: with Retail stored but not
// offered, and Purchase as the default, Purchase is checked. If the default is not offered either,
// no button changes.
void EntrySettingsFrame::selectPrice(PriceKind kind) {
    QRadioButton* r = priceButton(kind);
    if (!r) r = priceButton(m_spec.defaultPrice);
    if (r) r->setChecked(true);
}

PriceKind EntrySettingsFrame::priceKind() const {
    for (QRadioButton* r : priceButtons)
        if (r->isChecked()) return static_cast<PriceKind>(r->property("kind").toInt());
    return m_spec.defaultPrice;
}

void EntrySettingsFrame::FormShow() {
    // Set here as well, because FormShow is a public slot: after a direct call before the first
    // show, showEvent must not load a second time.
    m_loaded = true;
    try {
        // All rows are read before any input is filled, so an error in this call leaves the inputs
        // as they were. An error in the department look-up further down leaves what was filled
        // before it.
        const EntrySettings settings = EntrySettings::load(m_spec.prefix);
        const EntrySetting& handler = settings.get(EntryKey::Handler);
        if (handler.exists) {
            CheckBox1->setChecked(handler.required);
            Edit1->setText(handler.value);
            // Setting the text from code does not emit editingFinished, so the look-up that fills
            // Edit2 is called directly.
            Edit1Exit();
        }
        for (auto [key, box, combo] : {std::tuple{EntryKey::PaymentMethod, CheckBox67, ComboBox67},
                                       std::tuple{EntryKey::Account, CheckBox68, ComboBox68}}) {
            const EntrySetting& r = settings.get(key);
            if (!combo || !r.exists) continue;
            box->setChecked(r.required);
            combo->setEditText(r.value);
        }
        const EntrySetting& warehouse = settings.get(EntryKey::Warehouse);
        // setEditText shows the stored name even when the list no longer has it. The user sees the
        // old default, and checkDefaults refuses it on saving.
        if (ComboBox120 && warehouse.exists) ComboBox120->setEditText(warehouse.value);
        const EntrySetting& out = settings.get(EntryKey::OutWarehouse);
        if (ComboBox1 && out.exists) ComboBox1->setEditText(out.value);
        const EntrySetting& in = settings.get(EntryKey::InWarehouse);
        if (InWarehouseBox && in.exists) InWarehouseBox->setEditText(in.value);
        const EntrySetting& department = settings.get(EntryKey::Department);
        // Cleared first, so that a missing row, an empty value or a deleted department all end
        // with no department chosen.
        m_department.clear();
        if (Edit25) Edit25->clear();
        if (CheckBox2 && department.exists) {
            CheckBox2->setChecked(department.required);
            // A department deleted since is dropped.
            if (!department.value.isEmpty()) {
                // lookup has to be given a flag column, so the key column is passed once more;
                // `disabled` is not used for departments.
                const NamedRow r = lookup(QStringLiteral("sp_bmb"), QStringLiteral("bmbh"), QStringLiteral("bmmc"),
                                          QStringLiteral("bmbh"), department.value);
                if (r.found) {
                    m_department = department.value;
                    Edit25->setText(r.name);
                }
            }
        }
        const EntrySetting& partner = settings.get(EntryKey::Partner);
        if (Edit3 && partner.exists) {
            CheckBox3->setChecked(partner.required);
            Edit3->setText(partner.value);
            Edit3Exit();
        }
        const EntrySetting& contact = settings.get(EntryKey::Contact);
        if (contact.exists && CheckBox4) CheckBox4->setChecked(contact.required);
        const EntrySetting& tax = settings.get(EntryKey::TaxRate);
        if (Edit91 && tax.exists) {
            CheckBox5->setChecked(tax.required);
            Edit91->setText(tax.value);
        }
        const EntrySetting& settlement = settings.get(EntryKey::Settlement);
        if (ComboBox2 && settlement.exists) {
            CheckBox6->setChecked(settlement.required);
            ComboBox2->setEditText(settlement.value);
        }
        // A kind not offered (Other too) has no button: the default's is checked.
        selectPrice(settings.price.value_or(m_spec.defaultPrice));
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "entry settings not loaded:" << m_spec.prefix << e.what();
        ui::info(QString::fromUtf8(e.what()), this);
        // After an error a price should still be chosen. A button that is already checked is kept;
        // otherwise the default's is checked.
        if (std::none_of(priceButtons.cbegin(), priceButtons.cend(),
                         [](QRadioButton* r) { return r->isChecked(); }))
            selectPrice(m_spec.defaultPrice);
    }
}

// Only keeps the shown name in step with the number. An unknown number empties Edit2 without a
// message, and a disabled one still shows its name; refusing either is left to checkDefaults. When
// the look-up fails, the name shown before stays.
void EntrySettingsFrame::Edit1Exit() {
    if (Edit1->text().isEmpty()) {
        Edit2->clear();
        return;
    }
    try {
        const NamedRow r = lookup(QStringLiteral("sp_ryb"), QStringLiteral("rybh"), QStringLiteral("ryxm"),
                                  QStringLiteral("ryty"), Edit1->text());
        Edit2->setText(r.found ? r.name : QString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "staff look-up failed:" << e.what();
    }
}

void EntrySettingsFrame::Edit3Exit() {
    // This is a public slot, and Edit3 is null for a type without a partner. Otherwise it works as
    // Edit1Exit does.
    if (!Edit3) return;
    if (Edit3->text().isEmpty()) {
        Edit4->clear();
        return;
    }
    try {
        const NamedRow r = lookup(QStringLiteral("sp_wldwb"), QStringLiteral("wldwbh"), QStringLiteral("wldwmc"),
                                  QStringLiteral("ty"), Edit3->text());
        Edit4->setText(r.found ? r.name : QString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "partner look-up failed:" << e.what();
    }
}

void EntrySettingsFrame::SpeedButton5Click() {
    // The picker leaves its choice in the shared ry_select, from which number and name are copied
    // together, so no look-up is needed. When runPicker gives false, both boxes keep their texts.
    if (runPicker(Picker::Staff, ry_select.close_count)) {
        Edit1->setText(ry_select.rybh);
        Edit2->setText(ry_select.ryxm);
    }
}

void EntrySettingsFrame::SpeedButton6Click() {
    if (Edit3 && runPicker(Picker::Partner, wldw_select.close_count)) {
        Edit3->setText(wldw_select.wldwbh);
        Edit4->setText(wldw_select.wldwmc);
    }
}

// The tree's root hands back two empty texts: that clears the default.
void EntrySettingsFrame::SpeedButton11Click() {
    if (Edit25 && runPicker(Picker::Department, bm_select.close_count)) {
        m_department = bm_select.code;
        Edit25->setText(bm_select.name);
    }
}

// Also called by eventFilter for Enter. The dialog closes only after a successful save; otherwise
// it stays open with the input as it was typed.
void EntrySettingsFrame::SpeedButton1Click() {
    if (save()) accept();
}

// checkDefaults has already told the user why when it gives false, so nothing is added here. A
// failed write is rolled back by storeEntrySettings, and the user can try again from the open
// dialog.
bool EntrySettingsFrame::save() {
    if (!checkDefaults()) return false;
    try {
        storeEntrySettings(m_spec.prefix, settingRows());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "entry settings not saved:" << m_spec.prefix << e.what();
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return false;
    }
    ui::info(QStringLiteral("数据保存成功!"), this);
    return true;
}

// Each default must name a listed, usable row; false (told, the box focused) when one does not.
bool EntrySettingsFrame::checkDefaults() {
    // Returns false in every case, so a check can show its message, set the focus and leave in one
    // return statement. The first failing check ends the run, and the user sees one message at a
    // time.
    auto refuse = [this](const QString& text, QWidget* focus) {
        ui::info(text, this);
        focus->setFocus();
        return false;
    };
    try {
        // The number is looked up again instead of relying on Edit2, which may still show the name
        // of an earlier number when Enter is pressed inside Edit1.
        if (!Edit1->text().isEmpty()) {
            const NamedRow r = lookup(QStringLiteral("sp_ryb"), QStringLiteral("rybh"), QStringLiteral("ryxm"),
                                      QStringLiteral("ryty"), Edit1->text());
            if (!r.found) return refuse(QStringLiteral("人员信息中没有这个人员编号!"), Edit1);
            if (r.disabled == QLatin1String("Y"))
                return refuse(QStringLiteral("这个人员信息已经被停用,不能再用!"), Edit1);
            Edit2->setText(r.name);
        } else {
            Edit2->clear();
        }
        // A warehouse default must be one of the listed names.
        const Qt::MatchFlags match = m_spec.warehouseIgnoresCase
                                         ? Qt::MatchFlags(Qt::MatchFixedString)
                                         : Qt::MatchFlags(Qt::MatchFixedString | Qt::MatchCaseSensitive);
        // Compares with the items loaded by FormCreate, not with the table. A box that was not
        // made or is empty passes, since a default is optional. MatchFixedString alone ignores
        // case: with warehouseIgnoresCase a typed "main" matches a listed "Main", without it not.
        // The payment and account lists use the same rule.
        auto unlisted = [match](QComboBox* box) {
            return box && !box->currentText().isEmpty() && box->findText(box->currentText(), match) < 0;
        };
        if (unlisted(ComboBox67)) return refuse(QStringLiteral("没有这个支付方式,请从下拉框中选择!"), ComboBox67);
        if (unlisted(ComboBox68)) return refuse(QStringLiteral("没有这个账户名称,请从下拉框中选择!"), ComboBox68);
        if (unlisted(ComboBox120)) return refuse(m_spec.warehouseError, ComboBox120);
        if (unlisted(ComboBox1)) return refuse(m_spec.warehouseError, ComboBox1);
        if (unlisted(InWarehouseBox)) return refuse(m_spec.inWarehouseError, InWarehouseBox);
        // InWarehouseBox needs no null test, as addWarehouseRow makes the two lists together. Two
        // empty boxes are allowed; only a chosen out-warehouse is compared.
        if (ComboBox1 && !ComboBox1->currentText().isEmpty() &&
            ComboBox1->currentText() == InWarehouseBox->currentText())
            return refuse(QStringLiteral("入库仓库与出库仓库不能为相同的仓库!"), InWarehouseBox);
        if (Edit3 && !Edit3->text().isEmpty()) {
            const NamedRow r = lookup(QStringLiteral("sp_wldwb"), QStringLiteral("wldwbh"),
                                      QStringLiteral("wldwmc"), QStringLiteral("ty"), Edit3->text());
            if (!r.found) return refuse(m_spec.partnerNotFound, Edit3);
            if (r.disabled == QLatin1String("Y")) return refuse(m_spec.partnerDisabled, Edit3);
            Edit4->setText(r.name);
        } else if (Edit4) {
            Edit4->clear();
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "settings check failed:" << e.what();
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return false;
    }
    // The tax rate and settlement checks use no query, so they stand after the try block.
    if (Edit91) {
        const QString refusal = taxRateRefusal(Edit91->text());
        if (!refusal.isEmpty()) return refuse(refusal, Edit91);
    }
    // The settlement method is compared with its case whatever warehouseIgnoresCase says, so it
    // does not use `unlisted`.
    if (ComboBox2 && !ComboBox2->currentText().isEmpty() &&
        ComboBox2->findText(ComboBox2->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        return refuse(QStringLiteral("没有这个结帐方式,请从下拉框中选择!"), ComboBox2);
    return true;
}

// Makes a row only for settings whose widgets exist, so stored rows of settings the type does not
// offer are left alone. An empty input still makes a row, and storing its "" is how a default is
// removed. save calls this only after checkDefaults has passed.
QList<EntrySettingRow> EntrySettingsFrame::settingRows() const {
    auto flag = [](QCheckBox* c) { return c && c->isChecked(); };
    QList<EntrySettingRow> rows;
    rows << EntrySettingRow{EntryKey::Handler, QStringLiteral("经办人"), flag(CheckBox1), Edit1->text()};
    if (ComboBox67) {
        rows << EntrySettingRow{EntryKey::PaymentMethod, QStringLiteral("支付方式"), flag(CheckBox67),
                                ComboBox67->currentText()};
        rows << EntrySettingRow{EntryKey::Account, QStringLiteral("账户名称"), flag(CheckBox68),
                                ComboBox68->currentText()};
    }
    // The warehouses have no required box, so their flag is given as false. With warehouseFlag
    // true that writes bt "N"; with false the statement sets only mc and sz.
    const bool warehouseFlag = m_spec.warehouseFlag;
    if (ComboBox120)
        rows << EntrySettingRow{
            EntryKey::Warehouse, m_spec.warehouseLabel, false, ComboBox120->currentText(), true, warehouseFlag};
    if (ComboBox1)
        rows << EntrySettingRow{EntryKey::OutWarehouse,
                                m_spec.warehouseLabel,
                                false,
                                ComboBox1->currentText(),
                                true,
                                warehouseFlag}
             << EntrySettingRow{
                    EntryKey::InWarehouse, m_spec.inWarehouseLabel, false, InWarehouseBox->currentText(), true,
                    warehouseFlag};
    if (CheckBox2)
        rows << EntrySettingRow{EntryKey::Department, m_spec.departmentLabel, flag(CheckBox2), m_department};
    if (Edit3) rows << EntrySettingRow{EntryKey::Partner, m_spec.partnerLabel, flag(CheckBox3), Edit3->text()};
    // The contact has a required box but no default input. The false at the end is writeValue,
    // which keeps the empty text here from overwriting a stored sz.
    if (CheckBox4)
        rows << EntrySettingRow{EntryKey::Contact, QStringLiteral("联系人"), flag(CheckBox4), QString(), false};
    if (Edit91)
        rows << EntrySettingRow{EntryKey::TaxRate, QStringLiteral("税率(%)"), flag(CheckBox5), Edit91->text()};
    if (ComboBox2)
        rows << EntrySettingRow{EntryKey::Settlement, QStringLiteral("结帐方式"), flag(CheckBox6),
                                ComboBox2->currentText()};
    // The kind is stored as the text priceKindCode gives, and load reads it back with priceKindOf.
    // The price has no required box either, so its bt is written as "N".
    if (!priceButtons.isEmpty())
        rows << EntrySettingRow{EntryKey::Price, QStringLiteral("单价"), false, priceKindCode(priceKind())};
    return rows;
}

void EntrySettingsFrame::SpeedButton2Click() { reject(); }

// accept and reject both go through done, so the pickers are freed whether the settings were saved
// or dropped.
void EntrySettingsFrame::done(int result) {
    // The next use of the dialog makes its pickers anew.
    freePickers(QList<Picker>{Picker::Staff, Picker::Partner, Picker::Department});
    QDialog::done(result);
}

// Gives the input fields dialog-wide keys: Escape closes without saving, Enter does what the
// confirm button does. Other keys go on to the widget.
bool EntrySettingsFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            auto* combo = qobject_cast<QComboBox*>(watched);
            // While a drop-down list is open, Enter belongs to the list and picks its entry.
            // Without this test it would save the settings instead.
            if (combo && combo->view()->isVisible()) return false;
            SpeedButton1Click();
            // The key counts as used even when saving was refused, so it goes on neither to the
            // field nor to the dialog's own handling of Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace frames
