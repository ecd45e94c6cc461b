#include "pickers/sp_spkcselect_find.h"

#include "frames/basedatadialog.h"
#include "frames/codetree.h"
#include "frames/picker.h"
#include "pickers/sp_spkcselect.h"
#include "platform/db/condition.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

Tsp_spkcselect_find_frm* sp_spkcselect_find_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_spkcselect_find_frm, sp_spkcselect_find_frm)

namespace {

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QComboBox* listBox(QWidget* parent, const char* name) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setMaxVisibleItems(20);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Fills a box from one column of a statement; a failing list stays as far as it got.
void fillBox(QComboBox* box, const QString& sql, const QString& field) {
    try {
        db::Query q;
        q.sql().add(sql);
        q.open();
        for (q.first(); !q.eof(); q.next())
            box->addItem(q.fieldByName(field).asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock query: list %s incomplete: %s", qPrintable(field), e.what());
    }
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

QToolButton* dropButton(QWidget* parent, const char* name) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(QStringLiteral("▼"));
    b->setToolTip(QStringLiteral("选择"));
    return b;
}

} // namespace

Tsp_spkcselect_find_frm::Tsp_spkcselect_find_frm(Tsp_spkcselect_frm* picker, QWidget* parent)
    : QDialog(parent), m_picker(picker) {
    setObjectName(QStringLiteral("sp_spkcselect_find_frm"));
    setWindowTitle(QStringLiteral("查询"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    Edit21 = named(new QLineEdit(this), "Edit21");
    SpeedButton6 = dropButton(this, "SpeedButton6");
    Edit22 = named(new QLineEdit(this), "Edit22");
    Edit24 = named(new QLineEdit(this), "Edit24");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit25 = named(new QLineEdit(this), "Edit25");
    Edit25->setReadOnly(true);
    Edit25->setStyleSheet(QStringLiteral("background: aqua; color: blue;"));
    SpeedButton8 = dropButton(this, "SpeedButton8");
    ComboBox1 = listBox(this, "ComboBox1");
    ComboBox2 = listBox(this, "ComboBox2");
    ComboBox3 = listBox(this, "ComboBox3");
    ComboBox3->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->setEditText(QString());
    SpeedButton1 = frames::dialogButton(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = frames::dialogButton(this, "SpeedButton2", QStringLiteral("退出&Q"));

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(1);
    auto place = [this, g](int row, int col, const QString& caption, QWidget* field, QToolButton* drop = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setStyleSheet(QStringLiteral("color: blue;"));
        g->addWidget(label, row * 2, col);
        if (!drop) {
            g->addWidget(field, row * 2 + 1, col);
            return;
        }
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(field);
        pair->addWidget(drop);
        g->addLayout(pair, row * 2 + 1, col);
    };
    place(0, 0, QStringLiteral("商品编号"), Edit21, SpeedButton6);
    place(0, 1, QStringLiteral("商品名称%"), Edit22);
    place(1, 0, QStringLiteral("商品规格%"), Edit24);
    place(1, 1, QStringLiteral("备注%"), Edit1);
    place(2, 0, QStringLiteral("分类名称"), Edit25, SpeedButton8);
    place(2, 1, QStringLiteral("单位"), ComboBox1);
    place(3, 0, QStringLiteral("仓库名称"), ComboBox2);
    place(3, 1, QStringLiteral("停用"), ComboBox3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addSpacing(30);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 8);
    layout->setSpacing(6);
    layout->addLayout(g);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    QWidget* order[] = {Edit21, Edit22, Edit24, Edit1, Edit25, ComboBox1, ComboBox2, ComboBox3};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        w->installEventFilter(this);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_spkcselect_find_frm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsp_spkcselect_find_frm::SpeedButton2Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tsp_spkcselect_find_frm::SpeedButton6Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tsp_spkcselect_find_frm::SpeedButton8Click);

    // FormCreate: the units and warehouses to choose from.
    fillBox(ComboBox1, QStringLiteral("select * from sp_dwb order by dwmc"), QStringLiteral("dwmc"));
    fillBox(ComboBox2, QStringLiteral("select ckmc from sp_ckb order by ckmc"), QStringLiteral("ckmc"));
    setFixedSize(320, sizeHint().height());
}

Tsp_spkcselect_find_frm::~Tsp_spkcselect_find_frm() = default;

void Tsp_spkcselect_find_frm::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void Tsp_spkcselect_find_frm::FormShow() {
    categoryCode.clear();
    ComboBox2->setEditText(lszfc.ckmc);
    Edit21->setFocus();
}

db::Condition Tsp_spkcselect_find_frm::condition() const {
    using Like = db::Condition::Like;
    // The boxes marked % take the typed text as a pattern of its own: % and _ match as the
    // user means them, and the text is still bound, so a quote is only a quote.
    db::Condition c;
    c.equals(QStringLiteral("a.spbh"), Edit21->text());
    c.like(QStringLiteral("b.spmc"), Edit22->text(), Like::ContainsWildcards);
    c.like(QStringLiteral("b.spgg"), Edit24->text(), Like::ContainsWildcards);
    if (!Edit25->text().isEmpty()) c.like(QStringLiteral("b.spflbh"), categoryCode, Like::Prefix);
    c.equals(QStringLiteral("b.spdwmc"), ComboBox1->currentText());
    c.equals(QStringLiteral("c.ckmc"), ComboBox2->currentText());
    c.equals(QStringLiteral("b.spty"), ComboBox3->currentText());
    c.like(QStringLiteral("b.spbz"), Edit1->text(), Like::ContainsWildcards);
    return c;
}

void Tsp_spkcselect_find_frm::SpeedButton1Click() {
    Tsp_spkcselect_frm* picker = m_picker ? m_picker : sp_spkcselect_frm;
    try {
        if (!picker) throw std::runtime_error("no stock picker open");
        picker->loadList(condition(), false);
    } catch (const std::exception& e) {
        qCWarning(lcApp, "stock query failed: %s", e.what());
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

void Tsp_spkcselect_find_frm::SpeedButton2Click() { close(); }

void Tsp_spkcselect_find_frm::SpeedButton6Click() {
    sp_spbs.spbs = 5;
    if (frames::runPicker(QStringLiteral("Tsp_spselect_frm"), PickedProduct.counter))
        Edit21->setText(PickedProduct.code);
}

void Tsp_spkcselect_find_frm::SpeedButton8Click() {
    if (!frames::runPicker(QStringLiteral("Tsp_flselect_frm"), fl_select.close_count)) return;
    const bool root = fl_select.code.isEmpty() || fl_select.code == frames::kRootCode;
    categoryCode = root ? QString() : fl_select.code;
    Edit25->setText(root ? QString() : fl_select.name);
}

void Tsp_spkcselect_find_frm::FormCloseQuery() {
    frames::freePickers({QStringLiteral("Tsp_flselect_frm"), QStringLiteral("Tsp_wldwselect_frm"),
                         QStringLiteral("Tsp_ryselect_frm"), QStringLiteral("Tsp_spselect_frm")});
}

void Tsp_spkcselect_find_frm::done(int r) {
    FormCloseQuery();
    QDialog::done(r);
}

bool Tsp_spkcselect_find_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (auto* box = qobject_cast<QComboBox*>(watched); box && box->view()->isVisible()) return false;
    if (frames::isEnterKey(key)) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
