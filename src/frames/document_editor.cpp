#include "frames/document_editor.h"
#include "frames/grid_window.h"

#include "frames/document_events.h"
#include "frames/document_list.h"
#include "frames/entry_settings.h"
#include "frames/line_target.h"
#include "frames/picker.h"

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
#include "shell/sp_main.h"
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

const QString kQuantityError = QStringLiteral("必须为不能小于零的小数类型的数量!");
const QString kPriceError = QStringLiteral("必须为不能小于零的小数类型的单价!");
const QString kAmountError = QStringLiteral("必须为不能小于零的小数类型的金额!");

// The partner's staff: director, developer, order follower, salesman, department.
const char* const kStaffNumbers[] = {"zrbh", "kfybh", "gdybh", "ywybh", "bmbh"};
const char* const kStaffNames[] = {"zrxm", "kfyxm", "gdyxm", "ywyxm", "bmmc"};

QPushButton* barButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setMinimumWidth(64);
    row->addWidget(b);
    return b;
}

void rollback(db::Connection* conn) {
    if (!conn->inTransaction()) return;
    try {
        conn->rollbackTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "rollback failed:" << e.what();
    }
}

// A figure as typed, rounded by its mask; empty reads as 0. Fails on text, a negative or an endless value.
bool roundedFigure(const QVariant& v, const QString& mask, double& out) {
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty()) {
        out = 0;
        return true;
    }
    bool ok = false;
    const double x = v.typeId() == QMetaType::Double ? v.toDouble() : v.toString().trimmed().toDouble(&ok);
    if (v.typeId() == QMetaType::Double) ok = true;
    // "inf" and "nan" read as numbers but are no figure of a line.
    if (!ok || !std::isfinite(x) || x < 0) return false;
    out = db::roundToMask(x, db::parseMask(mask));
    return true;
}

QString text(QLineEdit* e) { return e ? e->text() : QString(); }

// The declared sizes of a table's text columns, by column name.
QMap<QString, int> textSizes(const QString& table) {
    QMap<QString, int> sizes;
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select * from %1 where 1=0").arg(table));
        q.open();
        for (int i = 0; i < q.fieldCount(); ++i)
            if (q.fieldDef(i).type == db::FieldType::Text && q.fieldDef(i).size > 0)
                sizes.insert(q.fieldDef(i).name.toLower(), q.fieldDef(i).size);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "column sizes not read:" << table << e.what();
    }
    return sizes;
}

void limitTo(QLineEdit* box, const QMap<QString, int>& sizes, const char* column) {
    const int size = sizes.value(QString::fromLatin1(column));
    if (box && size > 0) box->setMaxLength(size);
}

} // namespace

DocumentEditorFrame::DocumentEditorFrame(DocumentEditorDescriptor descriptor, QWidget* parent)
    : QDialog(parent), m_spec(std::move(descriptor)), m_priceKind(m_spec.defaultPriceKind) {
    QString name = m_spec.className;
    if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
    setObjectName(name);
    setWindowTitle(m_spec.caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 3, 4, 3);
    if (isNew()) SpeedButton1 = barButton(bar, row, "SpeedButton1", QStringLiteral("开新单&N"));
    SpeedButton2 = barButton(bar, row, "SpeedButton2", QStringLiteral("保存&S"));
    SpeedButton3 = barButton(bar, row, "SpeedButton3", QStringLiteral("打印&P"));
    SpeedButton4 = barButton(bar, row, "SpeedButton4", QStringLiteral("退出&Q"));
    row->addStretch(1);
    layout->addWidget(bar);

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
    frReport1->setDataSet(QStringLiteral("master"), ClientDataSet1);

    if (SpeedButton1) connect(SpeedButton1, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton8Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton10Click);
    connect(SpeedButton111, &QPushButton::clicked, this, &DocumentEditorFrame::SpeedButton111Click);
    connect(Edit1, &QLineEdit::editingFinished, this, &DocumentEditorFrame::Edit1Exit);
    connect(Edit3, &QLineEdit::editingFinished, this, &DocumentEditorFrame::Edit3Exit);
    if (ComboBox51) connect(ComboBox51, &QComboBox::editTextChanged, this, &DocumentEditorFrame::ComboBox51Change);
    connect(this, &DocumentEditorFrame::documentSaved, &DocumentEvents::instance(),
            &DocumentEvents::documentSaved);

    // Esc anywhere closes; Enter in the line-entry boxes adds a line.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w) ||
            qobject_cast<QCheckBox*>(w) || w == DBGridEh1)
            w->installEventFilter(this);

    QWidget* previous = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{
             DateTimePicker1, Edit1,  Edit2,    ComboBox120, Edit77,     DateTimePicker3Check,
             DateTimePicker3, Edit6,  Edit3,    Edit4,       Edit50,     Edit51,
             Edit52,          Edit31, Edit32,   Edit33,      Edit34,     Edit35,
             ComboBox51,      Edit56, Edit58,   Edit91,      ComboBox92, Edit10,
             Edit5,           Edit7,  DBGridEh1}) {
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }

    // Before the first show nothing can be entered.
    setEntering(false);
    if (SpeedButton1) SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    resize(900, 560);

    // FormCreate: the settlement methods, the empty lines and the dates.
    if (ComboBox92) {
        try {
            db::Query q;
            q.sql().add(QStringLiteral("select * from sp_jzfsb order by jzfs"));
            q.open();
            for (q.first(); !q.eof(); q.next())
                ComboBox92->addItem(q.fieldByName("jzfs").asString());
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "settlement methods not listed:" << e.what();
        }
        ComboBox92->setCurrentIndex(-1);
    }
    if (ComboBox120) {
        try {
            db::Query q;
            q.sql().add(QStringLiteral("select ckmc from sp_ckb order by ckmc"));
            q.open();
            for (q.first(); !q.eof(); q.next())
                ComboBox120->addItem(q.fieldByName("ckmc").asString());
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "warehouses not listed:" << e.what();
        }
        ComboBox120->setCurrentIndex(-1);
        ComboBox120->setEditText(QString());
    }
    ClientDataSet1->createDataSet();
    DateTimePicker1->setDate(QDate::currentDate());
    if (DateTimePicker3) {
        DateTimePicker3->setDate(QDate::currentDate());
        DateTimePicker3Check->setChecked(false);
    }
}

DocumentEditorFrame::~DocumentEditorFrame() = default;

void DocumentEditorFrame::buildHeader(QWidget* panel) {
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    auto label = [&](const char* objName, const QString& caption) {
        auto* l = new QLabel(caption, panel);
        if (objName) l->setObjectName(QString::fromLatin1(objName));
        setRequired(l, false);
        return l;
    };
    auto edit = [&](const char* objName, bool readOnly = false) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QString::fromLatin1(objName));
        if (readOnly) {
            e->setReadOnly(true);
            e->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; }"));
        }
        return e;
    };
    auto pick = [&](const char* objName) {
        auto* b = new QPushButton(QStringLiteral("▼"), panel);
        b->setObjectName(QString::fromLatin1(objName));
        b->setToolTip(QStringLiteral("选择"));
        b->setFixedWidth(24);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    auto withButton = [&](QLineEdit* e, QPushButton* b) {
        auto* box = new QWidget(panel);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        h->addWidget(e, 1);
        h->addWidget(b);
        return box;
    };
    auto combo = [&](const char* objName) {
        auto* c = new QComboBox(panel);
        c->setObjectName(QString::fromLatin1(objName));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMaxVisibleItems(20);
        c->completer()->setCompletionMode(QCompleter::PopupCompletion);
        return c;
    };

    DateTimePicker1 = new QDateEdit(panel);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy'年'M'月'd'日'"));
    Edit1 = edit("Edit1");
    SpeedButton5 = pick("SpeedButton5");
    Edit2 = edit("Edit2", true);
    Edit6 = edit("Edit6", true);
    Edit6->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; color: blue; font-weight: bold; }"));
    Edit3 = edit("Edit3");
    SpeedButton6 = pick("SpeedButton6");
    Edit4 = edit("Edit4", true);
    Edit50 = edit("Edit50", true);
    Edit51 = edit("Edit51", true);
    Edit52 = edit("Edit52", true);
    Edit10 = edit("Edit10");

    Label6 = label("Label6", QStringLiteral("经办人编号"));
    Label1 = label("Label1", QStringLiteral("经办人姓名"));
    Label2 = label("Label2", m_spec.partner.number);
    Label3 = label("Label3", m_spec.partner.name);

    // Four label-and-box pairs a row.
    int r = 0;
    g->addWidget(label(nullptr, m_spec.dateLabel), r, 0);
    g->addWidget(DateTimePicker1, r, 1);
    g->addWidget(Label6, r, 2);
    g->addWidget(withButton(Edit1, SpeedButton5), r, 3);
    g->addWidget(Label1, r, 4);
    g->addWidget(Edit2, r, 5);
    if (m_spec.paymentDue) {
        auto* due = new QWidget(panel);
        auto* h = new QHBoxLayout(due);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        DateTimePicker3Check = new QCheckBox(due);
        DateTimePicker3Check->setObjectName(QStringLiteral("DateTimePicker3Check"));
        DateTimePicker3 = new QDateEdit(due);
        DateTimePicker3->setObjectName(QStringLiteral("DateTimePicker3"));
        DateTimePicker3->setCalendarPopup(true);
        DateTimePicker3->setDisplayFormat(QStringLiteral("yyyy'年'M'月'd'日'"));
        DateTimePicker3->setEnabled(false);
        connect(DateTimePicker3Check, &QCheckBox::toggled, DateTimePicker3,
                [this](bool on) { DateTimePicker3->setEnabled(on && DateTimePicker3Check->isEnabled()); });
        h->addWidget(DateTimePicker3Check);
        h->addWidget(DateTimePicker3, 1);
        g->addWidget(label(nullptr, m_spec.dueLabel), r, 6);
        g->addWidget(due, r, 7);
    } else if (!m_spec.warehouse.label.isEmpty()) {
        ComboBox120 = combo("ComboBox120");
        Label120 = label("Label120", m_spec.warehouse.label);
        setRequired(Label120, m_spec.warehouse.red);
        g->addWidget(Label120, r, 6);
        g->addWidget(ComboBox120, r, 7);
    }
    ++r;
    g->addWidget(label(nullptr, QStringLiteral("单据编号")), r, 0);
    g->addWidget(Edit6, r, 1);
    g->addWidget(Label2, r, 2);
    g->addWidget(withButton(Edit3, SpeedButton6), r, 3);
    g->addWidget(Label3, r, 4);
    if (m_spec.supplierDocument) {
        Edit77 = edit("Edit77");
        g->addWidget(Edit4, r, 5);
        g->addWidget(label(nullptr, m_spec.partnerDocumentLabel), r, 6);
        g->addWidget(Edit77, r, 7);
    } else {
        g->addWidget(Edit4, r, 5, 1, 3);
    }
    ++r;
    g->addWidget(label(nullptr, QStringLiteral("地址")), r, 0);
    g->addWidget(Edit50, r, 1, 1, 3);
    g->addWidget(label(nullptr, QStringLiteral("电话")), r, 4);
    g->addWidget(Edit51, r, 5);
    g->addWidget(label(nullptr, QStringLiteral("传真")), r, 6);
    g->addWidget(Edit52, r, 7);
    ++r;
    int c = 0;
    if (m_spec.partnerStaff) {
        Edit31 = edit("Edit31", true);
        Edit32 = edit("Edit32", true);
        Edit33 = edit("Edit33", true);
        Edit34 = edit("Edit34", true);
        Edit35 = edit("Edit35", true);
        const char* titles[] = {"主任", "开发员", "跟单员", "业务员"};
        for (int i = 0; i < 4; ++i) {
            g->addWidget(label(nullptr, QString::fromUtf8(titles[i])), r, 2 * i);
            g->addWidget(staffEdit(i), r, 2 * i + 1);
        }
        ++r;
        // The department closes the customer's part, before its contact.
        g->addWidget(label(nullptr, QStringLiteral("所属部门")), r, c++);
        g->addWidget(Edit35, r, c++);
    }
    if (m_spec.contact) {
        ComboBox51 = combo("ComboBox51");
        Edit56 = edit("Edit56", true);
        Edit58 = edit("Edit58", true);
        Label16 = label("Label16", QStringLiteral("联系人"));
        g->addWidget(Label16, r, c++);
        g->addWidget(ComboBox51, r, c++);
        g->addWidget(label(nullptr, QStringLiteral("部门")), r, c++);
        g->addWidget(Edit56, r, c++);
        g->addWidget(label(nullptr, QStringLiteral("联系电话")), r, c++);
        g->addWidget(Edit58, r, c++);
    }
    if (c > 0) {
        ++r;
        c = 0;
    }
    if (m_spec.taxRate) {
        Edit91 = edit("Edit91");
        Label92 = label("Label92", QStringLiteral("税率(%)"));
        g->addWidget(Label92, r, c++);
        g->addWidget(Edit91, r, c++);
    }
    if (m_spec.settlement) {
        ComboBox92 = combo("ComboBox92");
        Label93 = label("Label93", QStringLiteral("结帐方式"));
        g->addWidget(Label93, r, c++);
        g->addWidget(ComboBox92, r, c++);
    }
    g->addWidget(label(nullptr, QStringLiteral("备注")), r, c++);
    g->addWidget(Edit10, r, c, 1, 8 - c);
    for (int col : {1, 3, 5, 7})
        g->setColumnStretch(col, 1);

    // Text past a column's size would be cut by the database or refused.
    const QMap<QString, int> sizes = textSizes(m_spec.headerTable);
    limitTo(Edit1, sizes, "jbrbh");
    limitTo(Edit3, sizes, "wldwbh");
    limitTo(Edit77, sizes, "wldwdh");
    limitTo(Edit10, sizes, "bz");
    if (ComboBox120) limitTo(ComboBox120->lineEdit(), sizes, "ckmc");
    if (ComboBox92) limitTo(ComboBox92->lineEdit(), sizes, "jzfs");
}

void DocumentEditorFrame::buildLineBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(4);
    row->addWidget(new QLabel(QStringLiteral("商品编号"), bar));
    Edit5 = new QLineEdit(bar);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    row->addWidget(Edit5);
    if (m_spec.barcode) {
        row->addWidget(new QLabel(QStringLiteral("条形码%"), bar));
        Edit7 = new QLineEdit(bar);
        Edit7->setObjectName(QStringLiteral("Edit7"));
        row->addWidget(Edit7);
    }
    SpeedButton7 = barButton(bar, row, "SpeedButton7", QStringLiteral("增行&Y"));
    SpeedButton10 = barButton(bar, row, "SpeedButton10", QStringLiteral("删行&D"));
    SpeedButton8 = barButton(bar, row, "SpeedButton8", QStringLiteral("商品信息&A"));
    SpeedButton111 = barButton(bar, row, "SpeedButton111", m_spec.otherCaption);
    if (m_spec.importButton) SpeedButton34 = barButton(bar, row, "SpeedButton34", QStringLiteral("导入&R"));
    row->addStretch(1);

    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    if (m_spec.otherDirect) return;
    for (const OtherSource& s : m_spec.otherSources) {
        QAction* a = PopupMenu4->addAction(s.caption);
        a->setObjectName(s.objectName);
        connect(a, &QAction::triggered, this, [this, s] { runSource(s); });
    }
}

void DocumentEditorFrame::runSource(const OtherSource& s) {
    if (s.stockCaller) {
        openStockPicker(headerWarehouse(), s.stockCaller);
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
        if (Edit3->text().isEmpty()) {
            ui::info(m_spec.partner.empty, this);
            return;
        }
        try {
            s.partnerAction(Edit3->text());
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "source command failed:" << s.caption << e.what();
        }
        return;
    }
    if (s.dialogClass.isEmpty()) return;
    if (s.needsPartner) {
        if (Edit3->text().isEmpty()) {
            ui::info(m_spec.partner.empty, this);
            return;
        }
        gl_bs.gysbh = Edit3->text();
    }
    int unused = 0;
    runPicker(s.dialogClass, unused);
}

Column LineField::column() const {
    Column c = frames::column(name, label, width, mask, Footer::None, footerLabel);
    c.footer = figure == Count ? Footer::Count : figure == Sum ? Footer::Sum : Footer::None;
    c.editable = editable;
    c.zeroWhenNull = db::isNumberType(type);
    return c;
}

void DocumentEditorFrame::buildLines() {
    ClientDataSet1 = new db::MemTable(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));
    QVector<db::FieldDef> defs;
    QVector<grid::DBGrid::Column> columns;
    for (const LineField& f : m_spec.lines) {
        db::FieldDef d;
        d.name = f.name;
        d.type = f.type;
        d.size = f.size;
        d.displayLabel = f.label;
        // A figure that does not parse is refused with the message of its kind.
        if (f.mask == Mask::Quantity) d.invalidText = kQuantityError;
        if (f.mask == Mask::Price) d.invalidText = kPriceError;
        if (f.mask == Mask::Amount) d.invalidText = kAmountError;
        defs << d;
        if (f.width <= 0) continue;
        grid::DBGrid::Column c = gridColumn(f.column());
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
        if (ClientDataSet1->state() != db::DataSet::State::Edit) return;
        m_editSl = ClientDataSet1->currentValue(ClientDataSet1->fieldIndex("sl"));
        m_editDj = ClientDataSet1->currentValue(ClientDataSet1->fieldIndex("dj"));
    });
    connect(ClientDataSet1, &db::DataSet::afterPost, this, &DocumentEditorFrame::updateLineButtons);
    connect(ClientDataSet1, &db::DataSet::afterDelete, this, &DocumentEditorFrame::updateLineButtons);

    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh1->setFooterStyle(Qt::blue, true);
    DBGridEh1->setDataSet(ClientDataSet1);
    DBGridEh1->setColumns(columns);
    DBGridEh1->setFrozenCols(1);
    DBGridEh1->setReadOnly(false);
}

void DocumentEditorFrame::setRequired(QLabel* label, bool required) {
    if (!label) return;
    m_required[label] = required;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, required ? Qt::red : Qt::blue);
    label->setPalette(p);
}

bool DocumentEditorFrame::isRequired(const QLabel* label) const { return label && m_required.value(label); }

void DocumentEditorFrame::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_shown) return;
    m_shown = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    FormShow();
}

void DocumentEditorFrame::FormShow() {
    m_shown = true;
    if (isNew())
        SpeedButton1Click();
    else
        loadDocument();
}

void DocumentEditorFrame::setEntering(bool entering) {
    for (QWidget* w :
         {static_cast<QWidget*>(DateTimePicker1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(ComboBox120),
          static_cast<QWidget*>(Edit77), static_cast<QWidget*>(SpeedButton5), static_cast<QWidget*>(Edit3),
          static_cast<QWidget*>(SpeedButton6), static_cast<QWidget*>(ComboBox51), static_cast<QWidget*>(Edit91),
          static_cast<QWidget*>(ComboBox92), static_cast<QWidget*>(Edit10),
          static_cast<QWidget*>(DateTimePicker3Check), static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Edit7),
          static_cast<QWidget*>(SpeedButton7), static_cast<QWidget*>(SpeedButton8),
          static_cast<QWidget*>(SpeedButton111), static_cast<QWidget*>(SpeedButton34)})
        if (w) w->setEnabled(entering);
    if (DateTimePicker3) DateTimePicker3->setEnabled(entering && DateTimePicker3Check->isChecked());
    DBGridEh1->setReadOnly(!entering);
    if (entering) {
        updateLineButtons();
        if (!isNew()) {
            SpeedButton2->setEnabled(true);
            SpeedButton10->setEnabled(true);
        }
    } else {
        SpeedButton2->setEnabled(false);
        SpeedButton10->setEnabled(false);
    }
}

void DocumentEditorFrame::updateLineButtons() {
    if (DBGridEh1->isReadOnly()) return;
    const bool any = ClientDataSet1->active() && !ClientDataSet1->isEmpty();
    SpeedButton2->setEnabled(any);
    SpeedButton10->setEnabled(any);
}

QString DocumentEditorFrame::settingSz(const QString& code) const {
    const EntrySetting s = readEntrySetting(m_spec.settingsPrefix + code);
    return s.exists ? s.sz : QString();
}

void DocumentEditorFrame::readSettings(bool applyDefaults) {
    const QString& p = m_spec.settingsPrefix;
    try {
        EntrySetting s;
        if (Edit91) {
            s = readEntrySetting(p + QStringLiteral("hsl"));
            if (s.exists && (applyDefaults || s.required())) setRequired(Label92, s.required());
            if (applyDefaults && !s.sz.isEmpty()) Edit91->setText(s.sz);
        }
        if (ComboBox92) {
            s = readEntrySetting(p + QStringLiteral("jzfs"));
            if (s.exists && (applyDefaults || s.required())) setRequired(Label93, s.required());
            if (applyDefaults && !s.sz.isEmpty()) ComboBox92->setEditText(s.sz);
        }
        s = readEntrySetting(p + QStringLiteral("jbr"));
        if (s.exists && (applyDefaults || s.required())) {
            setRequired(Label6, s.required());
            setRequired(Label1, s.required());
        }
        if (applyDefaults && !s.sz.isEmpty()) {
            Edit1->setText(s.sz);
            Edit1Exit();
        }
        // The warehouse is required whatever the settings say: only its default is read.
        if (ComboBox120 && applyDefaults) {
            s = readEntrySetting(p + QStringLiteral("ckmc"));
            if (!s.sz.isEmpty()) ComboBox120->setEditText(s.sz);
        }
        s = readEntrySetting(p + QStringLiteral("wldw"));
        if (s.exists && (applyDefaults || s.required())) {
            setRequired(Label2, s.required());
            setRequired(Label3, s.required());
        }
        if (applyDefaults && !s.sz.isEmpty()) {
            Edit3->setText(s.sz);
            Edit3Exit();
        }
        if (Label16) {
            s = readEntrySetting(p + QStringLiteral("lxr"));
            if (s.exists && (applyDefaults || s.required())) setRequired(Label16, s.required());
        }
        s = readEntrySetting(p + QStringLiteral("dj"));
        m_priceKind = s.exists ? s.sz : m_spec.defaultPriceKind;
        sp_spbs.djlx = m_priceKind;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "entry settings not read:" << m_spec.settingsPrefix << e.what();
    }
}

void DocumentEditorFrame::SpeedButton1Click() {
    if (!isNew()) return;
    ClientDataSet1->emptyDataSet();
    ClientDataSet1->close();
    ClientDataSet1->createDataSet();
    DateTimePicker1->setDate(QDate::currentDate());
    if (DateTimePicker3) {
        DateTimePicker3->setDate(QDate::currentDate());
        DateTimePicker3Check->setChecked(false);
    }
    for (QLineEdit* e : {Edit1,  Edit2,  Edit6,  Edit77, Edit3,  Edit4,  Edit50, Edit51, Edit52, Edit31,
                         Edit32, Edit33, Edit34, Edit35, Edit56, Edit58, Edit91, Edit10, Edit5,  Edit7})
        if (e) e->clear();
    for (QString& n : m_staffNumbers)
        n.clear();
    if (ComboBox120) ComboBox120->setEditText(QString());
    if (ComboBox51) {
        ComboBox51->clear();
        ComboBox51->setEditText(QString());
    }
    if (ComboBox92) ComboBox92->setEditText(QString());
    setEntering(true);
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    Edit5->setFocus();
    readSettings(true);
    updateLineButtons();
}

void DocumentEditorFrame::loadDocument() {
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
            return;
        }
        auto get = [&h](const char* c) {
            return h.findField(c).isValid() ? h.findField(c).asString() : QString();
        };
        Edit6->setText(get("djbh"));
        DateTimePicker1->setDate(h.fieldByName("kdrq").asDateTime().date());
        if (DateTimePicker3) {
            const bool due = !h.fieldByName("fkqx").isNull() && !get("fkqx").isEmpty();
            DateTimePicker3->setDate(due ? h.fieldByName("fkqx").asDateTime().date() : QDate::currentDate());
            DateTimePicker3Check->setChecked(due);
        }
        Edit1->setText(get("jbrbh"));
        Edit2->setText(get("jbrxm"));
        if (ComboBox120) ComboBox120->setEditText(get("ckmc"));
        if (Edit77) Edit77->setText(get("wldwdh"));
        Edit3->setText(get("wldwbh"));
        Edit4->setText(get("wldwmc"));
        Edit50->setText(get("dz"));
        Edit51->setText(get("dh"));
        Edit52->setText(get("cz"));
        if (m_spec.partnerStaff) {
            for (int i = 0; i < 5; ++i) {
                m_staffNumbers[i] = get(kStaffNumbers[i]);
                staffEdit(i)->setText(get(kStaffNames[i]));
            }
        }
        if (ComboBox51) {
            if (!Edit3->text().isEmpty()) fillContacts();
            if (!get("lxr_xm").isEmpty()) {
                const QSignalBlocker block(ComboBox51);
                ComboBox51->setEditText(get("lxr_xm") + QStringLiteral("【") + get("lxr_bh") +
                                        QStringLiteral("】"));
            }
            Edit56->setText(get("lxr_bm"));
            Edit58->setText(get("lxr_lxdh"));
        }
        if (Edit91)
            Edit91->setText(h.fieldByName("hsl").isNull()
                                ? QString()
                                : db::formatNumber(h.fieldByName("hsl").asFloat(), QString()));
        if (ComboBox92) ComboBox92->setEditText(get("jzfs"));
        Edit10->setText(get("bz"));

        db::Query lines;
        lines.sql().add(QStringLiteral("select * from %1 where djbh=:djbh order by id").arg(m_spec.lineTable));
        lines.paramByName(QStringLiteral("djbh")).setValue(m_document);
        lines.open();
        ClientDataSet1->emptyDataSet();
        ClientDataSet1->loadFrom(lines);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document not loaded:" << m_spec.headerTable << m_document << e.what();
        ui::info(QStringLiteral("加载单据时出现错误!"), this);
        return;
    }
    setEntering(true);
    SpeedButton3->setEnabled(false);
    Edit5->setFocus();
    readSettings(false);
}

// ---- header look-ups ---------------------------------------------------------

void DocumentEditorFrame::Edit1Exit() {
    if (Edit1->text().isEmpty()) {
        Edit2->clear();
        return;
    }
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select top 1 * from sp_ryb where rybh =:v"));
        q.paramByName(QStringLiteral("v")).setValue(Edit1->text());
        q.open();
        Edit2->setText(q.isEmpty() ? QString() : q.fieldByName("ryxm").asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "staff look-up failed:" << e.what();
    }
}

void DocumentEditorFrame::SpeedButton5Click() {
    if (runPicker(QStringLiteral("Tsp_ryselect_frm"), ry_select.close_count)) {
        Edit1->setText(ry_select.rybh);
        Edit2->setText(ry_select.ryxm);
    }
}

QLineEdit* DocumentEditorFrame::staffEdit(int i) const {
    QLineEdit* const edits[] = {Edit31, Edit32, Edit33, Edit34, Edit35};
    return i >= 0 && i < 5 ? edits[i] : nullptr;
}

QStringList DocumentEditorFrame::staffNumbers() const {
    return QStringList(std::begin(m_staffNumbers), std::end(m_staffNumbers));
}

void DocumentEditorFrame::showPartnerFields(const PartnerRow& p) {
    Edit4->setText(p.wldwmc);
    Edit50->setText(p.dz);
    Edit51->setText(p.dh);
    Edit52->setText(p.cz);
    if (!m_spec.partnerStaff) return;
    for (int i = 0; i < 5; ++i) {
        m_staffNumbers[i] = p.staffNumbers[i];
        staffEdit(i)->setText(p.staffNames[i]);
    }
}

void DocumentEditorFrame::applyPartner(const PartnerRow& p) {
    showPartnerFields(p);
    if (ComboBox51) {
        if (p.found) {
            fillContacts();
        } else {
            ComboBox51->clear();
            ComboBox51->setEditText(QString());
            Edit56->clear();
            Edit58->clear();
        }
    }
    try {
        if (Edit91) Edit91->setText(p.found && !p.hsl.isEmpty() ? p.hsl : settingSz(QStringLiteral("hsl")));
        if (ComboBox92)
            ComboBox92->setEditText(p.found && !p.jzfs.isEmpty() ? p.jzfs : settingSz(QStringLiteral("jzfs")));
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "entry settings not read:" << e.what();
    }
}

namespace {

// The partner's fields of a sp_wldwb row.
template <class Row>
void readPartner(db::Query& q, Row& p) {
    p.found = true;
    p.wldwmc = q.fieldByName("wldwmc").asString();
    p.dz = q.fieldByName("dz").asString();
    p.dh = q.fieldByName("dh").asString();
    p.cz = q.fieldByName("cz").asString();
    p.hsl = q.fieldByName("hsl").isNull() ? QString() : q.fieldByName("hsl").asString();
    p.jzfs = q.fieldByName("jzfs").asString();
    for (int i = 0; i < 5; ++i) {
        p.staffNumbers[i] = q.fieldByName(kStaffNumbers[i]).asString();
        p.staffNames[i] = q.fieldByName(kStaffNames[i]).asString();
    }
}

} // namespace

void DocumentEditorFrame::Edit3Exit() {
    // A saved document's partner stays as it was saved.
    if (SpeedButton3->isEnabled()) return;
    try {
        PartnerRow p;
        if (!Edit3->text().isEmpty()) {
            db::Query q;
            q.sql().add(QStringLiteral("select top 1 * from sp_wldwb where wldwbh =:v"));
            q.paramByName(QStringLiteral("v")).setValue(Edit3->text());
            q.open();
            if (!q.isEmpty()) readPartner(q, p);
        }
        applyPartner(p);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "partner look-up failed:" << e.what();
    }
}

void DocumentEditorFrame::SpeedButton6Click() {
    if (!runPicker(QStringLiteral("Tsp_wldwselect_frm"), wldw_select.close_count)) return;
    Edit3->setText(wldw_select.wldwbh);
    PartnerRow p;
    p.found = true;
    p.wldwmc = wldw_select.wldwmc;
    p.dz = wldw_select.dz;
    p.dh = wldw_select.dh;
    p.cz = wldw_select.cz;
    p.hsl = wldw_select.hsl;
    p.jzfs = wldw_select.jzfs;
    const QString* numbers[] = {&wldw_select.zrbh, &wldw_select.kfybh, &wldw_select.gdybh, &wldw_select.ywybh,
                                &wldw_select.bmbh};
    const QString* names[] = {&wldw_select.zrxm, &wldw_select.kfyxm, &wldw_select.gdyxm, &wldw_select.ywyxm,
                              &wldw_select.bmmc};
    for (int i = 0; i < 5; ++i) {
        p.staffNumbers[i] = *numbers[i];
        p.staffNames[i] = *names[i];
    }
    applyPartner(p);
}

void DocumentEditorFrame::fillContacts() {
    if (!ComboBox51) return;
    const QString current = ComboBox51->currentText();
    const QSignalBlocker block(ComboBox51);
    ComboBox51->clear();
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select id,xm from sp_wldw_lxrb where wldwbh=:v order by xm"));
        q.paramByName(QStringLiteral("v")).setValue(Edit3->text());
        q.open();
        for (q.first(); !q.eof(); q.next())
            ComboBox51->addItem(q.fieldByName("xm").asString() + QStringLiteral("【") +
                                q.fieldByName("id").asString() + QStringLiteral("】"));
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "contacts not listed:" << e.what();
    }
    if (ComboBox51->findText(current, Qt::MatchExactly) < 0) {
        ComboBox51->setCurrentIndex(-1);
        ComboBox51->setEditText(QString());
        Edit56->clear();
        Edit58->clear();
    } else {
        ComboBox51->setEditText(current);
    }
}

// The program appends "【id】" to a contact's name, and a name may hold brackets of its own:
// the id is the last pair, which ends the text.
QString DocumentEditorFrame::contactName() const {
    if (!ComboBox51) return {};
    const QString t = ComboBox51->currentText();
    const int open = t.lastIndexOf(QStringLiteral("【"));
    return open < 0 ? QString() : t.left(open);
}

QString DocumentEditorFrame::contactId() const {
    if (!ComboBox51) return {};
    const QString t = ComboBox51->currentText();
    const int open = t.lastIndexOf(QStringLiteral("【"));
    if (open < 0 || !t.endsWith(QStringLiteral("】"))) return {};
    return t.mid(open + 1, t.size() - open - 2);
}

void DocumentEditorFrame::ComboBox51Change() {
    if (!ComboBox51) return;
    if (ComboBox51->findText(ComboBox51->currentText(), Qt::MatchExactly) < 0) {
        Edit56->clear();
        Edit58->clear();
        return;
    }
    bool ok = false;
    const qlonglong id = contactId().toLongLong(&ok);
    if (!ok) {
        ui::info(QStringLiteral("分解联系人编号时出现错误!"), this);
        return;
    }
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select top 1 * from sp_wldw_lxrb where id=:id"));
        q.paramByName(QStringLiteral("id")).setValue(id);
        q.open();
        Edit56->setText(q.isEmpty() ? QString() : q.fieldByName("bm").asString());
        Edit58->setText(q.isEmpty() ? QString() : q.fieldByName("lxdh").asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "contact look-up failed:" << e.what();
    }
}

// ---- lines -------------------------------------------------------------------

void DocumentEditorFrame::beforeLinePost(db::DataSet& ds) {
    const int djbh = ds.fieldIndex("djbh"), sl = ds.fieldIndex("sl"), dj = ds.fieldIndex("dj"),
              je = ds.fieldIndex("je");
    if (djbh >= 0) ds.setCurrentValue(djbh, Edit6->text());
    const bool appending = ds.state() == db::DataSet::State::Insert;
    const bool changed = appending || ds.currentValue(sl) != m_editSl || ds.currentValue(dj) != m_editDj;
    if (changed) {
        double q = 0, p = 0;
        if (!roundedFigure(ds.currentValue(sl), QuantityMask(), q)) throw db::Error(kQuantityError);
        if (!roundedFigure(ds.currentValue(dj), PriceMask(), p)) throw db::Error(kPriceError);
        ds.setCurrentValue(sl, q);
        ds.setCurrentValue(dj, p);
        // An appended line keeps its amount until its figures are edited.
        // Rounded on the product's decimal digits, so 2.13 × 2.5 is 5.325 and gives 5.33.
        const double product = QString::number(q * p, 'g', 15).toDouble();
        if (!appending) ds.setCurrentValue(je, db::roundToMask(product, db::parseMask(AmountMask())));
    }
    double a = 0;
    if (!roundedFigure(ds.currentValue(je), AmountMask(), a)) throw db::Error(kAmountError);
    ds.setCurrentValue(je, a);
}

QString DocumentEditorFrame::headerPartner() const { return Edit3->text(); }

QString DocumentEditorFrame::headerWarehouse() const {
    return ComboBox120 ? ComboBox120->currentText() : QString();
}

QString DocumentEditorFrame::headerText(HeaderTarget::Field field) const {
    using F = HeaderTarget::Field;
    switch (field) {
    case F::Partner:
        return Edit3->text();
    case F::Warehouse:
        return ComboBox120 ? ComboBox120->currentText() : QString();
    case F::Contact:
        return ComboBox51 ? ComboBox51->currentText() : QString();
    case F::ContactDepartment:
        return Edit56 ? Edit56->text() : QString();
    case F::ContactPhone:
        return Edit58 ? Edit58->text() : QString();
    case F::TaxRate:
        return Edit91 ? Edit91->text() : QString();
    case F::Settlement:
        return ComboBox92 ? ComboBox92->currentText() : QString();
    case F::PartnerDocument:
        return Edit77 ? Edit77->text() : QString();
    }
    return {};
}

void DocumentEditorFrame::setHeaderText(HeaderTarget::Field field, const QString& text) {
    using F = HeaderTarget::Field;
    switch (field) {
    case F::Partner:
        Edit3->setText(text);
        break;
    case F::Warehouse:
        if (ComboBox120) ComboBox120->setEditText(text);
        break;
    case F::Contact:
        if (ComboBox51) {
            // The picker sets department and phone itself, as the delivery holds them.
            const QSignalBlocker block(ComboBox51);
            ComboBox51->setEditText(text);
        }
        break;
    case F::ContactDepartment:
        if (Edit56) Edit56->setText(text);
        break;
    case F::ContactPhone:
        if (Edit58) Edit58->setText(text);
        break;
    case F::TaxRate:
        if (Edit91) Edit91->setText(text);
        break;
    case F::Settlement:
        if (ComboBox92) ComboBox92->setEditText(text);
        break;
    case F::PartnerDocument:
        if (Edit77) Edit77->setText(text);
        break;
    }
}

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
    const LineRoute* route = findLineRoute(PickerChannel::Product, m_spec.pickerCaller);
    if (!route) {
        qCWarning(lcApp) << "no line route for the editor's caller code" << m_spec.pickerCaller;
        return false;
    }
    LineRoute byNumber = *route;
    if (!m_spec.numberPriceColumn.isEmpty()) byNumber.priceColumn = m_spec.numberPriceColumn;
    QVariantMap row;
    for (const QString& f : q.fieldNames())
        row.insert(f, q.fieldByName(f).value());
    if (ClientDataSet1->state() != db::DataSet::State::Browse) ClientDataSet1->post();
    const bool added = addProductLine(byNumber, *this, row, this) == LineOutcome::Added;
    ClientDataSet1->last();
    refocus();
    return added;
}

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
    openProductPickerForBarcode(m_spec.barcodeCaller, pattern);
    Edit7->setFocus();
    Edit7->selectAll();
}

void DocumentEditorFrame::SpeedButton7Click() {
    if (!SpeedButton7->isEnabled()) return;
    try {
        if (!Edit5->text().isEmpty()) {
            addByNumber(Edit5->text(), Edit5);
        } else if (!text(Edit7).isEmpty()) {
            addByBarcode(Edit7->text());
        } else {
            ui::info(QStringLiteral("请输入商品编号!"), this);
            Edit5->setFocus();
        }
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "line not added:" << e.text();
        ui::info(e.text(), this);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "line not added:" << e.what();
    }
}

void DocumentEditorFrame::SpeedButton8Click() {
    if (!SpeedButton8->isEnabled()) return;
    sp_spbs.spbs = m_spec.pickerCaller;
    int unused = 0;
    runPicker(QStringLiteral("Tsp_spselect_frm"), unused);
}

void DocumentEditorFrame::SpeedButton10Click() {
    if (!ClientDataSet1->active() || ClientDataSet1->isEmpty()) {
        ui::info(QStringLiteral("没有要删除的数据!"), this);
        return;
    }
    if (!ui::ask(QStringLiteral("真的要删除这条数据吗?"), this)) return;
    try {
        if (ClientDataSet1->state() != db::DataSet::State::Browse) ClientDataSet1->cancel();
        ClientDataSet1->remove();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "line not deleted:" << e.what();
    }
    updateLineButtons();
}

void DocumentEditorFrame::SpeedButton111Click() {
    if (!SpeedButton111->isEnabled()) return;
    if (m_spec.otherDirect) {
        if (!m_spec.otherSources.isEmpty()) runSource(m_spec.otherSources.first());
        return;
    }
    PopupMenu4->popup(SpeedButton111->mapToGlobal(QPoint(0, SpeedButton111->height())));
}

double DocumentEditorFrame::total() const {
    return db::roundToMask(ClientDataSet1->active() ? ClientDataSet1->sum(QStringLiteral("je")) : 0.0,
                           db::parseMask(AmountMask()));
}

// ---- save ----------------------------------------------------------------------

bool DocumentEditorFrame::checkHeader() {
    auto refuse = [this](const QString& message, QWidget* focus) {
        ui::info(message, this);
        if (focus) focus->setFocus();
        return false;
    };
    if (isRequired(Label6) && Edit1->text().isEmpty()) return refuse(QStringLiteral("经办人编号不能为空!"), Edit1);
    if (isRequired(Label2) && Edit3->text().isEmpty()) return refuse(m_spec.partner.empty, Edit3);
    if (isRequired(Label16) && ComboBox51->currentText().isEmpty())
        return refuse(QStringLiteral("联系人不能为空!"), ComboBox51);
    if (isRequired(Label92) && Edit91->text().isEmpty()) return refuse(QStringLiteral("税率(%)不能为空!"), Edit91);
    if (isRequired(Label93) && ComboBox92->currentText().isEmpty())
        return refuse(QStringLiteral("结帐方式不能为空!"), ComboBox92);

    // The line checks may refuse the figure still being typed; their message ends the save.
    if (!DBGridEh1->commitEditing()) {
        DBGridEh1->setFocus();
        return false;
    }
    if (ClientDataSet1->state() != db::DataSet::State::Browse) {
        try {
            ClientDataSet1->post();
        } catch (const db::Error& e) {
            return refuse(e.text(), DBGridEh1);
        }
    }
    const int sl = ClientDataSet1->fieldIndex("sl"), spbh = ClientDataSet1->fieldIndex("spbh");
    for (int r = 0; r < ClientDataSet1->recordCount(); ++r)
        if (ClientDataSet1->value(r, sl).toDouble() == 0) {
            ClientDataSet1->moveTo(r);
            return refuse(QStringLiteral("商品编号") + ClientDataSet1->value(r, spbh).toString() +
                              QStringLiteral("的数量要大于0!"),
                          DBGridEh1);
        }
    try {
        if (!Edit1->text().isEmpty()) {
            db::Query q;
            q.sql().add(QStringLiteral("select top 1 * from sp_ryb where rybh =:v"));
            q.paramByName(QStringLiteral("v")).setValue(Edit1->text());
            q.open();
            if (q.isEmpty()) return refuse(QStringLiteral("人员信息中没有这个人员编号!"), Edit1);
            if (q.fieldByName("ryty").asString() == QLatin1String("Y"))
                return refuse(QStringLiteral("这个人员信息已经被停用,不能再用!"), Edit1);
            Edit2->setText(q.fieldByName("ryxm").asString());
        } else {
            Edit2->clear();
        }
        if (ComboBox120) {
            const QString ckmc = ComboBox120->currentText();
            if (ckmc.isEmpty()) return refuse(m_spec.warehouse.empty, ComboBox120);
            db::Query q;
            q.sql().add(QStringLiteral("select top 1 * from sp_ckb where ckmc=:v"));
            q.paramByName(QStringLiteral("v")).setValue(ckmc);
            q.open();
            if (q.isEmpty()) return refuse(m_spec.warehouse.notFound, ComboBox120);
            m_ckbh = q.fieldByName("ckbh").asString();
        }
        if (!Edit3->text().isEmpty()) {
            db::Query q;
            q.sql().add(QStringLiteral("select top 1 * from sp_wldwb where wldwbh =:v"));
            q.paramByName(QStringLiteral("v")).setValue(Edit3->text());
            q.open();
            if (q.isEmpty()) return refuse(m_spec.partner.notFound, Edit3);
            if (q.fieldByName("ty").asString() == QLatin1String("Y"))
                return refuse(m_spec.partner.disabled, Edit3);
            // The contacts, tax rate and settlement stay as entered.
            PartnerRow p;
            readPartner(q, p);
            showPartnerFields(p);
        } else {
            showPartnerFields(PartnerRow{});
        }
        if (ComboBox51 && !ComboBox51->currentText().isEmpty()) {
            const QString notOne = QStringLiteral("没有这个联系人,请从下拉框中选择!");
            if (ComboBox51->findText(ComboBox51->currentText(), Qt::MatchExactly) < 0)
                return refuse(notOne, ComboBox51);
            bool ok = false;
            const qlonglong id = contactId().toLongLong(&ok);
            if (!ok) return refuse(QStringLiteral("分解联系人编号时出现错误!"), ComboBox51);
            db::Query q;
            q.sql().add(QStringLiteral("select top 1 * from sp_wldw_lxrb where id =:id"));
            q.paramByName(QStringLiteral("id")).setValue(id);
            q.open();
            if (q.isEmpty() || q.fieldByName("wldwbh").asString().toUpper() != Edit3->text().toUpper())
                return refuse(notOne, ComboBox51);
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document check failed:" << e.what();
        return refuse(QStringLiteral("保存数据时出现错误!"), nullptr);
    }
    if (Edit91 && !Edit91->text().isEmpty()) {
        bool ok = false;
        const double v = Edit91->text().trimmed().toDouble(&ok);
        if (!ok || std::isnan(v)) return refuse(QStringLiteral("您输入的不是小数类型的税率(%)!"), Edit91);
        if (v < 0) return refuse(QStringLiteral("税率(%)不能小于零!"), Edit91);
        if (v > 1000) return refuse(QStringLiteral("税率(%)不能大于1000!"), Edit91);
    }
    if (ComboBox92 && !ComboBox92->currentText().isEmpty() &&
        ComboBox92->findText(ComboBox92->currentText(), Qt::MatchExactly) < 0)
        return refuse(QStringLiteral("没有这个结帐方式,请从下拉框中选择!"), ComboBox92);
    // A date being typed counts as typed.
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker3})
        if (d && d->hasFocus()) d->interpretText();
    return true;
}

QMap<QString, QVariant> DocumentEditorFrame::headerValues() const {
    QMap<QString, QVariant> v;
    v[QStringLiteral("djbh")] = Edit6->text();
    v[QStringLiteral("kdrq")] = QDateTime(DateTimePicker1->date(), QTime(0, 0));
    if (DateTimePicker3)
        v[QStringLiteral("fkqx")] = DateTimePicker3Check->isChecked()
                                        ? QVariant(QDateTime(DateTimePicker3->date(), QTime(0, 0)))
                                        : QVariant();
    v[QStringLiteral("czrq")] = QDateTime::currentDateTime();
    v[QStringLiteral("jbrbh")] = Edit1->text();
    v[QStringLiteral("jbrxm")] = Edit2->text();
    v[QStringLiteral("wldwbh")] = Edit3->text();
    v[QStringLiteral("wldwmc")] = Edit4->text();
    v[QStringLiteral("dz")] = Edit50->text();
    v[QStringLiteral("dh")] = Edit51->text();
    v[QStringLiteral("cz")] = Edit52->text();
    if (ComboBox120) {
        v[QStringLiteral("ckbh")] = m_ckbh;
        v[QStringLiteral("ckmc")] = ComboBox120->currentText();
    }
    if (m_spec.partnerStaff) {
        for (int i = 0; i < 5; ++i) {
            v[QString::fromLatin1(kStaffNumbers[i])] = m_staffNumbers[i];
            v[QString::fromLatin1(kStaffNames[i])] = staffEdit(i)->text();
        }
    }
    if (Edit77) v[QStringLiteral("wldwdh")] = Edit77->text();
    if (ComboBox51) {
        v[QStringLiteral("lxr_bh")] = contactId();
        v[QStringLiteral("lxr_xm")] = contactName();
        v[QStringLiteral("lxr_bm")] = Edit56->text();
        v[QStringLiteral("lxr_lxdh")] = Edit58->text();
    }
    if (Edit91)
        v[QStringLiteral("hsl")] = Edit91->text().isEmpty() ? QVariant() : QVariant(Edit91->text().toDouble());
    if (ComboBox92) v[QStringLiteral("jzfs")] = ComboBox92->currentText();
    v[QStringLiteral("czybh")] = sp_user.czybh;
    v[QStringLiteral("czyxm")] = sp_user.czyxm;
    v[QStringLiteral("sfsh")] = QStringLiteral("N");
    v[QStringLiteral("sfzf")] = QStringLiteral("N");
    v[QStringLiteral("bz")] = Edit10->text();
    v[QStringLiteral("ze")] = total();
    return v;
}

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
        for (auto it = m_spec.newHeaderValues.cbegin(); it != m_spec.newHeaderValues.cend(); ++it)
            values.insert(it.key(), it.value());
        values[QStringLiteral("djbh")] = number;
        const QStringList cols = values.keys();
        db::Statement h(conn->handle(), QStringLiteral("insert into %1 (%2) values (?%3)")
                                            .arg(m_spec.headerTable, cols.join(QLatin1Char(',')),
                                                 QStringLiteral(",?").repeated(cols.size() - 1)));
        for (int i = 0; i < cols.size(); ++i)
            h.bind(i + 1, values.value(cols[i]));
        h.run();

        QStringList lineCols;
        QVector<int> fields;
        for (const LineField& f : m_spec.lines) {
            lineCols << f.name;
            fields << ClientDataSet1->fieldIndex(f.name);
        }
        db::Statement l(conn->handle(), QStringLiteral("insert into %1 (%2) values (?%3)")
                                            .arg(m_spec.lineTable, lineCols.join(QLatin1Char(',')),
                                                 QStringLiteral(",?").repeated(lineCols.size() - 1)));
        const int djbh = ClientDataSet1->fieldIndex("djbh");
        const int spbh = ClientDataSet1->fieldIndex("spbh");
        for (int r = 0; r < ClientDataSet1->recordCount(); ++r) {
            try {
                markSources(*conn, r);
                l.reset();
                for (int i = 0; i < fields.size(); ++i)
                    l.bind(i + 1, fields[i] == djbh ? QVariant(number) : ClientDataSet1->value(r, fields[i]));
                l.run();
            } catch (const std::exception&) {
                failedLine = ClientDataSet1->value(r, spbh).toString();
                throw;
            }
        }
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document not saved:" << m_spec.headerTable << e.what();
        rollback(conn);
        ui::info(failedLine.isNull() ? QStringLiteral("保存数据时出现错误!")
                                     : QStringLiteral("保存商品编号") + failedLine + QStringLiteral("时出现错误!"),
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
        QStringList sets;
        for (const QString& c : values.keys())
            sets << c + QStringLiteral("=?");
        db::Statement h(conn->handle(), QStringLiteral("update %1 set %2 where djbh=? and sfsh='N'")
                                            .arg(m_spec.headerTable, sets.join(QLatin1Char(','))));
        int n = 1;
        for (const QVariant& v : values)
            h.bind(n++, v);
        h.bind(n, djbh);
        if (h.run() != 1) throw db::Error(QStringLiteral("document header not updated"));
        conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "document not saved:" << m_spec.headerTable << djbh << e.what();
        rollback(conn);
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return false;
    }
    ClientDataSet1->mergeChangeLog();
    return true;
}

void DocumentEditorFrame::markSources(db::Connection& conn, int row) {
    const SourceMark& m = m_spec.mark;
    if (m.lineField.isEmpty()) return;
    const QString source = ClientDataSet1->value(row, ClientDataSet1->fieldIndex(m.lineField)).toString();
    if (!source.startsWith(m.prefix)) return;
    db::Statement u(conn.handle(), QStringLiteral("update %1 set %2='Y' where djbh=?").arg(m.table, m.flag));
    u.bind(1, source);
    u.run();
}

void DocumentEditorFrame::enterSaved() {
    setEntering(false);
    if (SpeedButton1) SpeedButton1->setEnabled(true);
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(true);
}

// ---- print and close -------------------------------------------------------------

bool DocumentEditorFrame::preparePrint() {
    return loadPrintLayout(*frReport1, m_spec.reportFile, this) && fillPrint();
}

bool DocumentEditorFrame::fillPrint() {
    setCompanyMemos(*frReport1, m_spec.companyMemos);
    const QMap<QString, QVariant> values = headerValues();
    for (const auto& [memo, field] : m_spec.memos) {
        QString t;
        const QVariant v = values.value(field);
        if (field == QLatin1String("kdrq"))
            t = DateTimePicker1->date().toString(sp_dateformats.shortDate.isEmpty() ? QStringLiteral("yyyy-MM-dd")
                                                                                    : sp_dateformats.shortDate);
        else if (field == QLatin1String("czyxm"))
            t = sp_user.czyxm;
        else if (field == QLatin1String("hsl"))
            t = Edit91 ? Edit91->text() : QString();
        else
            t = v.toString();
        frReport1->setMemoText(memo, t);
    }
    frReport1->setMemoText(m_spec.amountMemo, AmountToCapitals(total()));
    return true;
}

void DocumentEditorFrame::SpeedButton3Click() {
    printReport(*frReport1, m_spec.reportFile, QString(), this, [this](report::Report&) { return fillPrint(); });
}

void DocumentEditorFrame::SpeedButton4Click() { reject(); }

bool DocumentEditorFrame::askToLeave() {
    if (SpeedButton2->isEnabled() && ClientDataSet1->active() && !ClientDataSet1->isEmpty())
        return ui::ask(QStringLiteral("数据没有保存,真的要退出吗?"), this);
    return true;
}

void DocumentEditorFrame::reject() {
    if (!askToLeave()) return;
    m_closing = true;
    QDialog::reject();
}

void DocumentEditorFrame::done(int result) {
    if (!m_closing && !askToLeave()) return;
    m_closing = false;
    QStringList pickers{QStringLiteral("Tsp_ryselect_frm"), QStringLiteral("Tsp_wldwselect_frm"),
                        QStringLiteral("Tsp_spselect_frm"), QStringLiteral("Tsp_kcbjselect_frm"),
                        QStringLiteral("Tsp_gys_spglselect_frm")};
    for (const OtherSource& s : m_spec.otherSources)
        if (!s.dialogClass.isEmpty() && !pickers.contains(s.dialogClass)) pickers << s.dialogClass;
    freePickers(pickers);
    QDialog::done(result);
}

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
