#include "basedata/sp_spdr.h"

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"
#include "admin/sp_jd.h"
#include "frames/rights.h"
#include "platform/db/connection.h"
#include "platform/db/format.h"
#include "platform/db/jet.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/log.h"
#include "platform/office/cellformat.h"
#include "platform/office/workbook.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/toolbar.h"
#include "shell/serial_number.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>

Tsp_spdr_frm* sp_spdr_frm = nullptr;

ListDisplayPause::ListDisplayPause(db::DataSet* list) : m_list(list) { m_list->disableControls(); }

ListDisplayPause::~ListDisplayPause() { resume(); }

void ListDisplayPause::resume() {
    if (m_list) m_list->enableControls();
    m_list = nullptr;
}

namespace {

const QString kTemplateName = QStringLiteral("商品信息");

template <class T>
T* named(T* o, const char* name) {
    o->setObjectName(QLatin1String(name));
    return o;
}

} // namespace

Tsp_spdr_frm::Tsp_spdr_frm(frames::BaseDataListFrame* list, QWidget* parent) : QDialog(parent), m_list(list) {
    setObjectName(QStringLiteral("sp_spdr_frm"));
    sp_spdr_frm = this;
    setWindowTitle(QStringLiteral("导入商品信息"));
    setFixedSize(420, 350);
    ADOQuery1 = named(new db::Query(this), "ADOQuery1");
    ADOQuery3 = named(new db::Query(this), "ADOQuery3");
    openDialogTitle = QStringLiteral("打开");
    openDialogFilter = filter();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(6);
    Label1 = named(new QLabel(QStringLiteral("文件所在路径(Excel格式)"), this), "Label1");
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(Label1);
    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(2);
    Edit20 = named(new QLineEdit(this), "Edit20");
    SpeedButton4 = named(new QToolButton(this), "SpeedButton4");
    ui::stylePickerButton(SpeedButton4);
    SpeedButton4->setFixedHeight(Edit20->sizeHint().height());
    pathRow->addWidget(Edit20);
    pathRow->addWidget(SpeedButton4);
    layout->addLayout(pathRow);

    GroupBox1 = named(new QGroupBox(QStringLiteral("选项"), this), "GroupBox1");
    auto* options = new QHBoxLayout(GroupBox1);
    CheckBox1 = named(new QCheckBox(QStringLiteral("自动生成编号"), GroupBox1), "CheckBox1");
    CheckBox2 = named(new QCheckBox(QStringLiteral("名称重复提示"), GroupBox1), "CheckBox2");
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    options->addStretch();
    layout->addWidget(GroupBox1);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringList{
        QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名"),
        QStringLiteral("称为:商品信息.xls,请按里面格式填写相关信息。"),
        QStringLiteral("2.选择自动生成编号,商品编号将由系统自动产生。"),
        QStringLiteral("3.选择名称重复提示,已经存在相同名称时系统将提示"), QStringLiteral("是否导入。"),
        QStringLiteral("4.部分没有导入进来的资料可以用系统的修改功能来修"), QStringLiteral("改。")}
                            .join(QLatin1Char('\n')));
    layout->addWidget(Memo1, 1);

    auto* buttons = new QHBoxLayout;
    SpeedButton1 = frames::dialogButton(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = frames::dialogButton(this, "SpeedButton2", QStringLiteral("退出&Q"));
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addSpacing(24);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tsp_spdr_frm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsp_spdr_frm::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tsp_spdr_frm::SpeedButton4Click);
    for (QWidget* w :
         {static_cast<QWidget*>(Edit20), static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2)})
        w->installEventFilter(this);

    // The help text sends the user to the template: it is there in both forms.
    templatePath(QStringLiteral("xls"));
    templatePath(QStringLiteral("xlsx"));
}

Tsp_spdr_frm::~Tsp_spdr_frm() {
    if (sp_spdr_frm == this) sp_spdr_frm = nullptr;
}

QString Tsp_spdr_frm::filter() {
    return QStringLiteral("Microsoft Excel(*.xls)|*.xls|Microsoft Excel 2007(*.xlsx)|*.xlsx");
}

QString Tsp_spdr_frm::templatePath(const QString& suffix) {
    const QString path = QDir(ui::AppPaths::excelDir()).filePath(kTemplateName + QLatin1Char('.') + suffix);
    if (!QFileInfo::exists(path)) {
        const QString builtIn = QStringLiteral(":/excel/") + kTemplateName + QLatin1Char('.') + suffix;
        if (!QFile::copy(builtIn, path))
            qCWarning(lcApp) << "import template not written to" << path;
        else
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
    return path;
}

bool Tsp_spdr_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && frames::isEnterKey(static_cast<QKeyEvent*>(event)->key()) &&
        (watched == Edit20 || watched == CheckBox1 || watched == CheckBox2)) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tsp_spdr_frm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter elsewhere does not close the dialog.
    if (frames::isEnterKey(event->key())) return;
    QDialog::keyPressEvent(event);
}

void Tsp_spdr_frm::SpeedButton2Click() { reject(); }

void Tsp_spdr_frm::SpeedButton4Click() {
    const QString chosen = ui::openFileDialog(openDialogFilter, QFileInfo(Edit20->text()).path(), openDialogTitle,
                                              this);
    if (!chosen.isEmpty()) Edit20->setText(QDir::toNativeSeparators(chosen));
}
