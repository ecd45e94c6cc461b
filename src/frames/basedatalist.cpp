#include "frames/basedatalist.h"

#include "frames/basedatadialog.h"
#include "frames/rights.h"

#include "platform/log.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/sp_public_unit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace frames {

BaseDataRights BaseDataRights::of(const QString& add, const QString& modify, const QString& remove,
                                  const QString& query) {
    return {add, modify, remove, query, query};
}

namespace {

QToolButton* toolButton(QWidget* parent, const char* name, const QString& caption,
                        QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(20, 20));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFixedSize(50, 45);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { color: blue; }"));
    return b;
}

} // namespace

// Database failures of the list's own commands end in a box with the database's text,
// never in an exception through the event loop.
template <class Work> void BaseDataListFrame::guarded(const char* what, Work&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: %s failed: %s", qPrintable(m_spec.caption), what, e.what());
        ui::error(QString::fromUtf8(e.what()), this);
    }
}

BaseDataListFrame::BaseDataListFrame(BaseDataSpec spec, Mode mode, QWidget* parent)
    : QWidget(parent), m_spec(std::move(spec)), m_mode(mode) {
    setWindowTitle(m_spec.caption);
    resize(m_spec.listSize);
    if (m_mode == Mode::List) setWindowState(Qt::WindowMaximized);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->sql().add(m_spec.listSql);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(45);
    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    SpeedButton1 = toolButton(Panel1, "SpeedButton1", QStringLiteral("全部&A"), QStyle::SP_BrowserReload);
    SpeedButton2 =
        toolButton(Panel1, "SpeedButton2", QStringLiteral("添加&N"), QStyle::SP_FileDialogNewFolder);
    SpeedButton3 =
        toolButton(Panel1, "SpeedButton3", QStringLiteral("修改&E"), QStyle::SP_FileDialogDetailedView);
    SpeedButton4 = toolButton(Panel1, "SpeedButton4", QStringLiteral("删除&D"), QStyle::SP_TrashIcon);
    if (m_mode == Mode::Picker)
        SpeedButton10 =
            toolButton(Panel1, "SpeedButton10", QStringLiteral("选中&S"), QStyle::SP_DialogApplyButton);
    SpeedButton5 =
        toolButton(Panel1, "SpeedButton5", QStringLiteral("查询&F"), QStyle::SP_FileDialogContentsView);
    SpeedButton7 = toolButton(Panel1, "SpeedButton7", QStringLiteral("退出&Q"), QStyle::SP_DialogCloseButton);
    for (QToolButton* b :
         {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton10, SpeedButton5, SpeedButton7})
        if (b) bar->addWidget(b);
    bar->addStretch();

    connect(SpeedButton1, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton5Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton7Click);
    if (SpeedButton10)
        connect(SpeedButton10, &QToolButton::clicked, this, &BaseDataListFrame::SpeedButton10Click);

    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setFrameShape(QFrame::NoFrame);
    DBGridEh1->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh1->setFindDialogEnabled(true);
    QVector<grid::DBGrid::Column> columns;
    for (const BaseDataField& f : m_spec.fields) {
        if (f.listWidth <= 0) continue;
        grid::DBGrid::Column c;
        c.fieldName = f.field;
        c.title = f.label;
        c.width = f.listWidth;
        c.displayFormat = f.mask;
        if (columns.isEmpty()) {
            c.footerKind = grid::DBGrid::Column::Text;
            c.footerText = QStringLiteral("记录数");
            c.footerKind2 = grid::DBGrid::Column::Count;
        }
        columns << c;
    }
    DBGridEh1->setColumns(columns);
    DBGridEh1->setDataSet(ADOQuery1);
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &BaseDataListFrame::DBGridEh1DblClick);
    connect(DBGridEh1, &grid::DBGrid::titleClick, this, &BaseDataListFrame::DBGridEh1TitleClick);
    connect(DBGridEh1, &grid::DBGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers) { DBGridEh1KeyDown(key); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGridEh1, 1);

    // FormCreate: the saved column layout, when the member keeps one.
    if (!m_spec.layoutFile.isEmpty()) {
        const QString path = ui::AppPaths::file(m_spec.layoutFile);
        if (QFileInfo::exists(path) && !DBGridEh1->loadLayout(path))
            qCWarning(lcApp, "base-data list: layout %s could not be read, design columns kept", qPrintable(path));
    }
}

BaseDataListFrame::~BaseDataListFrame() = default;

void BaseDataListFrame::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        // Activation of an MDI child is the subwindow's, not a window activation of the list.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &BaseDataListFrame::FormActivate);
        FormShow();
    }
}

void BaseDataListFrame::FormActivate() {
    if (m_mode != Mode::List) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized())
        sub->showMaximized();
}

void BaseDataListFrame::FormShow() {
    applyRights();
    guarded("opening", [this] {
        ADOQuery1->close();
        ADOQuery1->open();
    });
}

bool BaseDataListFrame::allowed(const QString& code) const {
    return code.isEmpty() || HasRight(code);
}

void BaseDataListFrame::applyRights() {
    const BaseDataRights& r = m_spec.rights;
    SpeedButton1->setEnabled(allowed(r.all));
    SpeedButton2->setEnabled(allowed(r.add));
    SpeedButton3->setEnabled(allowed(r.modify));
    SpeedButton4->setEnabled(allowed(r.remove));
    SpeedButton5->setEnabled(allowed(r.query));
    SpeedButton7->setEnabled(true);
    m_modifyByDoubleClick = SpeedButton3->isEnabled();
}

void BaseDataListFrame::reopen(const QString& sql) {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(sql);
    ADOQuery1->open();
}

void BaseDataListFrame::SpeedButton1Click() {
    if (!allowed(m_spec.rights.all)) return;
    guarded("reading all rows", [this] { reopen(m_spec.allSql); });
}

void BaseDataListFrame::runDialog(DialogKind kind) {
    openDialog(kind);
}

void BaseDataListFrame::removeCurrent() {
    ADOQuery1->remove();
}

void BaseDataListFrame::setSideColumn(QWidget* column) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    layout->removeWidget(DBGridEh1);
    column->setParent(this);
    row->addWidget(column);
    row->addWidget(DBGridEh1, 1);
    layout->addLayout(row, 1);
}

void BaseDataListFrame::openDialog(DialogKind kind) {
    std::unique_ptr<BaseDataDialog> dialog;
    try {
        dialog.reset(createDialog(kind));
    } catch (const std::exception& e) {
        qCWarning(lcApp, "base-data list %s: dialog not created: %s", qPrintable(m_spec.caption), e.what());
        return;
    }
    if (!dialog) return;
    ui::execModal(dialog.get());
}

void BaseDataListFrame::SpeedButton2Click() {
    if (!allowed(m_spec.rights.add)) return;
    runDialog(DialogKind::Add);
}

void BaseDataListFrame::SpeedButton3Click() {
    if (!allowed(m_spec.rights.modify)) return;
    if (ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有要修改的数据!"), this);
        return;
    }
    runDialog(DialogKind::Modify);
}

void BaseDataListFrame::SpeedButton4Click() {
    if (!allowed(m_spec.rights.remove)) return;
    if (ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有要删除的数据!"), this);
        return;
    }
    guarded("deleting", [this] {
        if (!canDelete()) return;
        if (!ui::ask(QStringLiteral("真的要删除这条数据吗?"), this)) return;
        removeCurrent();
    });
}

void BaseDataListFrame::SpeedButton5Click() {
    if (!allowed(m_spec.rights.query)) return;
    runDialog(DialogKind::Query);
}

void BaseDataListFrame::closeWindow() {
    // In the main window the list itself is the MDI child; as a picker its dialog closes.
    if (m_mode == Mode::Picker && parentWidget())
        window()->close();
    else
        close();
}

void BaseDataListFrame::SpeedButton7Click() {
    closeWindow();
}

void BaseDataListFrame::SpeedButton10Click() {
    if (m_mode != Mode::Picker) return;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有选中数据!"), this);
        return;
    }
    emit chosen(currentValues());
}

void BaseDataListFrame::DBGridEh1DblClick() {
    // A picker that only browses (选中 hidden) maintains on a double click, as a list does.
    if (m_mode == Mode::Picker && SpeedButton10 && !SpeedButton10->isHidden()) {
        SpeedButton10Click();
        return;
    }
    if (m_modifyByDoubleClick) SpeedButton3Click();
}

void BaseDataListFrame::DBGridEh1TitleClick(int) {
    SortGridByTitle(*DBGridEh1);
}

void BaseDataListFrame::DBGridEh1KeyDown(int key) {
    if (key == Qt::Key_Escape) closeWindow();
}

QVariantMap BaseDataListFrame::currentValues() const {
    QVariantMap out;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return out;
    for (int i = 0; i < ADOQuery1->fieldCount(); ++i)
        out.insert(ADOQuery1->fieldDef(i).name, ADOQuery1->currentValue(i));
    return out;
}

void BaseDataListFrame::closeEvent(QCloseEvent* e) {
    // FormClose: the layout is saved at every closing; a failure only costs the layout.
    if (!m_spec.layoutFile.isEmpty()) {
        const QString path = ui::AppPaths::file(m_spec.layoutFile);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !DBGridEh1->saveLayout(path))
            qCWarning(lcApp, "base-data list: layout %s could not be saved", qPrintable(path));
    }
    QWidget::closeEvent(e);
}

BaseDataPicker::BaseDataPicker(BaseDataListFrame* list, QWidget* parent) : QDialog(parent), m_list(list) {
    setWindowTitle(list->windowTitle());
    resize(list->spec().listSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list->setParent(this);
    list->setWindowFlags(Qt::Widget);
    layout->addWidget(list);
    connect(list, &BaseDataListFrame::chosen, this, [this](const QVariantMap& values) {
        m_choice = values;
        accept();
    });
}

} // namespace frames
