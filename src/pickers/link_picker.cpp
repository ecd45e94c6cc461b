/*
 * Shows the products linked to one partner and passes the chosen one to the calling editor. One
 * frame serves several kinds of partner, since the link table, its columns and the labels come
 * from a LinkPickerSpec. The buttons, the search boxes, the tree and the query dialog each build a
 * condition that starts from partnerCondition and reload the list through requeryLinks. The list
 * in turn drives the stock grid through its signals. The partner arrives by takeHandOver, after
 * construction, and another partner reloads the list.
 */
#include "pickers/link_picker.h"

#include "frames/basedatalist.h"
#include "frames/codetree.h"
#include "frames/column_catalogue.h"
#include "frames/picker.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/toolbar.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtDebug>

#include <exception>
#include <memory>

namespace pickers {

namespace {

// The type is tested first because the cast is valid only for a key event.
bool isKey(QEvent* event, int key) {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key;
}
// Key_Return is the main key and Key_Enter the one on the keypad.
bool isEnter(QEvent* event) { return isKey(event, Qt::Key_Return) || isKey(event, Qt::Key_Enter); }

QLineEdit* labelledEdit(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& label, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    bar->addLayout(ui::searchBox(parent, label, e, width));
    bar->addSpacing(4);
    return e;
}

} // namespace

// The base is built first and copies the caption and the section; only then is descriptor moved
// into m_spec. The body must therefore read m_spec, as descriptor is left moved from.
LinkPickerFrame::LinkPickerFrame(LinkPickerSpec descriptor, QWidget* parent)
    : ProductPickDialog({descriptor.caption, descriptor.iniSection}, parent), m_spec(std::move(descriptor)) {
    SpeedButton1 = addToolButton("SpeedButton1", QStringLiteral("全部&A"));
    SpeedButton55 = addToolButton("SpeedButton55", QStringLiteral("选中&S"));
    SpeedButton4 = addToolButton("SpeedButton4", QStringLiteral("商品信息&B"));
    SpeedButton2 = addToolButton("SpeedButton2", QStringLiteral("查询&F"));
    SpeedButton6 = addToolButton("SpeedButton6", QStringLiteral("退出&Q"));
    addContinuousBox();
    QHBoxLayout* bar = barLayout();
    Edit1 = labelledEdit(ToolBar1, bar, "Edit1", QStringLiteral("商品编号"), 90);
    Edit2 = labelledEdit(ToolBar1, bar, "Edit2", QStringLiteral("商品名称%"), 110);
    Edit3 = labelledEdit(ToolBar1, bar, "Edit3", QStringLiteral("条形码%"), 100);
    Edit4 = labelledEdit(ToolBar1, bar, "Edit4", m_spec.partLabel + QStringLiteral("%"), 100);
    SpeedButton20 = addToolButton("SpeedButton20", QStringLiteral("查询&Y"));
    bar->addStretch();

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    statusButtons = new QButtonGroup(RadioGroup1);
    auto* radios = new QHBoxLayout(RadioGroup1);
    radios->setContentsMargins(4, 2, 4, 2);
    // The ids are given explicitly because RadioGroup1Click switches on them: 0, 1 and 2 in the
    // order of the captions.
    int id = 0;
    for (const QString& caption : {QStringLiteral("正常"), QStringLiteral("停用"), QStringLiteral("全部")}) {
        auto* r = new QRadioButton(caption, RadioGroup1);
        statusButtons->addButton(r, id++);
        radios->addWidget(r);
    }
    statusButtons->button(0)->setChecked(true);

    ADOQuery4 = new db::Query(this);
    ADOQuery4->setObjectName(QStringLiteral("ADOQuery4"));
    DBGridEh4 = new grid::DBGrid(this);
    DBGridEh4->setObjectName(QStringLiteral("DBGridEh4"));
    DBGridEh4->setReadOnly(true);
    DBGridEh4->setFindDialogEnabled(true);
    DBGridEh4->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh4->setDataSet(ADOQuery4);
    DBGridEh4->setColumns(frames::gridColumns(
        {frames::catalogued(QStringLiteral("ckmc")).footed(frames::Footer::None, QStringLiteral("总计")),
         frames::catalogued(QStringLiteral("kcsl")).sized(55).footed(frames::Footer::Sum)},
        true));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(DBGridEh4, QStringLiteral("库存信息"));
    connect(DBGridEh4, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh4); });

    sideLayout()->addWidget(RadioGroup1);
    sideLayout()->addWidget(TreeView1, 3);
    sideLayout()->addWidget(PageControl1, 2);

    // Prices keep the unit-price mask, the quantities the quantity mask.
    const auto at = [](const char* field, int width) {
        return frames::catalogued(QString::fromLatin1(field)).sized(width);
    };
    // The price and the partner's part number are fields of the link table, so statement() has to
    // select them by name beside a.*.
    setListColumns({
        at("spbh", 56),
        at("spmc", 106),
        at("spgg", 63),
        at("spflmc", 63),
        at("spdwmc", 40),
        frames::column(QStringLiteral("spdj"), QStringLiteral("单价"), 50, frames::Mask::Price),
        frames::column(m_spec.partColumn, m_spec.partLabel, 100),
        at("spkcxx", 56),
        at("spkcsx", 57),
        at("sptxm", 120),
        at("spbz", 200),
        frames::catalogued(QStringLiteral("spty")),
    });

    connect(SpeedButton1, &QToolButton::clicked, this, &LinkPickerFrame::SpeedButton1Click);
    connect(SpeedButton55, &QToolButton::clicked, this, &LinkPickerFrame::SpeedButton55Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &LinkPickerFrame::SpeedButton4Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &LinkPickerFrame::SpeedButton2Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &LinkPickerFrame::SpeedButton6Click);
    connect(SpeedButton20, &QToolButton::clicked, this, &LinkPickerFrame::SpeedButton20Click);
    // A click on a status and a double click in the tree run the same handler, which reads both,
    // so the two restrictions combine whichever was changed last.
    connect(statusButtons, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { RadioGroup1Click(); });
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &LinkPickerFrame::SpeedButton55Click);
    // The stock follows the current row, and is also read after each open so that an empty result
    // replaces the stock of the product shown before.
    connect(ADOQuery1, &db::DataSet::currentChanged, this, [this](int) { DataSource1DataChange(); });
    connect(ADOQuery1, &db::DataSet::afterOpen, this, &LinkPickerFrame::DataSource1DataChange);
    // The filter gives Escape and Enter their meaning while one of these has the focus.
    for (QObject* o : {static_cast<QObject*>(Edit1), static_cast<QObject*>(Edit2), static_cast<QObject*>(Edit3),
                       static_cast<QObject*>(Edit4), static_cast<QObject*>(TreeView1)})
        o->installEventFilter(this);
    // This stays last: opening the list fires the signals connected above, and their handler uses
    // ADOQuery4. No partner has been handed over at this point.
    FormCreate();
}

LinkPickerFrame::~LinkPickerFrame() = default;

// The column name comes from the spec and goes into the text, while the partner is bound as a
// value. Code that builds a list condition without this piece would show other partners' links.
db::Condition LinkPickerFrame::partnerCondition() const {
    db::Condition c;
    c.add(QStringLiteral("b.") + m_spec.partnerColumn + QStringLiteral("=?"), {partner()});
    return c;
}

QString LinkPickerFrame::statement(bool first100) const {
    // The left join alone would keep products without a link, but the partner test on b drops
    // them, since their b columns are null. A product with several links to the partner appears
    // once per link. The closing blank separates this text from the where clause that requeryLinks
    // appends.
    return (first100 ? QStringLiteral("select  top 100 a.*,  b.spdj,b.")
                     : QStringLiteral("select  a.*,  b.spdj,b.")) +
           m_spec.partColumn + QStringLiteral(",b.bz  from  (sp_spb as a  left join ") + m_spec.table +
           QStringLiteral(" as b  on a.spbh=b.spbh) ");
}

// Ordering by the part number after the product code keeps several links of one product together
// in a fixed order.
bool LinkPickerFrame::requeryLinks(const db::Condition& condition, bool first100) {
    return requery(statement(first100) + condition.where() + QStringLiteral(" order by a.spbh,b.") +
                       m_spec.partColumn + QStringLiteral(" "),
                   {&condition});
}

void LinkPickerFrame::FormCreateList() { requeryLinks(partnerCondition(), true); }

void LinkPickerFrame::FormCreate() {
    FormCreateList();
    buildTree();
}

void LinkPickerFrame::FormShowOwn() { FormActivate(); }

void LinkPickerFrame::FormActivate() { Edit2->setFocus(); }

// The same condition as FormCreateList, but without the cap of 100 rows.
void LinkPickerFrame::SpeedButton1Click() { requeryLinks(partnerCondition()); }

QString LinkPickerFrame::partner() const { return m_partner; }

void LinkPickerFrame::takeHandOver(const frames::HandOver& h) {
    // Read before the base and the assignment below can change it, to tell afterwards whether the
    // partner is a new one.
    const QString listed = partner();
    // The hand-over is const, so the route is adjusted on a copy. Whatever price rule the caller
    // set, the price is taken from the row's spdj, and the picker does not close after one
    // product.
    frames::HandOver linked = h;
    linked.route().price = frames::PriceRule::RowColumn;
    linked.route().priceColumn = QStringLiteral("spdj");
    linked.route().kind = frames::LineKind::Standard;
    linked.route().closeAfterOne = false;
    ProductPickDialog::takeHandOver(linked);
    // Must be set before presetChanged, whose reload asks partner(). If K01 is listed and K02
    // comes in, the list is reloaded; if K01 comes in again, the list stays as it is, with any
    // narrowing the user made.
    m_partner = h.headerText(frames::HeaderTarget::Field::Partner);
    if (m_partner != listed) presetChanged();
}

void LinkPickerFrame::SpeedButton55Click() { addCurrentToCaller(); }

void LinkPickerFrame::SpeedButton4Click() {
    try {
        const frames::HandOver browse = frames::HandOver::mode(frames::PickerChannel::Product, 0);
        frames::runPicker(QStringLiteral("Tsp_spselect_frm"), PickedProduct.counter, &browse);
        frames::freePickers({QStringLiteral("Tsp_spselect_frm")});
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "product picker:" << e.what();
    }
    // Outside the try, so the list is reopened after a failure too, and changes made to products
    // in the other window can show up.
    reopenList();
}

// The pointer owns the dialog, so findDialog has to return one newly allocated with new. Deleting
// it here also takes it off its parent's list of children, so the frame does not delete it a
// second time. The picker itself is the parent and outlives the modal run.
void LinkPickerFrame::SpeedButton2Click() {
    std::unique_ptr<QDialog> dialog(m_spec.findDialog ? m_spec.findDialog(this)
                                                      : new LinkPickerFindFrame(this, this));
    ui::execModal(dialog.get());
}

void LinkPickerFrame::SpeedButton6Click() { close(); }

// The code has to match in full, while name, bar code and part number are searched as contained
// text. The condition is built afresh, so the status radios and the tree's category play no part
// in this search.
void LinkPickerFrame::SpeedButton20Click() {
    db::Condition c = partnerCondition();
    c.equals(QStringLiteral("a.spbh"), Edit1->text());
    c.like(QStringLiteral("a.spmc"), Edit2->text(), db::Condition::Like::ContainsWildcards);
    c.like(QStringLiteral("a.sptxm"), Edit3->text(), db::Condition::Like::ContainsWildcards);
    c.like(QStringLiteral("b.") + m_spec.partColumn, Edit4->text(), db::Condition::Like::ContainsWildcards);
    requeryLinks(c);
}

// Starts afresh as well, so the text boxes are left out. With 停用 checked and category 02 selected,
// the list keeps the partner's links with spty 'Y' and a category code beginning with 02.
void LinkPickerFrame::RadioGroup1Click() {
    db::Condition c = partnerCondition();
    switch (statusButtons->checkedId()) {
    case 0:
        c.add(QStringLiteral("a.spty<>'Y'"));
        break;
    case 1:
        c.add(QStringLiteral("a.spty='Y'"));
        break;
    default:
        break;
    }
    const QString code = treeCode();
    // The root stands for all categories and adds nothing. For others the prefix match takes in
    // the categories below, as 02 also finds 0201.
    if (code != frames::kRootCode) c.like(QStringLiteral("a.spflbh"), code, db::Condition::Like::Prefix);
    requeryLinks(c);
}

// Runs as a slot, and an exception must not escape into Qt's event handling, so a failure is only
// logged.
void LinkPickerFrame::DataSource1DataChange() {
    try {
        // Fields can be read only from an open list with a current row; otherwise an empty code is
        // looked up.
        const QString spbh = ADOQuery1->active() && !ADOQuery1->isEmpty()
                                 ? ADOQuery1->fieldByName(QStringLiteral("spbh")).asString()
                                 : QString();
        ADOQuery4->close();
        ADOQuery4->sql().clear();
        // The warehouse table is on the left, so a warehouse without stock of the product is still
        // listed, with a null kcsl. The product is tested inside the subquery because a test after
        // the join would remove those rows.
        ADOQuery4->sql().add(QStringLiteral(
            " Select a.ckmc,b.kcsl  from  (  sp_ckb as a left join  (  select ckbh,kcsl from sp_spkcb where spbh= "
            ":spbh ) as b on a.ckbh=b.ckbh)  order by b.kcsl desc "));
        ADOQuery4->paramByName(QStringLiteral("spbh")).setValue(spbh);
        ADOQuery4->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << windowTitle() << "warehouse stock:" << e.what();
    }
}

// Returning true ends the handling of the key, so the dialog does not act on it as well. Enter in
// the tree is left to the base class, since the search reads only the text boxes.
bool LinkPickerFrame::eventFilter(QObject* watched, QEvent* event) {
    if (isKey(event, Qt::Key_Escape)) {
        close();
        return true;
    }
    if (watched != TreeView1 && isEnter(event)) {
        SpeedButton20Click();
        return true;
    }
    return ProductPickDialog::eventFilter(watched, event);
}

// The query dialog.

namespace {

// The widget names given here are the ones LinkPickerFindFrame looks up in its constructor; a name
// changed on one side alone leaves that member null.
frames::QueryDialogSpec linkQuerySpec(const LinkPickerSpec& picker) {
    using namespace frames;
    auto box = [](const char* widget, const QString& label, const QString& column, Match match) {
        QueryInput in;
        in.label = label;
        in.widget = QString::fromLatin1(widget);
        in.column = column;
        in.match = match;
        return in;
    };
    // The box is filled by choosing a category, and the prefix match on its code covers the
    // categories below it.
    QueryInput category = box("Edit12", QStringLiteral("分类名称"), QStringLiteral("a.spflbh"), Match::Prefix);
    category.kind = InputKind::Category;
    category.picker = Picker::Category;
    category.button = QStringLiteral("SpeedButton4");
    QueryDialogSpec s;
    // replace changes a string in place, hence the copy: "Tsp_kh_spglselect_frm" becomes
    // "Tsp_kh_spglselectfind_frm".
    s.className = QString(picker.className).replace(QStringLiteral("_frm"), QStringLiteral("find_frm"));
    s.inputs = {
        box("Edit1", QStringLiteral("商品编号"), QStringLiteral("a.spbh"), Match::Equals),
        box("Edit2", QStringLiteral("商品名称%"), QStringLiteral("a.spmc"), Match::Contains),
        box("Edit3", QStringLiteral("条形码%"), QStringLiteral("a.sptxm"), Match::Contains),
        box("Edit4", QStringLiteral("商品规格%"), QStringLiteral("a.spgg"), Match::Contains),
        category,
        box("Edit13", QStringLiteral("备注%"), QStringLiteral("a.spbz"), Match::Contains),
        box("Edit16", picker.partLabel + QStringLiteral("%"), QStringLiteral("b.") + picker.partColumn,
            Match::Contains),
    };
    return s;
}

} // namespace

// The picker is read while the base is being built, so it must not be null, and it has to outlive
// the dialog because runQuery uses it. The base creates the boxes from the spec, so the lookups
// can follow at once.
LinkPickerFindFrame::LinkPickerFindFrame(LinkPickerFrame* picker, QWidget* parent)
    : QueryDialogFrame(linkQuerySpec(picker->descriptor()), parent), m_picker(picker) {
    Edit1 = findChild<QLineEdit*>(QStringLiteral("Edit1"));
    Edit2 = findChild<QLineEdit*>(QStringLiteral("Edit2"));
    Edit3 = findChild<QLineEdit*>(QStringLiteral("Edit3"));
    Edit4 = findChild<QLineEdit*>(QStringLiteral("Edit4"));
    Edit12 = findChild<QLineEdit*>(QStringLiteral("Edit12"));
    Edit13 = findChild<QLineEdit*>(QStringLiteral("Edit13"));
    Edit16 = findChild<QLineEdit*>(QStringLiteral("Edit16"));
    SpeedButton4 = findChild<QPushButton*>(QStringLiteral("SpeedButton4"));
}

// Each run begins again from the partner alone, so a second query replaces the first instead of
// narrowing it. When buildCondition returns false the list stays unchanged. The result is not
// capped at 100 rows.
void LinkPickerFindFrame::runQuery() {
    db::Condition c = m_picker->partnerCondition();
    if (buildCondition(c)) m_picker->requeryLinks(c);
}

// The picker is requested by its class name alone; nothing else of the descriptor is passed on.
void openLinkPicker(const LinkPickerSpec& descriptor, const frames::HandOver& handOver) {
    frames::showPicker(descriptor.className, handOver);
}

frames::OtherSource linkPickerSource(const LinkPickerSpec& descriptor, const char* objectName, int callerCode) {
    frames::OtherSource s;
    s.caption = descriptor.caption;
    s.objectName = QString::fromLatin1(objectName);
    // Named so that the editor frees the picker when it closes.
    s.dialogClass = descriptor.className;
    s.needsPartner = true;
    // The spec is held by reference and read when the item is used, whereas the caption, class
    // name and channel are copied into the item now.
    s.open = [&descriptor](const frames::HandOver& h) { openLinkPicker(descriptor, h); };
    s.channel = descriptor.channel;
    s.code = callerCode;
    return s;
}

} // namespace pickers
