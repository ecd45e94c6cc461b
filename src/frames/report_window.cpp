#include "frames/report_window.h"
#include "platform/ui/mdi_child.h"

#include "frames/rights.h"

#include "platform/log.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "shell/sp_xslsz.h"
#include "platform/report/report.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/report_memos.h"
#include "shell/sp_public_unit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace frames {

ReportColumn reportColumn(const char* field, const char* title, int width, Mask mask, Footer footer,
                          const char* footerLabel) {
    return {QString::fromLatin1(field),    QString::fromUtf8(title), width, mask, footer,
            QString::fromUtf8(footerLabel)};
}
namespace {

QString maskText(Mask m) {
    switch (m) {
    case Mask::Quantity:
        return QuantityMask();
    case Mask::Price:
        return PriceMask();
    case Mask::Amount:
        return AmountMask();
    case Mask::Date:
        return QStringLiteral("yyyy-MM-dd");
    case Mask::Plain:
        break;
    }
    return {};
}

QPushButton* toolButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(72);
    row->addWidget(b);
    return b;
}

} // namespace

ReportWindowFrame::ReportWindowFrame(ReportSpec descriptor, QWidget* parent)
    : FormWindow(parent), m_spec(std::move(descriptor)) {
    QString name = m_spec.className;
    if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
    setObjectName(name);
    setWindowTitle(m_spec.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    ui::keepMaximised(this);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(4, 3, 4, 3);
    if (!m_spec.allSql.isEmpty()) SpeedButton6 = toolButton(Panel1, row, "SpeedButton6", QStringLiteral("全部&A"));
    SpeedButton1 = toolButton(Panel1, row, "SpeedButton1", QStringLiteral("查询&F"));
    SpeedButton2 = toolButton(Panel1, row, "SpeedButton2", QStringLiteral("打印&P"));
    SpeedButton3 = toolButton(Panel1, row, "SpeedButton3", QStringLiteral("导出&C"));
    if (m_spec.columnChooser) {
        SpeedButton4 = toolButton(Panel1, row, "SpeedButton4", QStringLiteral("网格列&T"));
        SpeedButton5 = toolButton(Panel1, row, "SpeedButton5", QStringLiteral("退出&Q"));
    } else {
        SpeedButton4 = toolButton(Panel1, row, "SpeedButton4", QStringLiteral("退出&Q"));
    }
    row->addStretch(1);
    layout->addWidget(Panel1);
    if (!m_spec.printAndExport) {
        SpeedButton2->hide();
        SpeedButton3->hide();
    }
    if (!m_spec.exportButton) SpeedButton3->hide();

    DBGridEh1 = new grid::DBGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    layout->addWidget(DBGridEh1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(m_spec.printCaption);
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    N3 = PopupMenu1->addAction(m_spec.designCaption);
    N3->setObjectName(QStringLiteral("N3"));
    if (m_spec.exportMenu) {
        PopupMenu2 = new QMenu(this);
        PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    }

    frReport1 = new report::Report(this);
    frReport1->setObjectName(QStringLiteral("frReport1"));
    frReport1->setDataSet(QStringLiteral("master"), ADOQuery1);

    QVector<grid::DBGrid::Column> cols;
    for (const ReportColumn& c : m_spec.columns) {
        grid::DBGrid::Column g;
        g.fieldName = c.field;
        g.title = c.title;
        g.width = c.width;
        g.displayFormat = maskText(c.mask);
        g.readOnly = true;
        // A document without lines, or an average over no quantity, has no number to show.
        g.blankNull = true;
        g.zeroNull = c.zeroWhenNull;
        if (c.footer != Footer::None) {
            g.footerKind = grid::DBGrid::Column::Text;
            g.footerText = c.footerLabel;
            g.footerKind2 = c.footer == Footer::Count ? grid::DBGrid::Column::Count : grid::DBGrid::Column::Sum;
            if (c.footer == Footer::Sum) g.footerFormat2 = maskText(c.mask);
        }
        cols << g;
    }
    DBGridEh1->setDataSet(ADOQuery1);
    DBGridEh1->setColumns(cols);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setFrozenCols(m_spec.frozenCols);
    DBGridEh1->setFindDialogEnabled(true);
    DBGridEh1->setTitleStyle(grid::DBGrid::skyBlue(), Qt::blue);
    DBGridEh1->setFooterStyle(Qt::blue, true);
    DBGridEh1->setRowColorHook(
        [this](const db::DataSet& ds, int row) { return DBGridEh1DrawColumnCell(ds, row); });
    closeOnEscape(DBGridEh1);

    connect(DBGridEh1, &grid::DBGrid::titleClick, this, &ReportWindowFrame::DBGridEh1TitleClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton3Click);
    if (SpeedButton5) {
        connect(SpeedButton4, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton4Click);
        connect(SpeedButton5, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton5Click);
    } else {
        connect(SpeedButton4, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton5Click);
    }
    if (SpeedButton6) connect(SpeedButton6, &QPushButton::clicked, this, &ReportWindowFrame::SpeedButton6Click);
    connect(N1, &QAction::triggered, this, &ReportWindowFrame::N1Click);
    connect(N3, &QAction::triggered, this, &ReportWindowFrame::N3Click);

    resize(900, 560);
    FormCreate();
}

ReportWindowFrame::~ReportWindowFrame() = default;

QString ReportWindowFrame::layoutPath() const { return ui::AppPaths::file(m_spec.layoutFile); }
QString ReportWindowFrame::printLayoutPath() const { return ui::AppPaths::file(m_spec.printLayout); }

void ReportWindowFrame::FormCreate() {
    const QString path = layoutPath();
    if (!QFileInfo::exists(path)) return;
    // Loading with frozen columns would freeze the columns of the old order.
    DBGridEh1->setFrozenCols(0);
    if (!DBGridEh1->loadLayout(path)) qCWarning(lcApp) << "grid layout not loaded:" << path;
    DBGridEh1->setFrozenCols(m_spec.frozenCols);
}

void ReportWindowFrame::FormShow() {
    applyRights();
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(statement(m_spec.initialCondition));
        ADOQuery1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "report query did not open:" << m_spec.className << e.what();
    }
}

void ReportWindowFrame::FormActivate() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (!sub->isMaximized()) sub->showMaximized();
    }
}

void ReportWindowFrame::FormClose() {
    const QString path = layoutPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !DBGridEh1->saveLayout(path))
        qCWarning(lcApp) << "grid layout not saved:" << path;
}

bool ReportWindowFrame::allowed(const QString& code) const { return code.isEmpty() || HasRight(code); }

void ReportWindowFrame::applyRights() {
    const ReportRights& r = m_spec.rights;
    SpeedButton1->setEnabled(allowed(r.query));
    if (SpeedButton6) SpeedButton6->setEnabled(allowed(r.all));
    N1->setEnabled(allowed(r.print));
    N3->setEnabled(allowed(r.design));
    if (PopupMenu2) {
        for (QAction* a : PopupMenu2->actions())
            if (!a->isSeparator()) a->setEnabled(allowed(r.exportGrid));
    } else {
        SpeedButton3->setEnabled(allowed(r.exportGrid));
    }
}

void ReportWindowFrame::placeBesideGrid(QWidget* side, const QString& gridBox, int gridWidth,
                                        const QString& sideBox) {
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QGroupBox(gridBox, area);
    left->setFixedWidth(gridWidth);
    auto* l = new QVBoxLayout(left);
    l->setContentsMargins(2, 2, 2, 2);
    outer->removeWidget(DBGridEh1);
    l->addWidget(DBGridEh1);
    auto* right = new QGroupBox(sideBox, area);
    auto* r = new QVBoxLayout(right);
    r->setContentsMargins(2, 2, 2, 2);
    r->addWidget(side);
    row->addWidget(left);
    row->addWidget(right, 1);
    outer->addWidget(area, 1);
}

QColor ReportWindowFrame::DBGridEh1DrawColumnCell(const db::DataSet& ds, int row) const {
    if (!m_spec.statusColours) return {};
    const int zf = ds.fieldIndex("sfzf");
    if (zf >= 0 && ds.value(row, zf).toString() == QLatin1String("Y")) return Qt::red;
    const int sh = ds.fieldIndex("sfsh");
    if (sh >= 0 && ds.value(row, sh).toString() == QLatin1String("Y")) return Qt::blue;
    return {};
}

QString ReportWindowFrame::statement(const QString& condition, const QString& outerCondition) const {
    const QString rows = m_spec.selectPrefix + condition + m_spec.tail;
    if (m_spec.outerPrefix.isEmpty()) return rows;
    return m_spec.outerPrefix + rows + m_spec.outerSuffix + outerCondition + m_spec.outerTail;
}

void ReportWindowFrame::runStatement(const QString& condition, const QVector<QPair<QString, QVariant>>& params,
                                     const QString& outerCondition) {
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(statement(condition, outerCondition));
    for (const auto& p : params)
        ADOQuery1->paramByName(p.first).setValue(p.second);
    ADOQuery1->open();
}

void ReportWindowFrame::DBGridEh1TitleClick(int) { SortGridByTitle(*DBGridEh1); }

void ReportWindowFrame::SpeedButton1Click() {
    if (!RequireRight(m_spec.rights.query, this)) return;
    const shell::FormFactory* f = shell::findForm(m_spec.queryDialog);
    if (!f) {
        qCWarning(lcApp) << "query dialog not available:" << m_spec.queryDialog;
        return;
    }
    try {
        QWidget* w = f->create();
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog) ui::execModal(dialog);
        delete w;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "query dialog failed:" << m_spec.queryDialog << e.what();
    }
}

void ReportWindowFrame::SpeedButton2Click() {
    PopupMenu1->popup(SpeedButton2->mapToGlobal(QPoint(0, SpeedButton2->height())));
}

void ReportWindowFrame::SpeedButton3Click() {
    if (PopupMenu2) {
        PopupMenu2->popup(SpeedButton3->mapToGlobal(QPoint(0, SpeedButton3->height())));
        return;
    }
    if (!m_spec.exportButton || !RequireRight(m_spec.rights.exportGrid, this)) return;
    office::dc_excel_01(m_spec.exportTitle, SaveDialog1, DBGridEh1);
}

void ReportWindowFrame::SpeedButton4Click() { showColumnChooser(DBGridEh1, m_spec.chooserWidth, this); }

void ReportWindowFrame::SpeedButton5Click() { close(); }

void ReportWindowFrame::SpeedButton6Click() {
    if (m_spec.allSql.isEmpty() || !RequireRight(m_spec.rights.all, this)) return;
    try {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(m_spec.allSql);
        ADOQuery1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "report rows not listed:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

void ReportWindowFrame::N1Click() {
    if (!RequireRight(m_spec.rights.print, this)) return;
    try {
        frReport1->loadFromFile(printLayoutPath());
        shell::setCompanyMemo(*frReport1);
        frReport1->setMemoText(QStringLiteral("Memo18"), sp_user.czyxm);
        beforePreview(*frReport1);
        frReport1->showReport(this);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "report print failed:" << m_spec.printLayout << e.what();
    }
}

void ReportWindowFrame::N3Click() {
    if (!RequireRight(m_spec.rights.design, this)) return;
    try {
        frReport1->loadFromFile(printLayoutPath());
        frReport1->designReport(this);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "report design failed:" << m_spec.printLayout << e.what();
    }
}


} // namespace frames
