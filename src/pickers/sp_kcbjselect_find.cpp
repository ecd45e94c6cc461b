#include "pickers/sp_kcbjselect_find.h"

#include "frames/basedatalist.h"
#include "frames/picker.h"
#include "pickers/sp_kcbjselect.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "shell/sp_public_unit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <exception>

namespace {

const QString kCategoryPicker = QStringLiteral("Tsp_flselect_frm");
const QString kProductPicker = QStringLiteral("Tsp_spselect_frm");

QToolButton* dropButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("▼"));
    b->setToolTip(QStringLiteral("选择"));
    return b;
}

} // namespace

Tsp_kcbjselect_find_frm::Tsp_kcbjselect_find_frm(Tsp_kcbjselect_frm* picker, QWidget* parent)
    : QDialog(parent), m_picker(picker) {
    setObjectName(QStringLiteral("sp_kcbjselect_find_frm"));
    setWindowTitle(QStringLiteral("查询"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* form = new QGridLayout;
    int row = 0;
    auto put = [&](QWidget* w, const QString& label) {
        form->addWidget(new QLabel(label, this), row, 0);
        form->addWidget(w, row, 1);
        w->installEventFilter(this);
        ++row;
    };
    auto edit = [&](const char* name, const QString& label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        put(e, label);
        return e;
    };
    auto combo = [&](const char* name, const QString& label) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        put(c, label);
        return c;
    };
    Edit21 = edit("Edit21", QStringLiteral("商品编号"));
    SpeedButton6 = dropButton(this, "SpeedButton6");
    form->addWidget(SpeedButton6, row - 1, 2);
    Edit22 = edit("Edit22", QStringLiteral("商品名称%"));
    Edit23 = edit("Edit23", QStringLiteral("条形码%"));
    Edit24 = edit("Edit24", QStringLiteral("商品规格%"));
    Edit25 = edit("Edit25", QStringLiteral("分类名称"));
    Edit25->setReadOnly(true);
    Edit25->setStyleSheet(QStringLiteral("QLineEdit { background: aqua; }"));
    SpeedButton8 = dropButton(this, "SpeedButton8");
    form->addWidget(SpeedButton8, row - 1, 2);
    ComboBox1 = combo("ComboBox1", QStringLiteral("单位"));
    ComboBox2 = combo("ComboBox2", QStringLiteral("停用"));
    ComboBox2->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    ComboBox2->setCurrentIndex(-1);
    Edit1 = edit("Edit1", QStringLiteral("备注%"));

    SpeedButton1 = frames::listToolButton(this, "SpeedButton1", QStringLiteral("确定&Y"),
                                          QStyle::SP_DialogOkButton);
    SpeedButton2 = frames::listToolButton(this, "SpeedButton2", QStringLiteral("退出&Q"),
                                          QStyle::SP_DialogCloseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_kcbjselect_find_frm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::reject);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tsp_kcbjselect_find_frm::SpeedButton6Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tsp_kcbjselect_find_frm::SpeedButton8Click);
    FormCreate();
}

Tsp_kcbjselect_find_frm::~Tsp_kcbjselect_find_frm() = default;

void Tsp_kcbjselect_find_frm::FormCreate() {
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select * from sp_dwb order by dwmc"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            ComboBox1->addItem(q.fieldByName(QStringLiteral("dwmc")).asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "alarm query units:" << e.what();
    }
    ComboBox1->setCurrentIndex(-1);
}

void Tsp_kcbjselect_find_frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void Tsp_kcbjselect_find_frm::FormShow() { categoryCode.clear(); }

void Tsp_kcbjselect_find_frm::SpeedButton6Click() {
    sp_spbs.spbs = 5;
    if (frames::runPicker(kProductPicker, PickedProduct.counter)) Edit21->setText(PickedProduct.code);
}

void Tsp_kcbjselect_find_frm::SpeedButton8Click() {
    if (frames::runPicker(kCategoryPicker, fl_select.close_count)) {
        categoryCode = fl_select.code;
        Edit25->setText(fl_select.name);
    }
}

void Tsp_kcbjselect_find_frm::SpeedButton1Click() {
    pickers::AlarmFilter f;
    f.spbh = Edit21->text();
    f.spmc = Edit22->text();
    f.sptxm = Edit23->text();
    f.spgg = Edit24->text();
    if (!Edit25->text().isEmpty()) f.categoryCode = categoryCode;
    f.spdwmc = ComboBox1->currentText();
    f.spty = ComboBox2->currentText();
    f.spbz = Edit1->text();
    m_picker->requeryAlarms(f);
}

void Tsp_kcbjselect_find_frm::done(int r) {
    frames::freePickers({kCategoryPicker, kProductPicker});
    QDialog::done(r);
}

bool Tsp_kcbjselect_find_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* combo = qobject_cast<QComboBox*>(watched);
            if (combo && combo->view()->isVisible()) return false; // Enter picks from the open list
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
