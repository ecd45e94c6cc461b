/*
 * Runs the window in which a document is entered or changed, driven by a descriptor that says
 * which tables, header sections, lines and sources it has. Header sections own the boxes above;
 * the lines live in the memory table ClientDataSet1 and reach the database only on save. New
 * documents go through SpeedButton1Click and saveNew, existing ones through loadDocument and
 * saveModify. setEntering switches between entering and read-only, and the enabled state of the
 * save button doubles as the sign that something is unsaved. A save runs checkHeader first, then
 * one transaction, then enterSaved.
 */
#include "frames/document_editor.h"
#include "frames/column_catalogue.h"
#include "frames/grid_window.h"

#include "frames/document_events.h"
#include "frames/document_list.h"
#include "frames/entry_settings.h"
#include "frames/line_shapes.h"
#include "frames/line_target.h"
#include "frames/picker.h"
#include "frames/text_limits.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/format.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/grid/dbgrid.h"
#include "platform/log.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/report_memos.h"
#include "shell/serial_number.h"
#include "shell/sp_public_unit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace frames {

namespace {

// Takes no focus, so a click leaves the cursor in the box or cell being typed in. Without
// setAutoDefault(false) the dialog could take Enter as a press of one of these buttons.
QPushButton* lineButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setMinimumWidth(64);
    row->addWidget(b);
    return b;
}

// Called from error paths, so it swallows its own failure: a throw here would replace the message
// about the error that led to it. Without an open transaction it does nothing.
void rollback(db::Connection* conn) {
    if (!conn->inTransaction()) return;
    try {
        conn->rollbackTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "rollback failed:" << e.what();
    }
}

// Reads a box the descriptor may have left out, such as Edit7, as empty.
QString text(QLineEdit* e) { return e ? e->text() : QString(); }

QMap<QString, QString> lineLabels(const QList<LineField>& lines) {
    QMap<QString, QString> out;
    for (const LineField& f : lines)
        out.insert(f.field, f.title);
    return out;
}

} // namespace

// Derives the descriptor from the type's row, so that tables, captions and messages follow from
// one place. What is not set here keeps the default of DocumentEditorDescriptor, and the caller
// can still change the result before it builds the frame.
DocumentEditorDescriptor documentEditorDescriptor(const DocumentTypeRow& type, EditorMode mode) {
    const bool isNew = mode == EditorMode::New;
    DocumentEditorDescriptor d;
    d.mode = mode;
    d.className = type.className(isNew ? u"gladd" : u"glupdate");
    d.caption = (isNew ? QStringLiteral("添加") : QStringLiteral("修改")) + type.name;
    d.listClass = type.className(u"gl");
    d.headerTable = type.headerTable;
    d.lineTable = type.lineTable;
    d.numberCode = type.numberCode;
    d.numberName = type.name;
    d.settingsPrefix = type.settingsPrefix();
    d.dateLabel = type.dateCaption;
    d.reportFile = type.printLayout();
    d.applyLinesError = QStringLiteral("保存") + type.name + QStringLiteral("记录时出现错误!");
    if (type.partner == PartnerKind::Any) d.partner = anyPartnerTexts();
    // The caption also makes the messages: 仓库名称 would give 仓库名称不能为空! and 仓库名称不存在!. A type with an
    // empty caption keeps the default warehouse texts.
    if (const QString w = type.warehouseCaption(); !w.isEmpty())
        d.warehouse = {w, w + QStringLiteral("不能为空!"), w + QStringLiteral("不存在!"), true};
    d.shape = type.lines;
    if (type.lines == LineShape::Priced) d.lines = pricedLineFields();
    if (type.lines == LineShape::QuantityOnly) {
        d.lines = quantityLineFields();
        d.productLines = d.stockLines = LineKind::Requisition;
        // These lines have no amount, and an empty memo name makes fillPrint leave out the total
        // in capitals.
        d.amountMemo.clear();
    }
    return d;
}

// The caller code must not be 0: runSource and editorPicks know a stock source by its non-zero
// code. With 0 the command would fall through to dialogClass and open the window without handing
// over any lines.
OtherSource stockPickerSource(int callerCode, const QString& caption) {
    OtherSource s;
    s.caption = caption;
    s.objectName = QStringLiteral("N1");
    s.dialogClass = shell::pickerWindow(shell::Picker::Stock);
    s.stockCaller = callerCode;
    return s;
}

PartnerTexts anyPartnerTexts() {
    PartnerTexts t;
    t.number = QStringLiteral("往来单位编号");
    t.name = QStringLiteral("往来单位名称");
    t.empty = QStringLiteral("往来单位编号不能为空!");
    t.notFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    t.disabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    return t;
}

LineField catalogueLine(const char* name, bool shown) {
    LineField f;
    // Assigns just the Column part; what LineField adds keeps its defaults until the caller sets
    // it.
    static_cast<Column&>(f) = catalogued(QString::fromLatin1(name));
    // Width 0 hides the field from the grid, but buildLines still makes a data field of it, so it
    // can be loaded and saved.
    if (!shown) f.width = 0;
    return f;
}

// A figure the user types. Float matters as well as the mask, since the field is otherwise created
// with LineField's default type.
LineField catalogueFigure(const char* name) {
    LineField f = catalogueLine(name);
    f.type = db::FieldType::Float;
    f.editable = true;
    f.zeroWhenNull = true;
    return f;
}

// The order is the order of the grid's columns and of the columns in saveNew's insert. djbh is
// needed though hidden: beforeLinePost fills it and saveNew writes the new number through it. The
// label and the count on spbh take the two footer rows, the text above and the number below.
QList<LineField> pricedLineFields() {
    LineField spbh = catalogueLine("spbh");
    spbh.footerLabel = QStringLiteral("记录数");
    spbh.footer = Footer::Count;
    LineField bz = catalogueLine("bz");
    bz.editable = true;
    return {spbh,
            catalogueLine("spmc"),
            catalogueLine("spgg"),
            catalogueLine("spflmc"),
            catalogueLine("spdwmc"),
            catalogueFigure("sl"),
            catalogueFigure("dj"),
            bz,
            catalogueFigure("je"),
            catalogueLine("sptxm", false),
            catalogueLine("djbh", false),
            lineField("spflbh", "分类编号")};
}

// Derived from the priced list so that the two cannot drift apart: its 12 fields less dj and je
// leave 10. The loop works on copies, so the barcode, hidden in the priced list, can be given a
// width here.
QList<LineField> quantityLineFields() {
    QList<LineField> out;
    for (LineField f : pricedLineFields()) {
        if (f.field == QLatin1String("dj") || f.field == QLatin1String("je")) continue;
        if (f.field == QLatin1String("sptxm")) f.width = 100;
        out << f;
    }
    return out;
}

// Collects the caller codes from which the line routes are made. If several sources have a stock
// code, the last one counts, together with its own price fallback.
EditorPicks editorPicks(const DocumentEditorDescriptor& d) {
    EditorPicks p;
    p.editorClass = d.className;
    p.documentName = d.numberName;
    p.product = d.pickerCaller;
    p.barcode = d.barcodeCaller;
    for (const OtherSource& s : d.otherSources)
        if (s.stockCaller) {
            p.stock = s.stockCaller;
            p.stockFallback = s.priceFallback;
        }
    p.productKind = d.productLines;
    p.stockKind = d.stockLines;
    p.priceFallback = d.priceFallback;
    return p;
}

// The argument is moved into m_spec, so everything after that must read m_spec and not descriptor.
// The build order matters too: the header sections and the line table must exist before the
// report, the connections, the event filters and the tab order refer to them.
DocumentEditorFrame::DocumentEditorFrame(DocumentEditorDescriptor descriptor, QWidget* parent)
    : QDialog(parent), m_spec(std::move(descriptor)),
      m_shape(lineShapeRule(m_spec.shape, lineLabels(m_spec.lines))), m_priceKind(m_spec.defaultPriceKind) {
    QString name = m_spec.className;
    // The object name is the class name without its leading T: Tabc becomes abc.
    if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
    setObjectName(name);
    setWindowTitle(m_spec.caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QWidget* bar = nullptr;
    QHBoxLayout* row = addToolRow(this, layout, bar);
    if (isNew()) SpeedButton1 = toolButton(bar, row, "SpeedButton1", m_spec.newCaption);
    SpeedButton2 = toolButton(bar, row, "SpeedButton2", QStringLiteral("保存&S"));
    SpeedButton3 = toolButton(bar, row, "SpeedButton3", QStringLiteral("打印&P"));
    SpeedButton4 = toolButton(bar, row, "SpeedButton4", QStringLiteral("退出&Q"));
    row->addStretch(1);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("Panel2"));
    buildHeader(header);
    layout->addWidget(header);

    auto* lineBar = new QWidget(this);
    lineBar->setObjectName(QStringLiteral("Panel3"));
    buildLineBar(lineBar);
    layout->addWidget(lineBar);

    buildLines();
    layout->addWidget(DBGridEh1, 1);

    frReport1 = new report::Report(this);
    frReport1->setObjectName(QStringLiteral("frReport1"));
    // Needs buildLines to have run, as that creates ClientDataSet1. The report reads the same
    // table as the grid and so prints the lines as they stand.
    frReport1->setDataSet(QStringLiteral("master"), ClientDataSet1);
    printFiguresAsShown(*frReport1, QList<Column>(m_spec.lines.cbegin(), m_spec.lines.cend()));

    if (SpeedButton1) connect(SpeedButton1, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton4Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton7Click);
    if (SpeedButton8) connect(SpeedButton8, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton8Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton10Click);
    connect(SpeedButton111, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton111Click);
    // Passes the signal on to the shared DocumentEvents object, so other windows can listen there
    // without knowing this editor.
    connect(this, &DocumentEditorFrame::documentSaved, &DocumentEvents::instance(),
            &DocumentEvents::documentSaved);

    // Esc anywhere closes; Enter in the line-entry boxes adds a line.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w) ||
            qobject_cast<QCheckBox*>(w) || w == DBGridEh1)
            w->installEventFilter(this);

    QWidget* previous = nullptr;
    // Header boxes first, then line entry, then the grid. setTabOrder links pairs, so a missing
    // box is skipped and its neighbours are joined: without Edit7 the Tab key goes from Edit5
    // straight to the grid.
    for (QWidget* w : m_tabChain + QList<QWidget*>{Edit5, Edit7, DBGridEh1}) {
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }

    // Before the first show nothing can be entered.
    setEntering(false);
    if (SpeedButton1) SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    resize(755, 453); // the client area its descriptors were laid out on; it maximises when activated

    ClientDataSet1->createDataSet();
}

DocumentEditorFrame::~DocumentEditorFrame() {
    // A cell still open commits while the dialog hides, after this frame's members are gone.
    ClientDataSet1->beforePost = nullptr;
    // Also cuts the lambda connected to stateChanged, because this is its context object; it would
    // otherwise write to m_editFigures after that is gone.
    disconnect(ClientDataSet1, nullptr, this, nullptr);
}

// Builds the sections in the order makeSections gives and remembers the ones the look-up slots
// need. These pointers only borrow: m_sections owns the objects. A document without a kind of
// section leaves its pointer unset, which is why the slots test it first.
void DocumentEditorFrame::buildHeader(QWidget* panel) {
    HeaderGrid grid(panel, *this, m_spec.headerTable);
    m_sections = makeSections(*this, m_spec);
    for (const auto& section : m_sections) {
        section->build(grid);
        if (auto* s = dynamic_cast<StaffSection*>(section.get())) m_staff = s;
        if (auto* s = dynamic_cast<PartnerSection*>(section.get())) m_partner = s;
        if (auto* s = dynamic_cast<ContactSection*>(section.get())) m_contact = s;
        if (auto* s = dynamic_cast<PartnerStaffSection*>(section.get())) m_partnerStaff = s;
    }
    m_tabChain = grid.finish();
}

void DocumentEditorFrame::buildLineBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(4);
    // The line-entry labels are blue as the header's are.
    auto* number = new QLabel(m_spec.lineNumberLabel, bar);
    number->setObjectName(QStringLiteral("Label12"));
    setRequired(number, false);
    row->addWidget(number);
    Edit5 = new QLineEdit(bar);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    row->addWidget(Edit5);
    // Without a barcode box Edit7 is never created, so every use of it has to allow for null.
    if (m_spec.barcode) {
        auto* barcode = new QLabel(QStringLiteral("条形码%"), bar);
        setRequired(barcode, false);
        row->addWidget(barcode);
        Edit7 = new QLineEdit(bar);
        Edit7->setObjectName(QStringLiteral("Edit7"));
        row->addWidget(Edit7);
    }
    SpeedButton7 = lineButton(bar, row, "SpeedButton7", QStringLiteral("增行&Y"));
    SpeedButton10 = lineButton(bar, row, "SpeedButton10", QStringLiteral("删行&D"));
    if (m_spec.productButton) SpeedButton8 = lineButton(bar, row, "SpeedButton8", QStringLiteral("商品信息&A"));
    SpeedButton111 = lineButton(bar, row, "SpeedButton111", m_spec.otherCaption);
    if (m_spec.importButton) SpeedButton34 = lineButton(bar, row, "SpeedButton34", QStringLiteral("导入&R"));
    row->addStretch(1);

    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    // With otherDirect the button runs the first source at once, so the menu stays empty.
    if (m_spec.otherDirect) return;
    for (const OtherSource& s : m_spec.otherSources) {
        QAction* a = PopupMenu4->addAction(s.caption);
        a->setObjectName(s.objectName);
        // Captures s by value, so the command does not depend on the loop's reference.
        connect(a, &QAction::triggered, this, [this, s] { runSource(s); });
    }
}

// Describes where picked lines go and how they are built. It starts from a plain route made of the
// descriptor's values and replaces it whole with the route of editorPicks that has the same
// channel and code, so a code unknown there still gets a usable price column.
HandOver DocumentEditorFrame::handOver(PickerChannel channel, int code) {
    LineRoute route;
    route.channel = channel;
    route.code = code;
    route.editorClass = m_spec.className;
    route.documentName = m_spec.numberName;
    route.priceColumn = m_spec.priceFallback;
    for (const LineRoute& r : editorPicks(m_spec).routes())
        if (r.channel == channel && r.code == code) route = r;
    return HandOver(this, this, this, route);
}

// Runs the first kind of command the source has, in this order: stock picker, open, action,
// partnerAction, plain dialog. A source that sets two of them gets just the earlier one.
// Exceptions are logged and end here, since these calls come from Qt signals and must not pass
// through the event loop.
void DocumentEditorFrame::runSource(const OtherSource& s) {
    if (s.stockCaller) {
        openStockPicker(handOver(PickerChannel::Stock, s.stockCaller));
        return;
    }
    if (s.open) {
        // open asks for a partner only if the source says so; partnerAction below always does,
        // because it is handed the partner's number.
        if (s.needsPartner && headerText(HeaderTarget::Field::Partner).isEmpty()) {
            ui::info(m_spec.partner.empty, this);
            return;
        }
        try {
            s.open(handOver(s.channel, s.code));
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "source command failed:" << s.caption << e.what();
        }
        return;
    }
    if (s.action) {
        try {
            s.action();
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "source command failed:" << s.caption << e.what();
        }
        return;
    }
    if (s.partnerAction) {
        if (headerText(HeaderTarget::Field::Partner).isEmpty()) {
            ui::info(m_spec.partner.empty, this);
            return;
        }
        try {
            s.partnerAction(headerText(HeaderTarget::Field::Partner));
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "source command failed:" << s.caption << e.what();
        }
        return;
    }
    if (s.dialogClass.isEmpty()) return;
    // runPicker wants a counter to write to; a plain dialog hands nothing back, so its value is
    // ignored.
    int unused = 0;
    runPicker(s.dialogClass, unused);
}

// Makes the line table and its grid from the same list of fields. Every field becomes a data
// field, but only one with a width above 0 becomes a column. The definitions and beforePost are
// set before the constructor creates the table, so the first line entered already passes
// beforeLinePost.
void DocumentEditorFrame::buildLines() {
    ClientDataSet1 = new db::MemTable(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));
    QVector<db::FieldDef> defs;
    QVector<grid::DBGrid::Column> columns;
    // A line's texts hold what their columns of the line table hold, as the header's boxes do.
    const QMap<QString, int> sizes = textSizes(m_spec.lineTable);
    for (const LineField& f : m_spec.lines) {
        db::FieldDef d;
        d.name = f.field;
        d.type = f.type;
        // Sizes are looked up by the field's name in lower case; a field the line table lacks gets
        // 0.
        if (f.type == db::FieldType::Text) d.size = sizes.value(f.field.toLower());
        d.displayLabel = f.title;
        // A print layout object without a mask of its own shows the column's.
        d.displayFormat = maskText(f.mask);
        d.invalidText = m_shape->invalidText(f.field);
        defs << d;
        if (f.width <= 0) continue;
        grid::DBGrid::Column c = gridColumn(f);
        // Undoes the blankNull that gridColumn sets for document lists; the entry grid treats
        // empty figures differently.
        c.blankNull = false;
        if (f.editable) c.background = QColor(250, 252, 203);
        columns << c;
    }
    // Lines keep their table key so that a modified line is written back to its own row.
    if (!m_spec.lines.isEmpty()) {
        db::FieldDef id;
        id.name = QStringLiteral("id");
        id.type = db::FieldType::Integer;
        defs << id;
    }
    ClientDataSet1->setFieldDefs(defs);
    ClientDataSet1->beforePost = [this](db::DataSet& ds) { beforeLinePost(ds); };
    connect(ClientDataSet1, &db::DataSet::stateChanged, this, [this] {
        // On entry to Edit, notes the typed figures as they were, in the order of typed().
        // beforeLinePost compares against them to tell a changed figure from a line merely opened
        // and left. Other states must not touch the note.
        if (ClientDataSet1->state() != db::DataSet::State::Edit) return;
        m_editFigures.clear();
        for (const QString& f : m_shape->typed())
            m_editFigures << ClientDataSet1->currentValue(ClientDataSet1->fieldIndex(f));
    });
    connect(ClientDataSet1, &db::DataSet::afterPost, this, &DocumentEditorFrame::updateLineButtons);
    connect(ClientDataSet1, &db::DataSet::afterDelete, this, &DocumentEditorFrame::updateLineButtons);

    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh1->setFooterStyle(Qt::blue, true);
    DBGridEh1->setDataSet(ClientDataSet1);
    // The line widths are set for this font, so that all columns show in a 1000-pixel window.
    DBGridEh1->setScalesDefaultWidths(false);
    DBGridEh1->setColumns(columns);
    DBGridEh1->setFrozenCols(1);
    DBGridEh1->setReadOnly(false);
}

// The colour and the entry in m_required change together, so red always means that isRequired
// answers true. A null label is ignored, which lets sections pass labels they did not build.
void DocumentEditorFrame::setRequired(QLabel* label, bool required) {
    if (!label) return;
    m_required[label] = required;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, required ? Qt::red : Qt::blue);
    label->setPalette(p);
}

// value() answers false for a label never registered and adds no entry.
bool DocumentEditorFrame::isRequired(const QLabel* label) const { return label && m_required.value(label); }

void DocumentEditorFrame::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs the start-up once. A window hidden and shown again, or restored, keeps what has been
    // typed and is not loaded afresh.
    if (m_shown) return;
    m_shown = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    FormShow();
}

void DocumentEditorFrame::FormShow() {
    // Set here too, so that a direct call before the window is shown does not make showEvent start
    // it a second time.
    m_shown = true;
    if (!isNew()) {
        loadDocument();
    } else if (m_spec.startOnShow) {
        SpeedButton1Click();
    } else {
        // Without startOnShow the defaults are filled in, but entry stays off until the user
        // presses the new button.
        readSettings(true);
        SpeedButton1->setEnabled(true);
    }
}

// Switches the whole window between entering and read-only. Boxes the descriptor left out are null
// and skipped.
void DocumentEditorFrame::setEntering(bool entering) {
    for (const auto& section : m_sections)
        section->setEntering(entering);
    for (QWidget* w : {static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Edit7),
                       static_cast<QWidget*>(SpeedButton7), static_cast<QWidget*>(SpeedButton8),
                       static_cast<QWidget*>(SpeedButton111), static_cast<QWidget*>(SpeedButton34)})
        if (w) w->setEnabled(entering);
    // Must come before updateLineButtons, which returns at once while the grid is read-only.
    DBGridEh1->setReadOnly(!entering);
    if (entering) {
        updateLineButtons();
        // An existing document may be saved for a change in its header alone, so both buttons
        // start enabled whatever the lines are. The next line posted or deleted sets them by the
        // lines again.
        if (!isNew()) {
            SpeedButton2->setEnabled(true);
            SpeedButton10->setEnabled(true);
        }
    } else {
        SpeedButton2->setEnabled(false);
        SpeedButton10->setEnabled(false);
    }
}

// Follows each post and delete of a line. With no lines, delete is off and save stays on only for
// a document that may be saved without them. While read-only it changes nothing, so a finished
// save does not switch the save button back on.
void DocumentEditorFrame::updateLineButtons() {
    if (DBGridEh1->isReadOnly()) return;
    const bool any = ClientDataSet1->active() && !ClientDataSet1->isEmpty();
    SpeedButton2->setEnabled(any || m_spec.saveWithoutLines);
    SpeedButton10->setEnabled(any);
    for (const auto& section : m_sections)
        section->linesChanged(any, false);
}

// Works in two passes: every section reads its settings before any is told that they are settled,
// so settled can rely on the other sections. New documents pass true for applyDefaults, loaded
// ones false. On a failure the error is logged and the price kind keeps its earlier value.
void DocumentEditorFrame::readSettings(bool applyDefaults) {
    try {
        const EntrySettings settings = EntrySettings::load(m_spec.settingsPrefix);
        for (const auto& section : m_sections)
            section->readSettings(settings, applyDefaults);
        for (const auto& section : m_sections)
            section->settled(applyDefaults);
        m_priceKind = settings.price.value_or(m_spec.defaultPriceKind);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "entry settings not read:" << m_spec.settingsPrefix << e.what();
    }
}

// Starts an empty document. The sections are cleared before readSettings fills in the defaults,
// since the other order would wipe them. setEntering precedes updateLineButtons because that needs
// a writable grid. startNew can call the whole step off, and then nothing has been touched.
void DocumentEditorFrame::SpeedButton1Click() {
    if (!isNew() || !startNew()) return;
    ClientDataSet1->emptyDataSet();
    ClientDataSet1->close();
    ClientDataSet1->createDataSet();
    for (const auto& section : m_sections)
        section->clear();
    for (QLineEdit* e : {Edit5, Edit7})
        if (e) e->clear();
    setEntering(true);
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    Edit5->setFocus();
    readSettings(true);
    updateLineButtons();
    newStarted();
}

void DocumentEditorFrame::loadDocument() {
    // Without a number given, the current row of the open list window decides. If there is no such
    // window, or its query is closed or empty, the number stays empty and the query below goes on
    // with that.
    if (m_document.isEmpty() && !m_spec.listClass.isEmpty())
        if (const shell::FormFactory* f = shell::findForm(m_spec.listClass))
            if (auto* list = qobject_cast<DocumentListFrame*>(f->current ? f->current() : nullptr))
                if (list->ADOQuery1->active() && !list->ADOQuery1->isEmpty())
                    m_document = list->ADOQuery1->fieldByName("djbh").asString();
    try {
        db::Query h;
        h.sql().add(QStringLiteral("select top 1 * from %1 where djbh=:djbh").arg(m_spec.headerTable));
        h.paramByName(QStringLiteral("djbh")).setValue(m_document);
        h.open();
        if (h.isEmpty()) {
            ui::info(QStringLiteral("没有要修改的数据!"), this);
            // Leaving here, or after an error, skips setEntering(true), so the window stays
            // read-only and cannot save a half-loaded document.
            return;
        }
        // The header is loaded before the lines, so the sections already hold the document's
        // values when linesChanged tells them whether there are lines. The true marks this as a
        // load, where updateLineButtons passes false.
        for (const auto& section : m_sections)
            section->load(h);

        db::Query lines;
        lines.sql().add(QStringLiteral("select * from %1 where djbh=:djbh order by id").arg(m_spec.lineTable));
        lines.paramByName(QStringLiteral("djbh")).setValue(m_document);
        lines.open();
        ClientDataSet1->emptyDataSet();
        ClientDataSet1->loadFrom(lines);
        for (const auto& section : m_sections)
            section->linesChanged(!ClientDataSet1->isEmpty(), true);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document not loaded:" << m_spec.headerTable << m_document << e.what();
        ui::info(QStringLiteral("加载单据时出现错误!"), this);
        return;
    }
    setEntering(true);
    SpeedButton3->setEnabled(false);
    Edit5->setFocus();
    // With false the settings still apply, but the defaults meant for a new document are not asked
    // for over the loaded values.
    readSettings(false);
}

// ---- header look-ups ---------------------------------------------------------

// A box the save has just disabled loses the focus with its document saved: it shows what was
// saved, and no look-up runs (a partner's would put its own terms back over the saved ones).
void DocumentEditorFrame::Edit1Exit() {
    if (m_staff && Edit1->isEnabled()) m_staff->lookUp();
}

void DocumentEditorFrame::SpeedButton5Click() {
    if (m_staff) m_staff->pick();
}

void DocumentEditorFrame::Edit3Exit() {
    if (m_partner && Edit3->isEnabled()) m_partner->lookUp();
}

void DocumentEditorFrame::SpeedButton6Click() {
    if (m_partner) m_partner->pick();
}

void DocumentEditorFrame::ComboBox51Change() {
    if (m_contact) m_contact->changed();
}

QStringList DocumentEditorFrame::staffNumbers() const {
    // Without the section the list still has five entries, all empty, so its length does not
    // depend on the document type.
    return m_partnerStaff ? m_partnerStaff->numbers() : QStringList(5, QString());
}

QString DocumentEditorFrame::contactName() const { return m_contact ? m_contact->name() : QString(); }

QString DocumentEditorFrame::contactId() const { return m_contact ? m_contact->id() : QString(); }

void DocumentEditorFrame::partnerShown(const PartnerRow& p) {
    for (const auto& section : m_sections)
        section->partnerShown(p);
}

// Goes further than partnerShown: all sections first show the partner, and only then does each one
// apply it, so none applies while another still shows the previous partner.
void DocumentEditorFrame::partnerApplied(const PartnerRow& p) {
    partnerShown(p);
    for (const auto& section : m_sections)
        section->partnerApplied(p);
}

// ---- lines -------------------------------------------------------------------

void DocumentEditorFrame::beforeLinePost(db::DataSet& ds) {
    const int djbh = ds.fieldIndex("djbh");
    // The line takes the number box's text for now; for a new document saveNew writes the real
    // number in its place.
    if (djbh >= 0) ds.setCurrentValue(djbh, Edit6->text());
    // A new line counts as changed without a comparison. In an edited one the first differing
    // figure decides: with 5 and 10 noted and 5 and 12 present, the loop stops at the second. A
    // figure with no noted value counts as changed.
    const bool appending = ds.state() == db::DataSet::State::Insert;
    bool changed = appending;
    const QStringList typed = m_shape->typed();
    for (int i = 0; i < typed.size() && !changed; ++i)
        changed = i >= m_editFigures.size() || ds.currentValue(ds.fieldIndex(typed[i])) != m_editFigures[i];
    m_shape->beforePost(ds, appending, changed);
}

// Asks the sections in order and takes the first that knows the field. A field no section has
// reads as empty, which callers treat like a box left blank.
QString DocumentEditorFrame::headerText(HeaderTarget::Field field) const {
    QString out;
    for (const auto& section : m_sections)
        if (section->headerText(field, out)) return out;
    return {};
}

// The first section that accepts the field ends the search; without one the text is dropped
// silently.
void DocumentEditorFrame::setHeaderText(HeaderTarget::Field field, const QString& text) {
    for (const auto& section : m_sections)
        if (section->setHeaderText(field, text)) return;
}

// Adds the product with exactly this number and returns true only if a line came of it. focus must
// not be null: it is selected again after a refusal or an add, ready for the next entry. Database
// errors are not caught here but go on to SpeedButton7Click.
bool DocumentEditorFrame::addByNumber(const QString& spbh, QLineEdit* focus) {
    auto refocus = [focus] {
        focus->setFocus();
        focus->selectAll();
    };
    db::Query q;
    q.sql().add(QStringLiteral("select top 1 * from sp_spb where spbh=:v"));
    q.paramByName(QStringLiteral("v")).setValue(spbh);
    q.open();
    if (q.isEmpty()) {
        ui::info(QStringLiteral("没有这个商品编号!"), this);
        refocus();
        return false;
    }
    if (q.fieldByName("spty").asString() == QLatin1String("Y")) {
        ui::info(QStringLiteral("此商品信息已停用!"), this);
        refocus();
        return false;
    }
    const QList<LineRoute> routes = editorPicks(m_spec).routes();
    // The product route is expected first in the list; without it there is no rule for building
    // the line, so nothing is added.
    if (routes.isEmpty() || routes.first().channel != PickerChannel::Product) {
        qCWarning(lcApp) << "no product caller code in the editor's descriptor" << m_spec.className;
        return false;
    }
    // A copy of the product picker's route, adjusted for typed numbers: a standard line drops its
    // barcode unless numberBarcode is set, and the price may come from another column. The
    // picker's own route is not affected.
    LineRoute byNumber = routes.first();
    if (!m_spec.numberBarcode && byNumber.kind == LineKind::Standard) byNumber.kind = LineKind::NoBarcode;
    if (!m_spec.numberPriceColumn.isEmpty()) byNumber.priceColumn = m_spec.numberPriceColumn;
    QVariantMap row;
    for (const QString& f : q.fieldNames())
        row.insert(f, q.fieldByName(f).value());
    // Finishes the line still being edited before another is added. If its figures are refused,
    // post throws and no product is added.
    if (ClientDataSet1->state() != db::DataSet::State::Browse) ClientDataSet1->post();
    const bool added = addProductLine(byNumber, *this, row, this) == LineOutcome::Added;
    ClientDataSet1->last();
    refocus();
    return added;
}

// Finds the text anywhere in the barcode: 123 is sought as %123% and so matches 6912345. It is
// bound as a parameter, yet a % typed by the user still works as a wildcard. One match is added at
// once through addByNumber, with the focus going back to the barcode box.
void DocumentEditorFrame::addByBarcode(const QString& pattern) {
    db::Query q;
    q.sql().add(QStringLiteral("select * from sp_spb where sptxm like :v"));
    q.paramByName(QStringLiteral("v")).setValue(QStringLiteral("%") + pattern + QStringLiteral("%"));
    q.open();
    if (q.isEmpty()) {
        ui::info(QStringLiteral("没有这个条形码的商品信息!"), this);
        Edit7->setFocus();
        Edit7->selectAll();
        return;
    }
    if (q.recordCount() == 1) {
        addByNumber(q.fieldByName("spbh").asString(), Edit7);
        return;
    }
    // Several matches: the product picker lists just those.
    openProductPickerForBarcode(handOver(PickerChannel::Product, m_spec.barcodeCaller), pattern);
    Edit7->setFocus();
    Edit7->selectAll();
}

void DocumentEditorFrame::SpeedButton7Click() {
    // Needed because Enter in the entry boxes calls this directly, without the button's own check.
    if (!SpeedButton7->isEnabled()) return;
    try {
        // A descriptor with its own way to add a line replaces the whole choice below. Otherwise
        // the number goes before the barcode, so with both boxes filled the barcode is ignored.
        if (m_spec.addLineByNumber) {
            m_spec.addLineByNumber(*this, Edit5->text());
        } else if (!Edit5->text().isEmpty()) {
            addByNumber(Edit5->text(), Edit5);
        } else if (!text(Edit7).isEmpty()) {
            addByBarcode(Edit7->text());
        } else {
            ui::info(QStringLiteral("请输入商品编号!"), this);
            Edit5->setFocus();
        }
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "line not added:" << e.text();
        // A db::Error carries a text for the user, such as a refused figure. Other exceptions are
        // only logged, so this handler has to stand first.
        ui::info(e.text(), this);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "line not added:" << e.what();
    }
}

void DocumentEditorFrame::SpeedButton8Click() {
    if (!SpeedButton8 || !SpeedButton8->isEnabled()) return;
    openProductPicker(handOver(PickerChannel::Product, m_spec.pickerCaller));
}

void DocumentEditorFrame::SpeedButton10Click() {
    if (!ClientDataSet1->active() || ClientDataSet1->isEmpty()) {
        ui::info(QStringLiteral("没有要删除的数据!"), this);
        return;
    }
    if (!ui::ask(QStringLiteral("真的要删除这条数据吗?"), this)) return;
    try {
        // Drops an unfinished edit before the removal, so figures that would be refused cannot
        // block it.
        if (ClientDataSet1->state() != db::DataSet::State::Browse) ClientDataSet1->cancel();
        ClientDataSet1->remove();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "line not deleted:" << e.what();
    }
    updateLineButtons();
}

void DocumentEditorFrame::SpeedButton111Click() {
    if (!SpeedButton111->isEnabled()) return;
    // Runs the one source directly where the descriptor wants no menu; an empty list of sources
    // then does nothing.
    if (m_spec.otherDirect) {
        if (!m_spec.otherSources.isEmpty()) runSource(m_spec.otherSources.first());
        return;
    }
    PopupMenu4->popup(SpeedButton111->mapToGlobal(QPoint(0, SpeedButton111->height())));
}

double DocumentEditorFrame::total() const {
    // Without lines the typed total stands for them.
    if (Edit70 && !Edit70->isHidden())
        return db::roundToMask(Edit70->text().trimmed().toDouble(), db::parseMask(AmountMask()));
    const QString field = m_shape->totalField();
    if (field.isEmpty()) return 0;
    // Rounded to the decimals of the amount mask, so that the stored total, the check of its limit
    // and the printed capitals all use the figure the user sees. A closed table sums to 0.
    return db::roundToMask(ClientDataSet1->active() ? ClientDataSet1->sum(field) : 0.0,
                           db::parseMask(AmountMask()));
}

// ---- save ----------------------------------------------------------------------

// The line checks may refuse the figure still being typed; their message ends the save.
bool DocumentEditorFrame::checkLines() {
    // The order carries the typed text inwards: the open cell into the current line, the line into
    // the table, and only then the check of each row. Checked any earlier, the last figure typed
    // would be missed.
    if (!DBGridEh1->commitEditing()) {
        DBGridEh1->setFocus();
        return false;
    }
    if (ClientDataSet1->state() != db::DataSet::State::Browse) {
        try {
            ClientDataSet1->post();
        } catch (const db::Error& e) {
            ui::info(e.text(), this);
            DBGridEh1->setFocus();
            return false;
        }
    }
    // Stops at the first refused row and moves to it, so the message and the selected line belong
    // together. Later rows are reported on the next try.
    for (int r = 0; r < ClientDataSet1->recordCount(); ++r) {
        const QString refusal = m_shape->refusal(*ClientDataSet1, r);
        if (refusal.isEmpty()) continue;
        ClientDataSet1->moveTo(r);
        ui::info(refusal, this);
        DBGridEh1->setFocus();
        return false;
    }
    // The lines' total is stored in the header; a typed total is checked with its box.
    if (!m_shape->totalField().isEmpty() && !(Edit70 && !Edit70->isHidden()) && !db::withinFigureLimit(total())) {
        ui::info(QStringLiteral("总额超出允许范围!"), this);
        DBGridEh1->setFocus();
        return false;
    }
    return true;
}

// Goes from cheap to costly: required boxes, then lines, then the sections' own checks. Whichever
// step refuses ends the save before a transaction is opened. The last checks may throw, and an
// exception there counts as a refusal with a general message.
bool DocumentEditorFrame::checkHeader() {
    for (const auto& section : m_sections)
        if (!section->checkRequired()) return false;
    if (!checkLines()) return false;
    // Reached only where empty documents are allowed; saveEmpty has the last word on them.
    if (m_spec.saveWithoutLines && ClientDataSet1->isEmpty() && !saveEmpty()) return false;
    try {
        for (const auto& section : m_sections)
            if (!section->check()) return false;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document check failed:" << e.what();
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return false;
    }
    // A date being typed counts as typed.
    if (auto* d = qobject_cast<QDateEdit*>(focusWidget()); d && d->hasFocus()) d->interpretText();
    return true;
}

// Collects the header for the insert, the update and the print. The fixed entries follow the
// sections and so replace any value of the same name. The map is ordered by field name, which both
// saves rely on to match column and value.
QMap<QString, QVariant> DocumentEditorFrame::headerValues() const {
    QMap<QString, QVariant> v;
    for (const auto& section : m_sections)
        section->values(v);
    v[QStringLiteral("czrq")] = QDateTime::currentDateTime();
    v[QStringLiteral("czybh")] = sp_user.czybh;
    v[QStringLiteral("czyxm")] = sp_user.czyxm;
    // Each save writes the document as neither audited nor voided. saveModify therefore has to
    // make sure first that the stored one is not audited or voided, or this would reset it.
    v[QStringLiteral("sfsh")] = QStringLiteral("N");
    v[QStringLiteral("sfzf")] = QStringLiteral("N");
    if (!m_shape->totalField().isEmpty()) v[QStringLiteral("ze")] = total();
    return v;
}

// Returns true only when the document is stored. Listeners hear of it after the commit, when the
// window is already read-only and Edit6 shows the final number, and before the message box waits
// for the user.
bool DocumentEditorFrame::SpeedButton2Click() {
    if (!SpeedButton2->isEnabled()) return false;
    if (!checkHeader()) return false;
    const bool saved = isNew() ? saveNew() : saveModify();
    if (!saved) return false;
    enterSaved();
    emit documentSaved(Edit6->text(), DocumentEvents::typeOfTable(m_spec.headerTable));
    ui::info(QStringLiteral("数据保存成功!"), this);
    return true;
}

// Stores number, header, source marks and lines in one transaction, so a failure at any line
// leaves none of them behind. The lines stay in memory and entry stays on, so the user can correct
// and save again.
bool DocumentEditorFrame::saveNew() {
    db::Connection* conn = db::Connection::defaultConnection();
    QString number;
    QString failedLine;
    try {
        conn->beginTrans();
        try {
            number = NextDocumentNumber(m_spec.numberCode, m_spec.numberName, m_spec.headerTable,
                                        m_numberDate.isValid() ? m_numberDate : QDate::currentDate());
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "document number not taken:" << m_spec.numberCode << e.what();
            rollback(conn);
            ui::info(QStringLiteral("生成单据编号时出现错误!"), this);
            return false;
        }
        QMap<QString, QVariant> values = headerValues();
        // The descriptor's values for new documents replace what the sections gave; the number is
        // set last so that nothing overrides it.
        for (auto it = m_spec.newHeaderValues.cbegin(); it != m_spec.newHeaderValues.cend(); ++it)
            values.insert(it.key(), it.value());
        values[QStringLiteral("djbh")] = number;
        // The same list makes the column names and the binding order below. Three columns give
        // values (?,?,?), that is one mark and two repeats.
        const QStringList cols = values.keys();
        // Kept for the next save: the texts change only with the document type.
        db::Statement& h = conn->kept(QStringLiteral("insert into %1 (%2) values (?%3)")
                                          .arg(m_spec.headerTable, cols.join(QLatin1Char(',')),
                                               QStringLiteral(",?").repeated(cols.size() - 1)));
        for (int i = 0; i < cols.size(); ++i)
            h.bind(i + 1, values.value(cols[i]));
        h.run();

        // lineCols and fields run in parallel: entry i of one names the column, entry i of the
        // other the table field bound to it. The id is not among the descriptor's lines and so is
        // not inserted.
        QStringList lineCols;
        QVector<int> fields;
        for (const LineField& f : m_spec.lines) {
            if (!f.newSave) continue;
            lineCols << f.field;
            fields << ClientDataSet1->fieldIndex(f.field);
        }
        db::Statement& l = conn->kept(QStringLiteral("insert into %1 (%2) values (?%3)")
                                          .arg(m_spec.lineTable, lineCols.join(QLatin1Char(',')),
                                               QStringLiteral(",?").repeated(lineCols.size() - 1)));
        const int djbh = ClientDataSet1->fieldIndex("djbh");
        const int key = ClientDataSet1->fieldIndex(m_spec.lineKey);
        for (int r = 0; r < ClientDataSet1->recordCount(); ++r) {
            try {
                // Inside the transaction and inside this try, so a failed mark is reported with
                // its line and rolls the document back as a failed insert does.
                markSources(*conn, r);
                // Every parameter is bound again below, each cell in place.
                l.restart();
                for (int i = 0; i < fields.size(); ++i) {
                    if (fields[i] == djbh)
                        l.bindText(i + 1, number);
                    else
                        ClientDataSet1->bindValue(l, i + 1, r, fields[i]);
                }
                l.run();
            } catch (const std::exception&) {
                // Notes the line for the message and throws on, so the outer handler alone does
                // the rollback. If the failure came before any line, failedLine stays null and the
                // general message is shown.
                failedLine = ClientDataSet1->value(r, key).toString();
                throw;
            }
        }
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document not saved:" << m_spec.headerTable << e.what();
        rollback(conn);
        ui::info(failedLine.isNull() ? QStringLiteral("保存数据时出现错误!")
                                     : m_spec.lineFailure + failedLine + QStringLiteral("时出现错误!"),
                 this);
        return false;
    }
    // The number shows only once it is the document's.
    Edit6->setText(number);
    ClientDataSet1->mergeChangeLog();
    return true;
}

bool DocumentEditorFrame::saveModify() {
    db::Connection* conn = db::Connection::defaultConnection();
    const QString djbh = Edit6->text();
    try {
        conn->beginTrans();
        // Audited or voided since the list checked: not ours to change any more.
        db::Query fresh;
        // Read inside the transaction that writes, so the answer is as fresh as possible. sfsh
        // must be exactly N, so an empty flag refuses too, while sfzf refuses only at Y.
        fresh.sql().add(QStringLiteral("select top 1 sfsh,sfzf from %1 where djbh=:djbh").arg(m_spec.headerTable));
        fresh.paramByName(QStringLiteral("djbh")).setValue(djbh);
        fresh.open();
        QString refused;
        if (fresh.isEmpty())
            refused = QStringLiteral("没有要修改的数据!");
        else if (fresh.fieldByName("sfsh").asString() != QLatin1String("N") ||
                 fresh.fieldByName("sfzf").asString() == QLatin1String("Y"))
            refused = QStringLiteral("审核过的单据不能修改!");
        if (!refused.isEmpty()) {
            rollback(conn);
            ui::info(refused, this);
            return false;
        }
        try {
            // Caught apart from the rest because a failure in the lines has a message of its own
            // from the descriptor.
            ClientDataSet1->applyChanges(*conn, m_spec.lineTable);
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "line changes not applied:" << m_spec.lineTable << djbh << e.what();
            rollback(conn);
            ui::info(m_spec.applyLinesError, this);
            return false;
        }
        // Deleting a line leaves its source marked: nothing unmarks a source.
        for (int r = 0; r < ClientDataSet1->recordCount(); ++r)
            markSources(*conn, r);
        const QMap<QString, QVariant> values = headerValues();
        // Built in the map's order, the same order in which the values are bound below. With 3
        // values they take parameters 1 to 3, and n ends at 4 for djbh.
        QStringList sets;
        for (const QString& c : values.keys())
            sets << c + QStringLiteral("=?");
        db::Statement h(conn->handle(), QStringLiteral("update %1 set %2 where djbh=? and sfsh='N'")
                                            .arg(m_spec.headerTable, sets.join(QLatin1Char(','))));
        int n = 1;
        for (const QVariant& v : values)
            h.bind(n++, v);
        h.bind(n, djbh);
        // The where clause repeats the audit test. If the row has been audited or is gone, no row
        // is updated, and the throw rolls back the line changes already applied.
        if (h.run() != 1) throw db::Error(QStringLiteral("document header not updated"));
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document not saved:" << m_spec.headerTable << djbh << e.what();
        rollback(conn);
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return false;
    }
    // Comes after the commit, since a save that fails must keep the pending line changes for the
    // next try.
    ClientDataSet1->mergeChangeLog();
    return true;
}

// Sets the flag of the document a line came from. Lines without a source, or whose source number
// starts differently, are passed over, and an empty lineField turns marking off. Several lines
// from one source just set the same Y again. It runs in the caller's transaction and leaves errors
// to it.
void DocumentEditorFrame::markSources(db::Connection& conn, int row) {
    const SourceMark& m = m_spec.mark;
    if (m.lineField.isEmpty()) return;
    const QString source = ClientDataSet1->value(row, ClientDataSet1->fieldIndex(m.lineField)).toString();
    if (!source.startsWith(m.prefix)) return;
    db::Statement& u = conn.kept(QStringLiteral("update %1 set %2='Y' where djbh=?").arg(m.table, m.flag));
    u.bind(1, source);
    u.run();
}

// With the save button disabled by setEntering(false), askToLeave no longer asks, and printing
// becomes possible now that the document has its number.
void DocumentEditorFrame::enterSaved() {
    setEntering(false);
    if (SpeedButton1) SpeedButton1->setEnabled(true);
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(true);
}

// ---- print and close -------------------------------------------------------------

bool DocumentEditorFrame::preparePrint() {
    // The layout has to be loaded first, as fillPrint writes into its memos; without a layout
    // nothing is filled.
    return loadPrintLayout(*frReport1, m_spec.reportFile, this) && fillPrint();
}

bool DocumentEditorFrame::fillPrint() {
    setCompanyMemos(*frReport1, m_spec.companyMemos);
    const QMap<QString, QVariant> values = headerValues();
    // Most memos take the value as text, and a field the header lacks prints empty. The date and
    // the tax rate are special: the date follows the short date format of the settings, and the
    // rate prints as its box shows it.
    for (const auto& [memo, field] : m_spec.memos) {
        QString t;
        const QVariant v = values.value(field);
        if (field == QLatin1String("kdrq"))
            t = DateTimePicker1->date().toString(sp_dateformats.shortDate.isEmpty() ? QStringLiteral("yyyy-MM-dd")
                                                                                    : sp_dateformats.shortDate);
        else if (field == QLatin1String("czyxm"))
            t = sp_user.czyxm;
        else if (field == QLatin1String("hsl"))
            t = headerText(HeaderTarget::Field::TaxRate);
        else
            t = v.toString();
        frReport1->setMemoText(memo, t);
    }
    if (Edit70 && !Edit70->isHidden()) applyNoLinesPrint(*frReport1, m_spec.noLines);
    if (!m_spec.amountMemo.isEmpty()) frReport1->setMemoText(m_spec.amountMemo, AmountToCapitals(total()));
    return true;
}

void DocumentEditorFrame::SpeedButton3Click() {
    // fillPrint is handed over as a callback, so the memos are filled with the current values at
    // the time printReport asks for them.
    printReport(*frReport1, m_spec.reportFile, QString(), this, [this](report::Report&) { return fillPrint(); });
}

void DocumentEditorFrame::SpeedButton4Click() { reject(); }

bool DocumentEditorFrame::askToLeave() {
    // An enabled save button stands for unsaved data. With no lines the question is put only if
    // the descriptor wants it, so an untouched new document usually closes without asking.
    if (SpeedButton2->isEnabled() &&
        (m_spec.askWithoutLines || (ClientDataSet1->active() && !ClientDataSet1->isEmpty())))
        return ui::ask(QStringLiteral("数据没有保存,真的要退出吗?"), this);
    return true;
}

void DocumentEditorFrame::reject() {
    if (!askToLeave()) return;
    // QDialog::reject calls done, which would ask a second time without this mark.
    m_closing = true;
    QDialog::reject();
}

void DocumentEditorFrame::done(int result) {
    // Covers the ways of closing that do not come through reject. Returning early keeps the window
    // open.
    if (!m_closing && !askToLeave()) return;
    m_closing = false;
    QStringList pickers;
    for (Picker kind : {Picker::Staff, Picker::Partner, Picker::Product, Picker::StockBatch, Picker::SupplierLink})
        pickers << shell::pickerWindow(kind);
    // Adds the windows of this document's own sources, each name once, so that freePickers gets no
    // duplicates.
    for (const OtherSource& s : m_spec.otherSources)
        if (!s.dialogClass.isEmpty() && !pickers.contains(s.dialogClass)) pickers << s.dialogClass;
    freePickers(pickers);
    QDialog::done(result);
}

// Sees the keys of the boxes and the grid before they do. Returning true ends the key here;
// otherwise Escape or Enter would also reach the widget or the dialog's default handling. Keys
// that make no text, such as the arrows, still reach an empty grid.
bool DocumentEditorFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (watched == Edit5 || watched == Edit7)) {
            SpeedButton7Click();
            return true;
        }
        // Keys into an empty grid go nowhere.
        if (watched == DBGridEh1 && ClientDataSet1->isEmpty() && !k->text().isEmpty()) return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace frames
