/*
 * Builds the header half of a document editor out of interchangeable sections: makeSections picks
 * them from the descriptor, and each one creates its boxes, carries them between data set and
 * value map, and checks them. The widgets are held in fields of the DocumentEditorFrame, so
 * sections can read each other's boxes; ContactSection, for one, depends on the partner number in
 * Edit3. build() has to run before the other methods of a section, and HeaderGrid::finish() after
 * the sections' builds, since add() merely records cells. A save needs check() before values(),
 * because the checks refresh names and find the warehouse numbers that values() hands out.
 * Problems the user must mend go through refuse(), while failed look-ups outside the checks are
 * logged and the editor carries on.
 */
#include "frames/editor_sections.h"

#include "frames/combo_items.h"
#include "frames/document_editor.h"
#include "frames/entry_settings.h"
#include "frames/picker.h"
#include "frames/text_limits.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/log.h"
#include "platform/ui/boxes.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <optional>
#include <tuple>

namespace frames {

namespace {

// Runs parallel to kStaffNames: index i names the number column here and the name column there,
// with the department at index 4. PartnerStaffSection::edit() and the two pointer arrays in
// PartnerSection::pick() follow the same order, so a change here has to be made in all of them.
const char* const kStaffNumbers[] = {"zrbh", "kfybh", "gdybh", "ywybh", "bmbh"};
const char* const kStaffNames[] = {"zrxm", "kfyxm", "gdyxm", "ywyxm", "bmmc"};
// The quoted characters are literal text to Qt, and the single M and d leave out leading zeros: 5
// March 2024 shows as 2024年3月5日.
const QString kLongDate = QStringLiteral("yyyy'年'M'月'd'日'");

// A column the data set lacks reads as empty text, which lets one section load header tables that
// do not all have the same columns.
QString textOf(db::DataSet& h, const char* column) {
    const db::Field f = h.findField(QString::fromLatin1(column));
    return f.isValid() ? f.asString() : QString();
}

// Null entries are skipped, so a section may pass boxes its descriptor left out, as TermsSection
// does.
void enable(bool on, std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
        if (w) w->setEnabled(on);
}

// Qt makes the first item current when items enter an empty combo box. Dropping the selection and
// the text afterwards keeps that first item from passing as the user's choice.
void fillCombo(QComboBox* box, const QString& sql, const char* what) {
    addItemsOf(box, sql, what);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// The partner's fields of a sp_wldwb row.
PartnerRow readPartner(db::Query& q) {
    // found separates a row that was read from a default PartnerRow, which stands for no partner;
    // ContactSection and TermsSection branch on it in partnerApplied().
    PartnerRow p;
    p.found = true;
    p.wldwmc = q.fieldByName("wldwmc").asString();
    p.dz = q.fieldByName("dz").asString();
    p.dh = q.fieldByName("dh").asString();
    p.cz = q.fieldByName("cz").asString();
    // A null rate becomes empty text, which TermsSection::partnerApplied() takes as "no rate of
    // its own" and replaces with the default from the entry settings.
    p.hsl = q.fieldByName("hsl").isNull() ? QString() : q.fieldByName("hsl").asString();
    p.jzfs = q.fieldByName("jzfs").asString();
    for (int i = 0; i < 5; ++i) {
        p.staffNumbers[i] = q.fieldByName(kStaffNumbers[i]).asString();
        p.staffNames[i] = q.fieldByName(kStaffNames[i]).asString();
    }
    return p;
}

// The first columns of the first row a look-up of one key finds, as texts; nothing when it finds
// none. Its statement is kept for the next save and reset at once, so the file is not held between.
std::optional<QStringList> firstRowOf(const QString& sql, const QString& key, int columns) {
    // Having no connection is raised as an error, to keep it apart from an empty result, which
    // means that the key was not found. StaffSection::lookUp() catches it; the checks let it pass
    // to their caller.
    db::Connection* conn = db::Connection::defaultConnection();
    if (!conn) throw db::Error(QStringLiteral("数据库未连接"));
    db::Statement& st = conn->kept(sql);
    st.bindText(1, key);
    std::optional<QStringList> row;
    if (st.step()) {
        row.emplace();
        // The count must not exceed the columns the statement selects: warehouseNumber() asks for
        // 1 and staffRow() for 2.
        for (int c = 0; c < columns; ++c)
            *row << st.column(c).toString();
    }
    st.reset();
    return row;
}

// The warehouse a box names, as the save checks it: its number, or a refusal.
bool warehouseNumber(const QString& ckmc, const WarehouseTexts& texts, QString& ckbh, QString& refusal) {
    // An empty box and an unknown name are refused with different texts, both supplied by the
    // descriptor through the caller.
    if (ckmc.isEmpty()) {
        refusal = texts.empty;
        return false;
    }
    const auto row = firstRowOf(QStringLiteral("select ckbh from sp_ckb where ckmc=?1 limit 1"), ckmc, 1);
    if (!row) {
        refusal = texts.notFound;
        return false;
    }
    // Written on success alone. After a refusal the caller's number still has its former value, so
    // the caller must stop there, as both warehouse sections do.
    ckbh = row->at(0);
    return true;
}

// The staff member of a number: name and in-use flag.
std::optional<QStringList> staffRow(const QString& rybh) {
    // In the result, index 0 is the name and index 1 the flag, where "Y" marks a person who is
    // stopped. StaffSection::check() refuses such a person, while lookUp() reads the name and
    // ignores the flag.
    return firstRowOf(QStringLiteral("select ryxm,ryty from sp_ryb where rybh=?1 limit 1"), rybh, 2);
}

} // namespace

// ---- the grid --------------------------------------------------------------------

HeaderGrid::HeaderGrid(QWidget* panel, DocumentEditorFrame& frame, const QString& table)
    : m_panel(panel), m_frame(frame), m_grid(new QGridLayout(panel)), m_sizes(textSizes(table)) {
    // The layout was created on the panel, so Qt owns it and deletes it together with the panel.
    // m_sizes, read from the header table's name, serves limit().
    m_grid->setContentsMargins(6, 4, 6, 4);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(3);
}

HeaderGrid::~HeaderGrid() = default;

// objectName may be null for a label nobody has to find again. A label starts out as not required;
// a section raises the mark later, in build() or from the entry settings.
QLabel* HeaderGrid::label(const char* objectName, const QString& caption) {
    auto* l = new QLabel(caption, m_panel);
    if (objectName) l->setObjectName(QString::fromLatin1(objectName));
    m_frame.setRequired(l, false);
    return l;
}

// A read-only box is still part of the document: sections save its text in values() like typed
// text. It needs no switching in setEntering(), since the user cannot type in it anyway.
QLineEdit* HeaderGrid::edit(const char* objectName, bool readOnly) {
    auto* e = new QLineEdit(m_panel);
    e->setObjectName(QString::fromLatin1(objectName));
    if (readOnly) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; }"));
        // Filled by look-ups and pickers: Tab passes it by.
        e->setFocusPolicy(Qt::ClickFocus);
    }
    return e;
}

QPushButton* HeaderGrid::pickButton(const char* objectName) {
    auto* b = new QPushButton(m_panel);
    b->setObjectName(QString::fromLatin1(objectName));
    ui::stylePickerButton(b);
    return b;
}

// Adding the two widgets to the inner layout moves them from the panel into the wrapper, so the
// grid handles them as one box. The wrapper itself is no entry field, so callers pass the edit to
// add() as the focus widget; the button stays out of the focus chain.
QWidget* HeaderGrid::withButton(QLineEdit* e, QPushButton* b) {
    auto* box = new QWidget(m_panel);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(e, 1);
    h->addWidget(b);
    return box;
}

QComboBox* HeaderGrid::combo(const char* objectName) {
    auto* c = new QComboBox(m_panel);
    c->setObjectName(QString::fromLatin1(objectName));
    c->setEditable(true);
    // Typed text must not become an item: the checks recognise an unknown entry by findText()
    // returning -1, and with insertion on, pressing Enter would add the wrong text to the list and
    // make it pass.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    ui::dropDownBox(c);
    return c;
}

QDateEdit* HeaderGrid::date(const char* objectName) {
    auto* d = new QDateEdit(m_panel);
    d->setObjectName(QString::fromLatin1(objectName));
    d->setCalendarPopup(true);
    d->setDisplayFormat(kLongDate);
    ui::dateBox(d);
    return d;
}

// Does two things: cuts the box to the size the header table has for the column, and registers it
// with the frame under the column name, for example Edit1 under "jbrbh". For a combo box pass its
// lineEdit(), which exists because combo() makes the box editable.
void HeaderGrid::limit(QLineEdit* box, const char* column) const {
    limitText(box, m_sizes.value(QString::fromLatin1(column)));
    m_frame.m_textBoxes.insert(QString::fromLatin1(column), box);
}

void HeaderGrid::add(HeaderRow row, QWidget* label, QWidget* box, int span, bool fill,
                     const QList<QWidget*>& focus) {
    // Nothing is placed yet, because widths depend on the whole row. Cells of one row keep the
    // order in which they are added, whichever section adds them. span counts label and box pairs,
    // not grid columns, and an empty focus list means that the box takes the focus itself.
    m_rows[int(row)] << Cell{label, box, span, fill, focus.isEmpty() ? QList<QWidget*>{box} : focus};
}

QList<QWidget*> HeaderGrid::finish() {
    // Four pairs a row, or as many as the longest row holds; the last box of a shorter row runs
    // to the row's end, so no row leaves an empty slot.
    int total = 8;
    for (const QList<Cell>& cells : std::as_const(m_rows)) {
        // Counted in grid columns, two for each pair: the address row has one cell of span 2 and
        // two of span 1, which gives 4 + 2 + 2 = 8. A row of five single pairs raises the total to
        // 10 for the whole grid.
        int used = 0;
        for (const Cell& cell : cells)
            used += 2 * cell.span;
        total = std::max(total, used);
    }
    QList<QWidget*> chain;
    int r = 0;
    for (const QList<Cell>& cells : std::as_const(m_rows)) {
        int c = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            // The label takes one column of the cell and the box the rest: 1 column for span 1, 3
            // for span 2.
            int columns = 2 * cell.span - 1;
            if (cell.fill || i + 1 == cells.size()) {
                int after = 0;
                for (int j = i + 1; j < cells.size(); ++j)
                    after += 2 * cells[j].span;
                // A filling or last cell takes what the cells after it do not need. With a total
                // of 10, a filling cell at column 4 followed by one single pair gets 10 - 4 - 1 -
                // 2 = 3 columns; the last one then starts at 8 and gets 10 - 8 - 1 = 1. If a row
                // has two filling cells, the first takes all the slack.
                columns = std::max(columns, total - c - 1 - after);
            }
            m_grid->addWidget(cell.label, r, c);
            m_grid->addWidget(cell.box, r, c + 1, 1, columns);
            c += 1 + columns;
            // Collected row by row and from left to right, so the chain follows what the user
            // sees, not the order in which the sections created their widgets.
            chain << cell.focus;
        }
        ++r;
    }
    // Label columns as wide as the longest label of any editor, so that sibling editors' boxes
    // stand in the same places.
    const int labels = m_panel->fontMetrics().horizontalAdvance(QStringLiteral("往来单位编号"));
    for (int col = 0; col < total; col += 2) {
        m_grid->setColumnMinimumWidth(col, labels);
        // Labels sit in the even columns and boxes in the odd ones. Stretch is given to the box
        // columns alone, so extra panel width goes to the boxes in equal shares.
        m_grid->setColumnStretch(col + 1, 1);
    }
    return chain;
}

// ---- the base ----------------------------------------------------------------------

HeaderSection::HeaderSection(DocumentEditorFrame& frame) : f(frame) {}

HeaderSection::~HeaderSection() = default;

// Keeps one query per section and replaces it when the statement text differs. The statement must
// name its parameter :v. The returned reference is to that kept query, so read the row before
// calling again: the next call reopens or replaces it.
db::Query& HeaderSection::lookUpRow(const QString& sql, const QString& key) {
    if (!m_row || m_row->sql().text() != sql) {
        m_row = std::make_unique<db::Query>();
        m_row->sql().setText(sql);
    }
    m_row->paramByName(QStringLiteral("v")).setValue(key);
    m_row->open();
    return *m_row;
}

// Returns false in every case, so that a check can end with "return refuse(...)". The focus moves
// after the message has been shown; null leaves it where it is.
bool HeaderSection::refuse(const QString& message, QWidget* focus) {
    ui::info(message, &f);
    if (focus) focus->setFocus();
    return false;
}

void HeaderSection::setRequired(QLabel* label, bool required) { f.setRequired(label, required); }

// The mark belongs to the label and is kept by the frame, so checkRequired() asks about the label
// beside a box, not about the box.
bool HeaderSection::isRequired(const QLabel* label) const { return f.isRequired(label); }

const DocumentEditorDescriptor& HeaderSection::descriptor() const { return f.descriptor(); }

// ---- the document's own date and number ------------------------------------------------

namespace {

// The one section without a condition: makeSections() puts it first for every descriptor, so the
// date opens the first row and the number the second.
class DocumentSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& g) override {
        f.DateTimePicker1 = g.date("DateTimePicker1");
        f.Edit6 = g.edit("Edit6", true);
        // A style sheet set here replaces the one edit() gave the box, so the aqua background has
        // to be repeated.
        f.Edit6->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; color: blue; font-weight: bold; }"));
        g.add(HeaderRow::First, g.label(nullptr, descriptor().dateLabel), f.DateTimePicker1);
        QLabel* number = g.label("Label5", QStringLiteral("单据编号"));
        QFont bold = number->font();
        bold.setBold(true);
        number->setFont(bold);
        g.add(HeaderRow::Second, number, f.Edit6);
        f.DateTimePicker1->setDate(QDate::currentDate());
    }
    // The number box is read-only from the start, so there is just the date to switch.
    void setEntering(bool on) override { f.DateTimePicker1->setEnabled(on); }
    void clear() override {
        f.DateTimePicker1->setDate(QDate::currentDate());
        f.Edit6->clear();
    }
    void load(db::DataSet& h) override {
        f.Edit6->setText(textOf(h, "djbh"));
        // Read directly, without the tolerance of textOf(): the header table is expected to have
        // kdrq.
        f.DateTimePicker1->setDate(h.fieldByName("kdrq").asDateTime().date());
    }
    void values(QMap<QString, QVariant>& v) const override {
        v[QStringLiteral("djbh")] = f.Edit6->text();
        // The picker shows no time of day, so the date is stored at midnight: 5 March 2024 becomes
        // 2024-03-05 00:00.
        v[QStringLiteral("kdrq")] = QDateTime(f.DateTimePicker1->date(), QTime(0, 0));
    }
};

} // namespace

// ---- 经办人 ---------------------------------------------------------------------------

void StaffSection::build(HeaderGrid& g) {
    f.Edit1 = g.edit("Edit1");
    f.SpeedButton5 = g.pickButton("SpeedButton5");
    f.Edit2 = g.edit("Edit2", true);
    f.Label6 = g.label("Label6", QStringLiteral("经办人编号"));
    f.Label1 = g.label("Label1", QStringLiteral("经办人姓名"));
    g.limit(f.Edit1, "jbrbh");
    g.add(HeaderRow::First, f.Label6, g.withButton(f.Edit1, f.SpeedButton5), 1, false, {f.Edit1});
    g.add(HeaderRow::First, f.Label1, f.Edit2);
    // Qt emits editingFinished on Enter and when the box loses the focus, not on setText(). Code
    // that fills the number itself therefore has to bring the name too, as readSettings() and
    // pick() do.
    QObject::connect(f.Edit1, &QLineEdit::editingFinished, &f, &DocumentEditorFrame::Edit1Exit);
    QObject::connect(f.SpeedButton5, &QPushButton::clicked, &f, &DocumentEditorFrame::SpeedButton5Click);
}

void StaffSection::setEntering(bool on) { enable(on, {f.Edit1, f.SpeedButton5}); }

void StaffSection::clear() {
    f.Edit1->clear();
    f.Edit2->clear();
}

// Both texts come from the document, not from the staff table, so a saved document shows the name
// it was saved with even if the person's record has changed since.
void StaffSection::load(db::DataSet& h) {
    f.Edit1->setText(textOf(h, "jbrbh"));
    f.Edit2->setText(textOf(h, "jbrxm"));
}

void StaffSection::values(QMap<QString, QVariant>& v) const {
    v[QStringLiteral("jbrbh")] = f.Edit1->text();
    v[QStringLiteral("jbrxm")] = f.Edit2->text();
}

// An empty number is refused here when the settings marked the label as required; check() accepts
// it.
bool StaffSection::checkRequired() {
    if (isRequired(f.Label6) && f.Edit1->text().isEmpty())
        return refuse(QStringLiteral("经办人编号不能为空!"), f.Edit1);
    return true;
}

// Reads the person again at the save, whatever an earlier look-up showed. On success it also
// rewrites the name box, so the name that values() takes belongs to the number. An empty number
// empties the name, so that none is saved on its own.
bool StaffSection::check() {
    if (f.Edit1->text().isEmpty()) {
        f.Edit2->clear();
        return true;
    }
    const auto row = staffRow(f.Edit1->text());
    // The test for a found row comes first, because the flag and the name below are read out of
    // it.
    if (!row) return refuse(QStringLiteral("人员信息中没有这个人员编号!"), f.Edit1);
    if (row->at(1) == QLatin1String("Y"))
        return refuse(QStringLiteral("这个人员信息已经被停用,不能再用!"), f.Edit1);
    f.Edit2->setText(row->at(0));
    return true;
}

void StaffSection::readSettings(const EntrySettings& settings, bool applyDefaults) {
    const EntrySetting& s = settings.get(EntryKey::Handler);
    // Without applyDefaults a setting can raise the required mark but not lift it. With exists
    // true and required false, the labels are cleared when defaults are applied and left as they
    // are otherwise. Most sections with a required mark follow the same rule.
    if (s.exists && (applyDefaults || s.required)) {
        setRequired(f.Label6, s.required);
        setRequired(f.Label1, s.required);
    }
    // setText() does not emit editingFinished, so the name for the default number is fetched by an
    // explicit look-up.
    if (applyDefaults && s.hasDefault()) {
        f.Edit1->setText(s.value);
        lookUp();
    }
}

// The forgiving counterpart of check(): an unknown number empties the name without a message, and
// a stopped person is still shown. If the database fails, the name box keeps its text and the
// error goes to the log.
void StaffSection::lookUp() {
    if (f.Edit1->text().isEmpty()) {
        f.Edit2->clear();
        return;
    }
    try {
        const auto row = staffRow(f.Edit1->text());
        f.Edit2->setText(row ? row->at(0) : QString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "staff look-up failed:" << e.what();
    }
}

// Number and name are taken together from the picker's result, so no look-up follows. When
// runPicker() returns false, both boxes stay unchanged.
void StaffSection::pick() {
    if (runPicker(Picker::Staff, ry_select.close_count)) {
        f.Edit1->setText(ry_select.rybh);
        f.Edit2->setText(ry_select.ryxm);
    }
}

// ---- the department -----------------------------------------------------------------

namespace {

// The document's own department, chosen in the department picker or by its default number.
class DepartmentSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    // The visible box holds just the name; the number stays in m_number. load(), clear(), pick()
    // and the default set both, and have to go on doing so, because values() saves them side by
    // side.
    void build(HeaderGrid& g) override {
        f.Label13 = g.label("Label13", descriptor().department.label);
        f.Edit25 = g.edit("Edit25", true);
        f.departmentButton = g.pickButton(descriptor().department.button);
        g.add(HeaderRow::Second, f.Label13, g.withButton(f.Edit25, f.departmentButton), 1, false, {f.Edit25});
        // The lambda holds this section, while the connection ends with the frame. The section
        // must therefore live as long as the button can still be clicked.
        QObject::connect(f.departmentButton, &QPushButton::clicked, &f, [this] { pick(); });
    }
    void setEntering(bool on) override { f.departmentButton->setEnabled(on); }
    void clear() override {
        m_number.clear();
        f.Edit25->clear();
    }
    void load(db::DataSet& h) override {
        m_number = textOf(h, "bmbh");
        f.Edit25->setText(textOf(h, "bmmc"));
    }
    void values(QMap<QString, QVariant>& v) const override {
        v[QStringLiteral("bmbh")] = m_number;
        v[QStringLiteral("bmmc")] = f.Edit25->text();
    }
    bool checkRequired() override {
        // Tests the name shown, so picking the root, which gives empty texts, counts as no
        // department.
        if (isRequired(f.Label13) && f.Edit25->text().isEmpty())
            return refuse(descriptor().department.label + QStringLiteral("不能为空!"), f.Edit25);
        return true;
    }
    void readSettings(const EntrySettings& settings, bool applyDefaults) override {
        const EntrySetting& s = settings.get(EntryKey::Department);
        if (s.exists && (applyDefaults || s.required)) setRequired(f.Label13, s.required);
        if (!applyDefaults || !s.hasDefault()) return;
        try {
            db::Query q;
            q.sql().add(QStringLiteral("select top 1 * from sp_bmb where bmbh=:v"));
            q.paramByName(QStringLiteral("v")).setValue(s.value);
            q.open();
            // A default number that no department has leaves the section as it was.
            if (q.isEmpty()) return;
            m_number = q.fieldByName("bmbh").asString();
            f.Edit25->setText(q.fieldByName("bmmc").asString());
        } catch (const std::exception& e) {
            // A default that cannot be read is logged and not raised, so the user can still pick a
            // department by hand.
            qCWarning(lcApp) << "default department not read:" << e.what();
        }
    }
    // The picker's root gives two empty texts.
    void pick() {
        if (!runPicker(Picker::Department, bm_select.close_count)) return;
        m_number = bm_select.code;
        f.Edit25->setText(bm_select.name);
    }

private:
    QString m_number; // the bmbh behind the name shown
};

} // namespace

// ---- warehouses ------------------------------------------------------------------------

namespace {

// The header warehouse of documents that move stock; always required.
class WarehouseSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    // Works in one of two ways, fixed by the descriptor: a read-only box, or a combo box to type
    // or choose in. Just one of the two widgets is built, so the other methods go through chosen()
    // or the helpers below. The read-only box is stored in f.Edit3, the same field PartnerSection
    // uses for the partner number, so a descriptor must not combine a chosen warehouse with a
    // partner.
    void build(HeaderGrid& g) override {
        f.Label120 = g.label("Label120", descriptor().warehouse.label);
        setRequired(f.Label120, descriptor().warehouse.red);
        if (chosen()) {
            // Shown only: the member's own command fills it.
            f.Edit3 = g.edit("Edit3", true);
            g.limit(f.Edit3, "ckmc");
            g.add(HeaderRow::First, f.Label120, f.Edit3);
            return;
        }
        f.ComboBox120 = g.combo("ComboBox120");
        g.limit(f.ComboBox120->lineEdit(), "ckmc");
        g.add(HeaderRow::First, f.Label120, f.ComboBox120);
        fillCombo(f.ComboBox120, QStringLiteral("select ckmc from sp_ckb order by ckmc"), "warehouses");
    }
    void setEntering(bool on) override {
        // With a chosen warehouse there is no combo box to switch, and the read-only box needs no
        // switching.
        if (!chosen()) f.ComboBox120->setEnabled(on);
    }
    void clear() override { setText(QString()); }
    void load(db::DataSet& h) override { setText(textOf(h, "ckmc")); }
    void values(QMap<QString, QVariant>& v) const override {
        // The number is what the last check() found for the name; load() and clear() set the name
        // alone. Values meant for saving must be taken after a check that passed.
        v[QStringLiteral("ckbh")] = m_ckbh;
        v[QStringLiteral("ckmc")] = text();
    }
    bool check() override {
        QString refusal;
        // An empty name is refused as well, which is why this section has no checkRequired() of
        // its own.
        if (!warehouseNumber(text(), descriptor().warehouse, m_ckbh, refusal)) return refuse(refusal, box());
        return true;
    }
    // The warehouse is required whatever the settings say: only its default is read.
    void readSettings(const EntrySettings& settings, bool applyDefaults) override {
        const EntrySetting& s = settings.get(EntryKey::Warehouse);
        if (applyDefaults && !chosen() && s.hasDefault()) f.ComboBox120->setEditText(s.value);
    }
    bool headerText(HeaderTarget::Field field, QString& out) const override {
        // False means that the field is not handled here and leaves out untouched, so the caller
        // can ask another section. The other sections answer in the same way.
        if (field != HeaderTarget::Field::Warehouse) return false;
        out = text();
        return true;
    }
    bool setHeaderText(HeaderTarget::Field field, const QString& value) override {
        if (field != HeaderTarget::Field::Warehouse) return false;
        setText(value);
        return true;
    }

private:
    bool chosen() const { return descriptor().warehouse.chosen; }
    // The cast gives both arms the type QWidget*; a line edit and a combo box pointer have no
    // common type that the conditional operator would find by itself.
    QWidget* box() const { return chosen() ? static_cast<QWidget*>(f.Edit3) : f.ComboBox120; }
    QString text() const { return chosen() ? f.Edit3->text() : f.ComboBox120->currentText(); }
    void setText(const QString& t) {
        if (chosen())
            f.Edit3->setText(t);
        else
            f.ComboBox120->setEditText(t);
    }

    QString m_ckbh; // the warehouse the checks found
};

// A transfer's two warehouses: out of the first, into the second, never the same one.
class TwoWarehousesSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& g) override {
        f.ComboBox1 = g.combo("ComboBox1");
        f.ComboBox2 = g.combo("ComboBox2");
        f.Label120 = g.label("Label120", descriptor().warehouse.label);
        f.Label121 = g.label("Label121", descriptor().inWarehouse.label);
        // Both marks are set here for good: readSettings() below takes defaults from the settings
        // but does not touch the labels.
        setRequired(f.Label120, true);
        setRequired(f.Label121, true);
        g.limit(f.ComboBox1->lineEdit(), "ckckmc");
        g.limit(f.ComboBox2->lineEdit(), "rkckmc");
        g.add(HeaderRow::First, f.Label120, f.ComboBox1);
        g.add(HeaderRow::Second, f.Label121, f.ComboBox2);
        for (QComboBox* c : {f.ComboBox1, f.ComboBox2})
            fillCombo(c, QStringLiteral("select ckmc from sp_ckb order by ckmc"), "warehouses");
    }
    void setEntering(bool on) override { enable(on, {f.ComboBox1, f.ComboBox2}); }
    void clear() override {
        f.ComboBox1->setEditText(QString());
        f.ComboBox2->setEditText(QString());
    }
    void load(db::DataSet& h) override {
        f.ComboBox1->setEditText(textOf(h, "ckckmc"));
        f.ComboBox2->setEditText(textOf(h, "rkckmc"));
    }
    void values(QMap<QString, QVariant>& v) const override {
        // Both numbers come from check(), like the single number in WarehouseSection.
        v[QStringLiteral("ckckbh")] = m_out;
        v[QStringLiteral("ckckmc")] = f.ComboBox1->currentText();
        v[QStringLiteral("rkckbh")] = m_in;
        v[QStringLiteral("rkckmc")] = f.ComboBox2->currentText();
    }
    bool check() override {
        QString refusal;
        if (!warehouseNumber(f.ComboBox1->currentText(), descriptor().warehouse, m_out, refusal))
            return refuse(refusal, f.ComboBox1);
        if (!warehouseNumber(f.ComboBox2->currentText(), descriptor().inWarehouse, m_in, refusal))
            return refuse(refusal, f.ComboBox2);
        // Compared after both look-ups, so both names are known to exist. Names are enough for the
        // test, since each number was found by its name and equal names lead to the same
        // warehouse.
        if (f.ComboBox1->currentText() == f.ComboBox2->currentText())
            return refuse(QStringLiteral("入库仓库与出库仓库不能为相同的仓库!"), f.ComboBox2);
        return true;
    }
    void readSettings(const EntrySettings& settings, bool applyDefaults) override {
        if (!applyDefaults) return;
        // Each warehouse has its own setting, and either default may be absent. Equal defaults are
        // not caught here but by check().
        const EntrySetting& out = settings.get(EntryKey::OutWarehouse);
        if (out.hasDefault()) f.ComboBox1->setEditText(out.value);
        const EntrySetting& in = settings.get(EntryKey::InWarehouse);
        if (in.hasDefault()) f.ComboBox2->setEditText(in.value);
    }
    // The stock picker lists what the goods leave.
    bool headerText(HeaderTarget::Field field, QString& out) const override {
        if (field != HeaderTarget::Field::Warehouse) return false;
        out = f.ComboBox1->currentText();
        return true;
    }

private:
    // The numbers of the out and in warehouses, set by check() and read by values().
    QString m_out, m_in;
};

} // namespace

// ---- the partner --------------------------------------------------------------------

void PartnerSection::build(HeaderGrid& g) {
    // The number is the one box to type in; name, address, phone and fax are read-only and come
    // from the partner's row, the picker or the saved document.
    f.Edit3 = g.edit("Edit3");
    f.SpeedButton6 = g.pickButton("SpeedButton6");
    f.Edit4 = g.edit("Edit4", true);
    f.Edit50 = g.edit("Edit50", true);
    f.Edit51 = g.edit("Edit51", true);
    f.Edit52 = g.edit("Edit52", true);
    f.Label2 = g.label("Label2", descriptor().partner.number);
    f.Label3 = g.label("Label3", descriptor().partner.name);
    g.limit(f.Edit3, "wldwbh");
    g.add(HeaderRow::Second, f.Label2, g.withButton(f.Edit3, f.SpeedButton6), 1, false, {f.Edit3});
    // The name takes the slack of its row, so that longer names fit even when another cell
    // follows.
    g.add(HeaderRow::Second, f.Label3, f.Edit4, 1, true);
    g.add(HeaderRow::Address, g.label(nullptr, QStringLiteral("地址")), f.Edit50, 2);
    g.add(HeaderRow::Address, g.label(nullptr, QStringLiteral("电话")), f.Edit51);
    g.add(HeaderRow::Address, g.label(nullptr, QStringLiteral("传真")), f.Edit52);
    QObject::connect(f.Edit3, &QLineEdit::editingFinished, &f, &DocumentEditorFrame::Edit3Exit);
    QObject::connect(f.SpeedButton6, &QPushButton::clicked, &f, &DocumentEditorFrame::SpeedButton6Click);
}

void PartnerSection::setEntering(bool on) { enable(on, {f.Edit3, f.SpeedButton6}); }

void PartnerSection::clear() {
    for (QLineEdit* e : {f.Edit3, f.Edit4, f.Edit50, f.Edit51, f.Edit52})
        e->clear();
}

// Everything is taken from the document. Setting the number this way starts no look-up, so the
// saved address, phone and fax are not replaced by the partner's present ones.
void PartnerSection::load(db::DataSet& h) {
    f.Edit3->setText(textOf(h, "wldwbh"));
    f.Edit4->setText(textOf(h, "wldwmc"));
    f.Edit50->setText(textOf(h, "dz"));
    f.Edit51->setText(textOf(h, "dh"));
    f.Edit52->setText(textOf(h, "cz"));
}

void PartnerSection::values(QMap<QString, QVariant>& v) const {
    v[QStringLiteral("wldwbh")] = f.Edit3->text();
    v[QStringLiteral("wldwmc")] = f.Edit4->text();
    v[QStringLiteral("dz")] = f.Edit50->text();
    v[QStringLiteral("dh")] = f.Edit51->text();
    v[QStringLiteral("cz")] = f.Edit52->text();
}

bool PartnerSection::checkRequired() {
    if (isRequired(f.Label2) && f.Edit3->text().isEmpty()) return refuse(descriptor().partner.empty, f.Edit3);
    return true;
}

bool PartnerSection::check() {
    if (f.Edit3->text().isEmpty()) {
        // A default PartnerRow carries empty texts: showing it blanks the details of an earlier
        // partner, so that they are not saved beside an empty number.
        f.partnerShown(PartnerRow{});
        return true;
    }
    // Read again at the save, so a partner disabled after being chosen is still refused. The row
    // has to be found before its fields are read, which fixes the order of the tests.
    db::Query& q = lookUpRow(QStringLiteral("select top 1 * from sp_wldwb where wldwbh =:v"), f.Edit3->text());
    if (q.isEmpty()) return refuse(descriptor().partner.notFound, f.Edit3);
    if (q.fieldByName("ty").asString() == QLatin1String("Y"))
        return refuse(descriptor().partner.disabled, f.Edit3);
    // The contacts, tax rate and settlement stay as entered.
    f.partnerShown(readPartner(q));
    return true;
}

void PartnerSection::readSettings(const EntrySettings& settings, bool applyDefaults) {
    const EntrySetting& s = settings.get(EntryKey::Partner);
    if (s.exists && (applyDefaults || s.required)) {
        setRequired(f.Label2, s.required);
        setRequired(f.Label3, s.required);
    }
    // The look-up waits for settled(), because it brings the partner's own tax rate and
    // settlement. Done here, it would lose them: TermsSection comes later in the section list and
    // its readSettings() would put the defaults on top. With a partner rate of 9 and a default of
    // 13, the box would end at 13 instead of 9.
    m_lookUpPending = applyDefaults && s.hasDefault();
    if (m_lookUpPending) f.Edit3->setText(s.value);
}

// The partner's own defaults come after the settings'.
void PartnerSection::settled(bool) {
    if (!m_lookUpPending) return;
    // Cleared before the look-up, so a further settled() call does not repeat it and overwrite
    // what the user has entered since.
    m_lookUpPending = false;
    lookUp();
}

// The number box is left alone, because the row describes the partner whose number is already
// there.
void PartnerSection::partnerShown(const PartnerRow& p) {
    f.Edit4->setText(p.wldwmc);
    f.Edit50->setText(p.dz);
    f.Edit51->setText(p.dh);
    f.Edit52->setText(p.cz);
}

bool PartnerSection::headerText(HeaderTarget::Field field, QString& out) const {
    if (field != HeaderTarget::Field::Partner) return false;
    // The partner is passed by its number, not by its name.
    out = f.Edit3->text();
    return true;
}

bool PartnerSection::setHeaderText(HeaderTarget::Field field, const QString& text) {
    if (field != HeaderTarget::Field::Partner) return false;
    // Sets the number and no more: the name and address follow when lookUp() runs, which setText()
    // does not start.
    f.Edit3->setText(text);
    return true;
}

void PartnerSection::lookUp() {
    // A saved document's partner stays as it was saved.
    if (f.SpeedButton3->isEnabled()) return;
    try {
        // Stays "not found" for an empty or unknown number. It is applied all the same, so that
        // the details and contacts of the previous partner disappear.
        PartnerRow p;
        if (!f.Edit3->text().isEmpty()) {
            db::Query& q = lookUpRow(QStringLiteral("select top 1 * from sp_wldwb where wldwbh =:v"),
                                     f.Edit3->text());
            if (!q.isEmpty()) p = readPartner(q);
        }
        f.partnerApplied(p);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "partner look-up failed:" << e.what();
    }
}

void PartnerSection::pick() {
    if (!runPicker(Picker::Partner, wldw_select.close_count)) return;
    // The number goes in first, because partnerApplied() leads to ContactSection::fill(), which
    // lists the contacts of whatever number stands in Edit3.
    f.Edit3->setText(wldw_select.wldwbh);
    PartnerRow p;
    p.found = true;
    p.wldwmc = wldw_select.wldwmc;
    p.dz = wldw_select.dz;
    p.dh = wldw_select.dh;
    p.cz = wldw_select.cz;
    p.hsl = wldw_select.hsl;
    p.jzfs = wldw_select.jzfs;
    // The order must be that of kStaffNumbers and kStaffNames, because PartnerStaffSection writes
    // index i to the columns those arrays name.
    const QString* numbers[] = {&wldw_select.zrbh, &wldw_select.kfybh, &wldw_select.gdybh, &wldw_select.ywybh,
                                &wldw_select.bmbh};
    const QString* names[] = {&wldw_select.zrxm, &wldw_select.kfyxm, &wldw_select.gdyxm, &wldw_select.ywyxm,
                              &wldw_select.bmmc};
    for (int i = 0; i < 5; ++i) {
        p.staffNumbers[i] = *numbers[i];
        p.staffNames[i] = *names[i];
    }
    f.partnerApplied(p);
}

namespace {

// The partner's own number for this document: "供应商单号", "客户单号".
class PartnerDocumentSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& g) override {
        f.Edit77 = g.edit("Edit77");
        g.limit(f.Edit77, "wldwdh");
        g.add(HeaderRow::Second, g.label(nullptr, descriptor().partnerDocumentLabel), f.Edit77);
    }
    void setEntering(bool on) override { f.Edit77->setEnabled(on); }
    void clear() override { f.Edit77->clear(); }
    void load(db::DataSet& h) override { f.Edit77->setText(textOf(h, "wldwdh")); }
    void values(QMap<QString, QVariant>& v) const override { v[QStringLiteral("wldwdh")] = f.Edit77->text(); }
    bool headerText(HeaderTarget::Field field, QString& out) const override {
        if (field != HeaderTarget::Field::PartnerDocument) return false;
        out = f.Edit77->text();
        return true;
    }
    bool setHeaderText(HeaderTarget::Field field, const QString& text) override {
        if (field != HeaderTarget::Field::PartnerDocument) return false;
        f.Edit77->setText(text);
        return true;
    }
};

} // namespace

// ---- the customer's staff -----------------------------------------------------------

void PartnerStaffSection::build(HeaderGrid& g) {
    // All five boxes are read-only and filled from the partner, so the section needs neither
    // setEntering() nor checks.
    f.Edit31 = g.edit("Edit31", true);
    f.Edit32 = g.edit("Edit32", true);
    f.Edit33 = g.edit("Edit33", true);
    f.Edit34 = g.edit("Edit34", true);
    f.Edit35 = g.edit("Edit35", true);
    // Titles for indices 0 to 3; index 4, the department, gets its label separately below and goes
    // into another row.
    const char* titles[] = {"主任", "开发员", "跟单员", "业务员"};
    for (int i = 0; i < 4; ++i)
        g.add(HeaderRow::PartnerStaff, g.label(nullptr, QString::fromUtf8(titles[i])), edit(i));
    // The department closes the customer's part, before its contact.
    g.add(HeaderRow::Contact, g.label(nullptr, QStringLiteral("所属部门")), f.Edit35);
}

// Turns the index shared with the column arrays into a box; anything outside 0 to 4 gives null.
// The loops in this class stay within 0 to 4 and use the result untested.
QLineEdit* PartnerStaffSection::edit(int i) const {
    QLineEdit* const edits[] = {f.Edit31, f.Edit32, f.Edit33, f.Edit34, f.Edit35};
    return i >= 0 && i < 5 ? edits[i] : nullptr;
}

void PartnerStaffSection::clear() {
    for (int i = 0; i < 5; ++i) {
        m_numbers[i].clear();
        edit(i)->clear();
    }
}

void PartnerStaffSection::load(db::DataSet& h) {
    for (int i = 0; i < 5; ++i) {
        // The numbers have no box of their own, so they are kept here for values() and numbers().
        m_numbers[i] = textOf(h, kStaffNumbers[i]);
        edit(i)->setText(textOf(h, kStaffNames[i]));
    }
}

void PartnerStaffSection::values(QMap<QString, QVariant>& v) const {
    for (int i = 0; i < 5; ++i) {
        v[QString::fromLatin1(kStaffNumbers[i])] = m_numbers[i];
        v[QString::fromLatin1(kStaffNames[i])] = edit(i)->text();
    }
}

// Number and name are replaced together. For a default row both become empty, so no staff of an
// earlier partner stays behind.
void PartnerStaffSection::partnerShown(const PartnerRow& p) {
    for (int i = 0; i < 5; ++i) {
        m_numbers[i] = p.staffNumbers[i];
        edit(i)->setText(p.staffNames[i]);
    }
}

// The order is that of kStaffNumbers, ending with the department's number.
QStringList PartnerStaffSection::numbers() const {
    return QStringList(std::begin(m_numbers), std::end(m_numbers));
}

// ---- the contact --------------------------------------------------------------------

void ContactSection::build(HeaderGrid& g) {
    f.ComboBox51 = g.combo("ComboBox51");
    f.Edit56 = g.edit("Edit56", true);
    f.Edit58 = g.edit("Edit58", true);
    f.Label16 = g.label("Label16", QStringLiteral("联系人"));
    g.add(HeaderRow::Contact, f.Label16, f.ComboBox51);
    g.add(HeaderRow::Contact, g.label(nullptr, QStringLiteral("部门")), f.Edit56);
    g.add(HeaderRow::Contact, g.label(nullptr, QStringLiteral("联系电话")), f.Edit58);
    // Unlike editingFinished, this signal is also emitted when the program changes the text.
    // load(), fill() and setHeaderText() therefore block it while they write.
    QObject::connect(f.ComboBox51, &QComboBox::editTextChanged, &f, &DocumentEditorFrame::ComboBox51Change);
}

void ContactSection::setEntering(bool on) { f.ComboBox51->setEnabled(on); }

void ContactSection::clear() {
    // The items go as well as the text, since they are the contacts of one partner.
    f.ComboBox51->clear();
    f.ComboBox51->setEditText(QString());
    f.Edit56->clear();
    f.Edit58->clear();
}

void ContactSection::load(db::DataSet& h) {
    // Reads the partner number from Edit3, so PartnerSection has to load first; makeSections()
    // places it before this section.
    if (!f.Edit3->text().isEmpty()) fill();
    if (!textOf(h, "lxr_xm").isEmpty()) {
        // Blocked so that the change handler does not replace the saved department and phone with
        // present ones. The text is put together in the form fill() gives its items, such as
        // "name【12】", and shows even if that contact is no longer listed; check() would then
        // refuse it.
        const QSignalBlocker block(f.ComboBox51);
        f.ComboBox51->setEditText(textOf(h, "lxr_xm") + QStringLiteral("【") + textOf(h, "lxr_bh") +
                                  QStringLiteral("】"));
    }
    // Set last, because fill() empties both boxes when the former text is not among the new items.
    f.Edit56->setText(textOf(h, "lxr_bm"));
    f.Edit58->setText(textOf(h, "lxr_lxdh"));
}

void ContactSection::values(QMap<QString, QVariant>& v) const {
    // Number and name are cut out of the one text in the box. Text without the opening bracket
    // gives two empty values, so typed text that is no item has to be refused by check() first.
    v[QStringLiteral("lxr_bh")] = id();
    v[QStringLiteral("lxr_xm")] = name();
    v[QStringLiteral("lxr_bm")] = f.Edit56->text();
    v[QStringLiteral("lxr_lxdh")] = f.Edit58->text();
}

bool ContactSection::checkRequired() {
    if (isRequired(f.Label16) && f.ComboBox51->currentText().isEmpty())
        return refuse(QStringLiteral("联系人不能为空!"), f.ComboBox51);
    return true;
}

bool ContactSection::check() {
    if (f.ComboBox51->currentText().isEmpty()) return true;
    const QString notOne = QStringLiteral("没有这个联系人,请从下拉框中选择!");
    // Three conditions in turn: the text is an item of the list, its id is a number, and the
    // stored contact belongs to the partner now in Edit3. The last one is needed because the
    // partner number can change without the list being filled again, as
    // PartnerSection::setHeaderText() does.
    if (f.ComboBox51->findText(f.ComboBox51->currentText(), Qt::MatchExactly) < 0)
        return refuse(notOne, f.ComboBox51);
    bool ok = false;
    const qlonglong contact = id().toLongLong(&ok);
    if (!ok) return refuse(QStringLiteral("分解联系人编号时出现错误!"), f.ComboBox51);
    db::Query q;
    q.sql().add(QStringLiteral("select top 1 * from sp_wldw_lxrb where id =:id"));
    q.paramByName(QStringLiteral("id")).setValue(contact);
    q.open();
    // Compared in upper case, so a partner typed as "a01" still matches a contact stored under
    // "A01".
    if (q.isEmpty() || q.fieldByName("wldwbh").asString().toUpper() != f.Edit3->text().toUpper())
        return refuse(notOne, f.ComboBox51);
    return true;
}

// A contact belongs to one partner, so no default is taken from the settings here, just the
// required mark.
void ContactSection::readSettings(const EntrySettings& settings, bool applyDefaults) {
    const EntrySetting& s = settings.get(EntryKey::Contact);
    if (s.exists && (applyDefaults || s.required)) setRequired(f.Label16, s.required);
}

// A found partner refills the list, and fill() keeps the present contact if it is among the new
// items. With no partner, the list is emptied too.
void ContactSection::partnerApplied(const PartnerRow& p) {
    if (p.found) {
        fill();
        return;
    }
    clear();
}

bool ContactSection::headerText(HeaderTarget::Field field, QString& out) const {
    using F = HeaderTarget::Field;
    if (field == F::Contact)
        out = f.ComboBox51->currentText();
    else if (field == F::ContactDepartment)
        out = f.Edit56->text();
    else if (field == F::ContactPhone)
        out = f.Edit58->text();
    else
        return false;
    return true;
}

bool ContactSection::setHeaderText(HeaderTarget::Field field, const QString& text) {
    using F = HeaderTarget::Field;
    if (field == F::Contact) {
        // The picker sets department and phone itself, as the delivery holds them.
        const QSignalBlocker block(f.ComboBox51);
        f.ComboBox51->setEditText(text);
    } else if (field == F::ContactDepartment) {
        f.Edit56->setText(text);
    } else if (field == F::ContactPhone) {
        f.Edit58->setText(text);
    } else {
        return false;
    }
    return true;
}

void ContactSection::fill() {
    // Remembered before the list is cleared, since clearing an editable combo box also removes its
    // text.
    const QString current = f.ComboBox51->currentText();
    // Holds to the end of the method, so the handler does not run for the intermediate texts. That
    // is why department and phone are emptied by hand below.
    const QSignalBlocker block(f.ComboBox51);
    f.ComboBox51->clear();
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select id,xm from sp_wldw_lxrb where wldwbh=:v order by xm"));
        q.paramByName(QStringLiteral("v")).setValue(f.Edit3->text());
        q.open();
        for (q.first(); !q.eof(); q.next())
            f.ComboBox51->addItem(q.fieldByName("xm").asString() + QStringLiteral("【") +
                                  q.fieldByName("id").asString() + QStringLiteral("】"));
    } catch (const std::exception& e) {
        // After a failure the list may be empty or partly filled. The code below still runs, so a
        // contact that did not get into the list is dropped.
        qCWarning(lcApp) << "contacts not listed:" << e.what();
    }
    // The id is part of the text, so a contact of another partner with the same name does not
    // match. Without a match the selection is removed, because the first item added has become
    // current. With a match, department and phone stay as they are.
    if (f.ComboBox51->findText(current, Qt::MatchExactly) < 0) {
        f.ComboBox51->setCurrentIndex(-1);
        f.ComboBox51->setEditText(QString());
        f.Edit56->clear();
        f.Edit58->clear();
    } else {
        f.ComboBox51->setEditText(current);
    }
}

// The program appends "【id】" to a contact's name, and a name may hold brackets of its own:
// the id is the last pair, which ends the text.
QString ContactSection::name() const {
    // For "A【B】【7】" the last opening bracket is at position 4, and the 4 characters before it give
    // the name "A【B】".
    const QString t = f.ComboBox51->currentText();
    const int open = t.lastIndexOf(QStringLiteral("【"));
    return open < 0 ? QString() : t.left(open);
}

QString ContactSection::id() const {
    const QString t = f.ComboBox51->currentText();
    const int open = t.lastIndexOf(QStringLiteral("【"));
    // The closing bracket must end the text, so a half-typed "A【7" gives an empty id, which
    // toLongLong() then rejects.
    if (open < 0 || !t.endsWith(QStringLiteral("】"))) return {};
    // The two taken off are the brackets: "A【B】【7】" has 7 characters and the bracket at 4, so 7 -
    // 4 - 2 = 1 character is read from position 5, the "7".
    return t.mid(open + 1, t.size() - open - 2);
}

void ContactSection::changed() {
    // While the user types, the text is mostly no complete item: department and phone are emptied
    // without a message and without a query. A look-up is made once the text equals an item.
    if (f.ComboBox51->findText(f.ComboBox51->currentText(), Qt::MatchExactly) < 0) {
        f.Edit56->clear();
        f.Edit58->clear();
        return;
    }
    bool ok = false;
    const qlonglong contact = id().toLongLong(&ok);
    if (!ok) {
        ui::info(QStringLiteral("分解联系人编号时出现错误!"), &f);
        return;
    }
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select top 1 * from sp_wldw_lxrb where id=:id"));
        q.paramByName(QStringLiteral("id")).setValue(contact);
        q.open();
        // A contact deleted after the list was filled gives empty boxes, not the details of the
        // one shown before.
        f.Edit56->setText(q.isEmpty() ? QString() : q.fieldByName("bm").asString());
        f.Edit58->setText(q.isEmpty() ? QString() : q.fieldByName("lxdh").asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "contact look-up failed:" << e.what();
    }
}

// ---- terms, payment, remarks ----------------------------------------------------------

namespace {

// Due date, tax rate and settlement method, as the descriptor lists them.
class TermsSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    // Builds just the parts the descriptor lists. The pointers of the others stay null in the
    // frame, which is how the methods below recognise an absent part.
    void build(HeaderGrid& g) override {
        const QList<HeaderPart>& parts = descriptor().header;
        if (parts.contains(HeaderPart::DueDate)) buildDue(g);
        if (parts.contains(HeaderPart::TaxRate)) {
            f.Edit91 = g.edit("Edit91");
            f.Label92 = g.label("Label92", QStringLiteral("税率(%)"));
            g.add(HeaderRow::Terms, f.Label92, f.Edit91);
        }
        if (parts.contains(HeaderPart::Settlement)) {
            f.ComboBox92 = g.combo("ComboBox92");
            f.Label93 = g.label("Label93", QStringLiteral("结帐方式"));
            g.limit(f.ComboBox92->lineEdit(), "jzfs");
            g.add(HeaderRow::Terms, f.Label93, f.ComboBox92);
            fillCombo(f.ComboBox92, QStringLiteral("select jzfs from sp_jzfsb order by jzfs"),
                      "settlement methods");
        }
    }
    void setEntering(bool on) override {
        enable(on, {f.Edit91, f.ComboBox92, f.DateTimePicker3Check});
        // The date can be entered when the editor is open and the box is ticked as well. The tick
        // box exists whenever the date does, since buildDue() makes both.
        if (f.DateTimePicker3) f.DateTimePicker3->setEnabled(on && f.DateTimePicker3Check->isChecked());
    }
    void clear() override {
        if (f.DateTimePicker3) {
            f.DateTimePicker3->setDate(QDate::currentDate());
            f.DateTimePicker3Check->setChecked(false);
        }
        if (f.Edit91) f.Edit91->clear();
        if (f.ComboBox92) f.ComboBox92->setEditText(QString());
    }
    void load(db::DataSet& h) override {
        if (f.DateTimePicker3) {
            // Both a null and an empty value mean that there is no due date. The date box then
            // shows today, which is not saved, because values() goes by the tick.
            const bool due = !h.fieldByName("fkqx").isNull() && !textOf(h, "fkqx").isEmpty();
            f.DateTimePicker3->setDate(due ? h.fieldByName("fkqx").asDateTime().date() : QDate::currentDate());
            f.DateTimePicker3Check->setChecked(due);
        }
        if (f.Edit91)
            f.Edit91->setText(h.fieldByName("hsl").isNull()
                                  ? QString()
                                  : db::formatNumber(h.fieldByName("hsl").asFloat(), QString()));
        if (f.ComboBox92) f.ComboBox92->setEditText(textOf(h, "jzfs"));
    }
    void values(QMap<QString, QVariant>& v) const override {
        if (f.DateTimePicker3)
            v[QStringLiteral("fkqx")] = f.DateTimePicker3Check->isChecked()
                                            ? QVariant(QDateTime(f.DateTimePicker3->date(), QTime(0, 0)))
                                            : QVariant();
        if (f.Edit91)
            v[QStringLiteral("hsl")] = f.Edit91->text().isEmpty() ? QVariant()
                                                                  : QVariant(f.Edit91->text().toDouble());
        if (f.ComboBox92) v[QStringLiteral("jzfs")] = f.ComboBox92->currentText();
    }
    bool checkRequired() override {
        // Label and box are absent together. The line relies on isRequired() answering false for
        // an absent label, as the box is used right after.
        if (isRequired(f.Label92) && f.Edit91->text().isEmpty())
            return refuse(QStringLiteral("税率(%)不能为空!"), f.Edit91);
        if (isRequired(f.Label93) && f.ComboBox92->currentText().isEmpty())
            return refuse(QStringLiteral("结帐方式不能为空!"), f.ComboBox92);
        return true;
    }
    bool check() override {
        if (f.Edit91) {
            // An empty refusal means that the rate is accepted; otherwise it is the message to
            // show.
            const QString refusal = taxRateRefusal(f.Edit91->text());
            if (!refusal.isEmpty()) return refuse(refusal, f.Edit91);
        }
        // An empty method passes here, since checkRequired() decides whether it may be empty.
        // Anything else must equal an item of the list.
        if (f.ComboBox92 && !f.ComboBox92->currentText().isEmpty() &&
            f.ComboBox92->findText(f.ComboBox92->currentText(), Qt::MatchExactly) < 0)
            return refuse(QStringLiteral("没有这个结帐方式,请从下拉框中选择!"), f.ComboBox92);
        return true;
    }
    void readSettings(const EntrySettings& settings, bool applyDefaults) override {
        if (f.Edit91) {
            // The mark follows the rule described in StaffSection::readSettings(). The default
            // goes in without regard to the partner, whose own values come later through
            // settled().
            const EntrySetting& s = settings.get(EntryKey::TaxRate);
            if (s.exists && (applyDefaults || s.required)) setRequired(f.Label92, s.required);
            if (applyDefaults && s.hasDefault()) f.Edit91->setText(s.value);
        }
        if (f.ComboBox92) {
            const EntrySetting& s = settings.get(EntryKey::Settlement);
            if (s.exists && (applyDefaults || s.required)) setRequired(f.Label93, s.required);
            if (applyDefaults && s.hasDefault()) f.ComboBox92->setEditText(s.value);
        }
    }
    // A partner's own tax rate and settlement, else the settings' defaults.
    void partnerApplied(const PartnerRow& p) override {
        // Replaces what both boxes hold. A partner with rate "9" gives "9"; one without a rate, or
        // no partner at all, gives the value of the settings. The settings are read afresh on each
        // call, and if that fails both boxes keep their text.
        if (!f.Edit91 && !f.ComboBox92) return;
        try {
            const EntrySettings s = EntrySettings::load(descriptor().settingsPrefix);
            if (f.Edit91) f.Edit91->setText(p.found && !p.hsl.isEmpty() ? p.hsl : s.get(EntryKey::TaxRate).value);
            if (f.ComboBox92)
                f.ComboBox92->setEditText(p.found && !p.jzfs.isEmpty() ? p.jzfs
                                                                       : s.get(EntryKey::Settlement).value);
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "entry settings not read:" << e.what();
        }
    }
    bool headerText(HeaderTarget::Field field, QString& out) const override {
        // The test of the pointer makes an editor without this box answer false, just as for a
        // field that belongs to another section.
        if (field == HeaderTarget::Field::TaxRate && f.Edit91)
            out = f.Edit91->text();
        else if (field == HeaderTarget::Field::Settlement && f.ComboBox92)
            out = f.ComboBox92->currentText();
        else
            return false;
        return true;
    }
    bool setHeaderText(HeaderTarget::Field field, const QString& text) override {
        if (field == HeaderTarget::Field::TaxRate && f.Edit91)
            f.Edit91->setText(text);
        else if (field == HeaderTarget::Field::Settlement && f.ComboBox92)
            f.ComboBox92->setEditText(text);
        else
            return false;
        return true;
    }

private:
    void buildDue(HeaderGrid& g) {
        auto* due = new QWidget(g.panel());
        auto* h = new QHBoxLayout(due);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        f.DateTimePicker3Check = new QCheckBox(due);
        f.DateTimePicker3Check->setObjectName(QStringLiteral("DateTimePicker3Check"));
        f.DateTimePicker3 = g.date("DateTimePicker3");
        // date() creates the box on the panel; here it moves into the wrapper that holds it beside
        // its tick box.
        f.DateTimePicker3->setParent(due);
        // Disabled by hand, because the tick box starts unticked and setting it to false again
        // emits no toggled signal that would do it.
        f.DateTimePicker3->setEnabled(false);
        QCheckBox* check = f.DateTimePicker3Check;
        QDateEdit* date = f.DateTimePicker3;
        // The state of the tick box is tested too: load() may tick it while the editor is closed
        // for entry, and the date must not open then. The lambda captures the two widgets and not
        // the section, and the connection ends with the date box.
        QObject::connect(check, &QCheckBox::toggled, date,
                         [check, date](bool on) { date->setEnabled(on && check->isEnabled()); });
        h->addWidget(check);
        h->addWidget(date, 1);
        g.add(HeaderRow::First, g.label(nullptr, descriptor().dueLabel), due, 1, false, {check, date});
        date->setDate(QDate::currentDate());
        check->setChecked(false);
    }
};

// How a payment is made, into or out of which account, and the outside number it carries.
class PaymentSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& g) override {
        f.ComboBox67 = g.combo("ComboBox67");
        f.ComboBox68 = g.combo("ComboBox68");
        f.Edit69 = g.edit("Edit69");
        f.Label67 = g.label("Label67", QStringLiteral("支付方式"));
        f.Label68 = g.label("Label68", QStringLiteral("账户名称"));
        g.limit(f.ComboBox67->lineEdit(), "zffs");
        g.limit(f.ComboBox68->lineEdit(), "zhmc");
        g.limit(f.Edit69, "ysdh");
        g.add(HeaderRow::First, f.Label67, f.ComboBox67);
        g.add(HeaderRow::Second, f.Label68, f.ComboBox68);
        g.add(HeaderRow::Terms, g.label("Label7", QStringLiteral("原始单号")), f.Edit69);
        // The two lists are read once, here; clear() empties the texts and keeps the items.
        fillCombo(f.ComboBox67, QStringLiteral("select zffs from sp_zffsb order by zffs"), "payment methods");
        fillCombo(f.ComboBox68, QStringLiteral("select zhmc from sp_zhxxb order by zhmc"), "accounts");
    }
    void setEntering(bool on) override { enable(on, {f.ComboBox67, f.ComboBox68, f.Edit69}); }
    void clear() override {
        f.ComboBox67->setEditText(QString());
        f.ComboBox68->setEditText(QString());
        f.Edit69->clear();
    }
    // Stored texts are shown even if they are no longer in the lists; check() refuses them when
    // the document is saved again.
    void load(db::DataSet& h) override {
        f.ComboBox67->setEditText(textOf(h, "zffs"));
        f.ComboBox68->setEditText(textOf(h, "zhmc"));
        f.Edit69->setText(textOf(h, "ysdh"));
    }
    void values(QMap<QString, QVariant>& v) const override {
        v[QStringLiteral("zffs")] = f.ComboBox67->currentText();
        v[QStringLiteral("zhmc")] = f.ComboBox68->currentText();
        v[QStringLiteral("ysdh")] = f.Edit69->text();
    }
    bool checkRequired() override {
        if (isRequired(f.Label67) && f.ComboBox67->currentText().isEmpty())
            return refuse(QStringLiteral("支付方式不能为空!"), f.ComboBox67);
        if (isRequired(f.Label68) && f.ComboBox68->currentText().isEmpty())
            return refuse(QStringLiteral("账户名称不能为空!"), f.ComboBox68);
        return true;
    }
    bool check() override {
        // One rule for both boxes: empty passes, and anything else must be an item of its list.
        // The loop stops at the first box that fails, which gets the focus.
        for (auto [box, refusal] : {std::pair{f.ComboBox67, "没有这个支付方式,请从下拉框中选择!"},
                                    std::pair{f.ComboBox68, "没有这个账户名称,请从下拉框中选择!"}})
            if (!box->currentText().isEmpty() && box->findText(box->currentText(), Qt::MatchExactly) < 0)
                return refuse(QString::fromUtf8(refusal), box);
        return true;
    }
    void readSettings(const EntrySettings& settings, bool applyDefaults) override {
        for (auto [key, label, box] : {std::tuple{EntryKey::PaymentMethod, f.Label67, f.ComboBox67},
                                       std::tuple{EntryKey::Account, f.Label68, f.ComboBox68}}) {
            const EntrySetting& s = settings.get(key);
            // Does not depend on applyDefaults, unlike the mark in StaffSection: each reading of
            // an existing setting can raise or lift it.
            if (s.exists) setRequired(label, s.required);
            if (applyDefaults && s.hasDefault()) box->setEditText(s.value);
        }
    }
};

// The typed total of a document without lines; hidden while it has lines, which then total it.
class PaymentTotalSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    // Has no values() of its own, so this section does not add the total to the map; code that
    // saves it has to read Edit70.
    void build(HeaderGrid& g) override {
        f.Edit70 = g.edit("Edit70");
        f.Label70 = g.label("Label70", QStringLiteral("总额"));
        // Coloured directly and not through setRequired(), because the settings have no say here:
        // check() refuses an empty total whenever the box is shown.
        QPalette p = f.Label70->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        f.Label70->setPalette(p);
        g.add(HeaderRow::Terms, f.Label70, f.Edit70);
    }
    void setEntering(bool on) override { f.Edit70->setEnabled(on); }
    void clear() override { f.Edit70->clear(); }
    void load(db::DataSet& h) override {
        const db::Field ze = h.findField(QStringLiteral("ze"));
        // The order of the tests matters: isNull() is asked of a field that exists. An absent or
        // null total shows as empty and not as zero.
        f.Edit70->setText(!ze.isValid() || ze.isNull() ? QString() : db::formatNumber(ze.asFloat(), AmountMask()));
    }
    void linesChanged(bool any, bool loaded) override {
        // A stored document with lines keeps no typed total.
        if (loaded && any) f.Edit70->clear();
        // Hiding keeps the text. When the user adds a first line and removes it again, the typed
        // total comes back; it is cleared just for a loaded document that has lines.
        f.Edit70->setHidden(any);
        f.Label70->setHidden(any);
    }
    bool check() override {
        // isHidden() reports the explicit hiding done by linesChanged(), not whether the window is
        // on screen, so it serves as the flag for "the lines make the total".
        if (f.Edit70->isHidden()) return true;
        const QString t = f.Edit70->text().trimmed();
        if (t.isEmpty()) return refuse(QStringLiteral("总额不能为空!"), nullptr);
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return refuse(QStringLiteral("您输入的不是小数类型的总额!"), f.Edit70);
        if (v < 0) return refuse(QStringLiteral("总额不能小于零!"), f.Edit70);
        // The limit is tested on the rounded figure, since an amount just below it could round up
        // past it.
        if (!db::withinFigureLimit(db::roundToMask(v, db::parseMask(AmountMask()))))
            return refuse(QStringLiteral("总额超出允许范围!"), f.Edit70);
        return true;
    }
};

class RemarksSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    // The remarks close the terms row and run to its end: after tax rate and settlement in a grid
    // of 8 columns they start at 4 and get 8 - 4 - 1 = 3 columns.
    void build(HeaderGrid& g) override {
        f.Edit10 = g.edit("Edit10");
        g.limit(f.Edit10, "bz");
        g.add(HeaderRow::Terms, g.label(nullptr, QStringLiteral("备注")), f.Edit10, 1, true);
    }
    void setEntering(bool on) override { f.Edit10->setEnabled(on); }
    void clear() override { f.Edit10->clear(); }
    void load(db::DataSet& h) override { f.Edit10->setText(textOf(h, "bz")); }
    void values(QMap<QString, QVariant>& v) const override { v[QStringLiteral("bz")] = f.Edit10->text(); }
};

} // namespace

std::vector<std::unique_ptr<HeaderSection>> makeSections(DocumentEditorFrame& frame,
                                                         const DocumentEditorDescriptor& spec) {
    // The caller owns the sections. Each one keeps a reference to the frame, so the frame must
    // outlive them.
    std::vector<std::unique_ptr<HeaderSection>> out;
    const QList<HeaderPart>& parts = spec.header;
    auto has = [&parts](HeaderPart p) { return parts.contains(p); };
    // The order below counts: it sets the order of cells within a row, and it puts the partner
    // before the contact, which reads the partner's number, and before the terms, whose defaults
    // the partner's own values replace later.
    out.push_back(std::make_unique<DocumentSection>(frame));
    if (has(HeaderPart::Staff)) out.push_back(std::make_unique<StaffSection>(frame));
    if (has(HeaderPart::Payment)) out.push_back(std::make_unique<PaymentSection>(frame));
    if (has(HeaderPart::Department)) out.push_back(std::make_unique<DepartmentSection>(frame));
    if (has(HeaderPart::Warehouse)) out.push_back(std::make_unique<WarehouseSection>(frame));
    if (has(HeaderPart::TwoWarehouses)) out.push_back(std::make_unique<TwoWarehousesSection>(frame));
    if (has(HeaderPart::Partner)) out.push_back(std::make_unique<PartnerSection>(frame));
    if (has(HeaderPart::PartnerDocument)) out.push_back(std::make_unique<PartnerDocumentSection>(frame));
    if (has(HeaderPart::PartnerStaff)) out.push_back(std::make_unique<PartnerStaffSection>(frame));
    if (has(HeaderPart::Contact)) out.push_back(std::make_unique<ContactSection>(frame));
    // One section serves all three parts, so any one of them is enough to create it.
    if (has(HeaderPart::DueDate) || has(HeaderPart::TaxRate) || has(HeaderPart::Settlement))
        out.push_back(std::make_unique<TermsSection>(frame));
    // Payment brings two sections. The total is added here, apart from the first, so that its box
    // stands just before the remarks.
    if (has(HeaderPart::Payment)) out.push_back(std::make_unique<PaymentTotalSection>(frame));
    if (has(HeaderPart::Remarks)) out.push_back(std::make_unique<RemarksSection>(frame));
    return out;
}

} // namespace frames
