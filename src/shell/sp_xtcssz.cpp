/*
 * Edits four settings stored as rows of sp_szb: three numbers of decimal places and a numbering
 * switch. Showing the dialog loads the rows through one shared query and inserts those that are
 * missing with defaults. Saving checks the input, then the user's right, then writes the four rows
 * in one transaction. Only after the commit are the values copied to sp_sz, so a failed save
 * leaves the running program's settings as they were.
 */
#include "shell/sp_xtcssz.h"

#include "shell/form_registry.h"
#include "shell/rights.h"
#include "shell/sp_public_unit.h"

#include "platform/log.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

Tsp_xtcssz_frm* sp_xtcssz_frm = nullptr;

namespace {

// key is stored in gjz and identifies the row; name goes to mc and also serves as the label or
// message text on screen.
struct Setting {
    const char16_t* key;
    const char16_t* name;
};
// The order is shared with the edits and places arrays below: entry i belongs to Edit1, Edit2 and
// Edit3 in turn. Reordering it alone would store values under the wrong key.
constexpr Setting kPlaces[] = {{u"sn", u"数量"}, {u"dj", u"单价"}, {u"ze", u"金额"}};
constexpr Setting kNumbering{u"bh", u"自动生成编号"};
constexpr int kDefaultPlaces = 2;

QString str(const char16_t* s) { return QString::fromUtf16(s); }

} // namespace

Tsp_xtcssz_frm::Tsp_xtcssz_frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sp_xtcssz_frm"));
    setWindowTitle(QStringLiteral("系统初始设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setFixedSize(248, 225);

    auto* group = new QGroupBox(QStringLiteral("小数位数"), this);
    auto* grid = new QGridLayout(group);
    // Holds the addresses of the member pointers, so the loop can assign the members themselves.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(str(kPlaces[i].name), group);
        label->setStyleSheet(QStringLiteral("color: red;"));
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->installEventFilter(this);
        label->setBuddy(edit);
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        *edits[i] = edit;
    }
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);

    CheckBox1 = new QCheckBox(str(kNumbering.name), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->installEventFilter(this);

    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton1->setAutoDefault(false);
    // Keeps Enter from pressing a button by itself; keys typed in the fields go through
    // eventFilter.
    SpeedButton2->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_xtcssz_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_xtcssz_frm::SpeedButton2Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(CheckBox1);
    layout->addStretch();
    layout->addLayout(buttons);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
}

Tsp_xtcssz_frm::~Tsp_xtcssz_frm() = default;

void Tsp_xtcssz_frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window restored by the window system is not loaded again, which would overwrite what the
    // user has typed but not saved.
    if (!e->spontaneous()) FormShow();
}

// Leaves the query open on the result: callers read or edit the row when this returns true, and
// append through the same query when it returns false. Each call closes the previous result, so
// finish with one key before opening the next.
bool Tsp_xtcssz_frm::openKey(const QString& key) {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(QStringLiteral("select top 1 * from sp_szb where gjz='%1'").arg(key));
    ADOQuery1->open();
    return !ADOQuery1->isEmpty();
}

// Opening the dialog can itself write to the database, since missing rows are inserted here. The
// first db::Error ends the loading, and the controls not yet reached keep their contents.
void Tsp_xtcssz_frm::FormShow() {
    try {
        QLineEdit* edits[] = {Edit1, Edit2, Edit3};
        for (int i = 0; i < 3; ++i) {
            const QString key = str(kPlaces[i].key);
            if (openKey(key)) {
                edits[i]->setText(ADOQuery1->fieldByName("sz").asString());
            } else {
                ADOQuery1->append();
                ADOQuery1->fieldByName("gjz").setValue(key);
                ADOQuery1->fieldByName("mc").setValue(str(kPlaces[i].name));
                ADOQuery1->fieldByName("sz").setValue(kDefaultPlaces);
                ADOQuery1->post();
                edits[i]->setText(QString::number(kDefaultPlaces));
            }
        }
        if (openKey(str(kNumbering.key))) {
            // Only the exact text "1" ticks the box; any other stored value leaves it unticked.
            CheckBox1->setChecked(ADOQuery1->fieldByName("sz").asString() == QLatin1String("1"));
        } else {
            ADOQuery1->append();
            ADOQuery1->fieldByName("gjz").setValue(str(kNumbering.key));
            ADOQuery1->fieldByName("mc").setValue(str(kNumbering.name));
            ADOQuery1->fieldByName("sz").setValue(1);
            ADOQuery1->post();
            CheckBox1->setChecked(true);
        }
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "settings could not be read:" << e.text();
        ui::info(QStringLiteral("读取系统设置时出现错误!"), this);
    }
    Edit1->setFocus();
}

// Accepts whole numbers from 0 to 9 after trimming, so " 3 " gives 3, while "2.5", "-1" and "10"
// are refused. On failure it shows the reason, puts the focus on the field and returns false;
// places is then not to be used.
bool Tsp_xtcssz_frm::checkPlaces(QLineEdit* edit, const QString& name, int& places) {
    const QString text = edit->text().trimmed();
    QString message;
    bool whole = false;
    // Text that is no number, or too large for an int, leaves whole false and places 0, so whole
    // has to be tested before the range.
    places = text.toInt(&whole);
    if (text.isEmpty())
        message = name + QStringLiteral("不能为空!");
    else if (!whole)
        message = QStringLiteral("您输入的不是整数类型的") + name + QStringLiteral("!");
    else if (places < 0)
        message = name + QStringLiteral("不能小于零!");
    else if (places > 9)
        message = name + QStringLiteral("不能大于9!");
    if (message.isEmpty()) return true;
    ui::info(message, this);
    edit->setFocus();
    return false;
}

// Updates the key's row or adds it, so a row removed since the dialog was shown is created again.
// Errors pass to the caller, which owns the transaction.
void Tsp_xtcssz_frm::saveRow(const QString& key, const QString& name, int value) {
    if (openKey(key))
        ADOQuery1->edit();
    else
        ADOQuery1->append();
    ADOQuery1->fieldByName("gjz").setValue(key);
    ADOQuery1->fieldByName("mc").setValue(name);
    ADOQuery1->fieldByName("sz").setValue(value);
    ADOQuery1->post();
}

void Tsp_xtcssz_frm::SpeedButton1Click() {
    QLineEdit* edits[] = {Edit1, Edit2, Edit3};
    int places[3] = {};
    // All the fields are checked before anything is written, and the first bad one stops the save
    // with the dialog still open.
    for (int i = 0; i < 3; ++i)
        if (!checkPlaces(edits[i], str(kPlaces[i].name), places[i])) return;
    const int numbering = CheckBox1->isChecked() ? 1 : 0;
    // The menu asks too; a dialog opened another way must not save without the right.
    if (!shell::RequireRight(shell::kSettingsRight, this)) return;

    // Declared outside the try block, because the handler needs it for the rollback.
    db::Connection* c = ADOQuery1->connection();
    try {
        // Thrown as a db::Error so that a missing connection ends in the same message as a failed
        // write.
        if (!c) throw db::Error(QStringLiteral("没有数据库连接"));
        if (!c->connected()) c->open(ui::AppPaths::database());
        c->beginTrans();
        for (int i = 0; i < 3; ++i)
            saveRow(str(kPlaces[i].key), str(kPlaces[i].name), places[i]);
        saveRow(str(kNumbering.key), str(kNumbering.name), numbering);
        c->commitTrans();
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "settings could not be saved:" << e.text();
        // The failure may have come before beginTrans, when there is nothing to roll back.
        if (c && c->inTransaction()) c->rollbackTrans();
        ADOQuery1->close();
        ui::info(QStringLiteral("保存数据时出现错误!"), this);
        return;
    }
    // The decimal places are kept here as what DecimalMask makes of them, the numbering as plain 0
    // or 1.
    sp_sz.sn = DecimalMask(places[0]);
    sp_sz.dj = DecimalMask(places[1]);
    sp_sz.ze = DecimalMask(places[2]);
    sp_sz.bh = numbering;
    ui::info(QStringLiteral("数据保存成功!"), this);
    accept();
}

void Tsp_xtcssz_frm::SpeedButton2Click() { reject(); }

bool Tsp_xtcssz_frm::eventFilter(QObject* watched, QEvent* event) {
    // Handling the key here uses the same save routine as the button, with its checks; a handled
    // key goes no further.
    if (OkOrCloseKey(this, event, [this] { SpeedButton1Click(); })) return true;
    return QDialog::eventFilter(watched, event);
}

INVFREE_REGISTER_FORM(Tsp_xtcssz_frm, sp_xtcssz_frm)
