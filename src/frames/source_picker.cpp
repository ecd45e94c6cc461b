/*
 * Runs the modal window in which the user picks documents, or the lines of one document, into
 * another dataset. A caller hands a statement to showSourcePicker, which opens the list before
 * showing the window; the buttons and the query dialog can replace that list later. A choice goes
 * through a PickTarget fetched anew at the click: refusal gives the reason a row may not be taken,
 * append adds it, and done follows a completed choice. An append that throws is undone by cutting
 * the target back to its earlier row count. The payment helpers build such a target and the
 * statements for documents with an unpaid rest.
 */
#include "frames/source_picker.h"
#include "frames/grid_window.h"

#include "frames/document_command.h"

#include "frames/document_list.h"
#include "frames/rights.h"

#include "platform/db/condition.h"
#include "platform/db/error.h"
#include "platform/db/format.h"
#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/settings.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

namespace frames {

// Returns the reason the current row of q may not be chosen, or an empty string when it may. A
// document both unaudited and voided gets the unaudited message. With all set the text names the
// document number, because the user did not point at that row.
QString documentRefusal(db::DataSet& q, bool all) {
    const QString djbh = q.fieldByName(QStringLiteral("djbh")).asString();
    if (q.fieldByName(QStringLiteral("sfsh")).asString() == QLatin1String("N"))
        return all ? QStringLiteral("单据编号:") + djbh + QStringLiteral("还没有审核!")
                   : QStringLiteral("此单据还没有审核!");
    if (q.fieldByName(QStringLiteral("sfzf")).asString() == QLatin1String("Y"))
        return all ? QStringLiteral("单据编号:") + djbh + QStringLiteral("已经作废!")
                   : QStringLiteral("此单据已经被作废!");
    return {};
}

// Looks for the number by row index instead of stepping through the dataset, so no call here moves
// its current row. Case is ignored: "ab1" matches "AB1". A dataset without the field counts as not
// holding the number.
bool linesHold(db::DataSet& lines, const char* field, const QString& djbh) {
    const int f = lines.fieldIndex(field);
    if (f < 0) return false;
    for (int r = 0; r < lines.recordCount(); ++r)
        if (lines.value(r, f).toString().compare(djbh, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void appendPaymentLine(db::DataSet& lines, db::DataSet& document) {
    const db::DisplayMask mask = db::parseMask(AmountMask());
    // Both amounts are rounded before they are subtracted, so the rest agrees with the two figures
    // written beside it. With a two-decimal mask 10.004 and 3.006 become 10.00 and 3.01 and leave
    // 6.99; rounding only the difference would give 7.00.
    const double ze = db::roundToMask(document.fieldByName(QStringLiteral("ze")).asFloat(), mask);
    const double yje = db::roundToMask(document.fieldByName(QStringLiteral("yje")).asFloat(), mask);
    const QString unpaid = db::formatNumber(ze - yje, mask);
    lines.append();
    lines.fieldByName(QStringLiteral("dh")).setAsString(document.fieldByName(QStringLiteral("djbh")).asString());
    lines.fieldByName(QStringLiteral("rq")).setValue(document.fieldByName(QStringLiteral("kdrq")).value());
    lines.fieldByName(QStringLiteral("ze")).setAsString(db::formatNumber(ze, mask));
    lines.fieldByName(QStringLiteral("yje")).setAsString(db::formatNumber(yje, mask));
    lines.fieldByName(QStringLiteral("wje")).setAsString(unpaid);
    // A document paid beyond its total gets nothing more to pay.
    lines.fieldByName(QStringLiteral("bckje")).setAsString(ze - yje < 0 ? QStringLiteral("0") : unpaid);
    lines.fieldByName(QStringLiteral("hsje")).setAsString(QStringLiteral("0"));
    lines.fieldByName(QStringLiteral("bz")).setAsString(QString());
    // An exception from here can leave the new line unposted, which is why the undo steps of the
    // choosing methods cancel a pending edit before they trim rows.
    lines.post();
}

// Builds the target for payment lines. The returned functions keep plain pointers to the picker's
// query and to lines, so both must outlive the target. They read whichever document is current
// when they are called, which lets one target serve a whole run of "选中全部".
PickTarget paymentLinesTarget(SourcePickerFrame& picker, db::DataSet* lines, const QString& duplicate) {
    PickTarget t;
    if (!lines || !lines->active()) {
        qCWarning(lcApp) << picker.descriptor().className << ": no payment lines to choose into";
        // The target goes back without lines, and both choosing methods stop on that before they
        // call refusal or append, which are unset here.
        return t;
    }
    db::Query* q = picker.ADOQuery1;
    t.lines = lines;
    t.refusal = [q, lines, duplicate](bool all) -> QString {
        const QString refused = documentRefusal(*q, all);
        if (!refused.isEmpty()) return refused;
        const QString djbh = q->fieldByName(QStringLiteral("djbh")).asString();
        // The status is tested first, so a voided document is reported as voided even if it is
        // already among the lines. In a run over several documents this also catches a number that
        // was appended earlier in the same run.
        if (linesHold(*lines, "dh", djbh)) return duplicate + djbh + QStringLiteral(",不能重复添加!");
        return {};
    };
    t.append = [q, lines](bool) {
        appendPaymentLine(*lines, *q);
        return true;
    };
    return t;
}

SourcePickerFrame::SourcePickerFrame(SourcePickerSpec descriptor, QWidget* parent)
    : QDialog(parent), m_spec(std::move(descriptor)) {
    QString name = m_spec.className;
    // The object name drops the leading T of the class name: "Tabc_frm" becomes "abc_frm".
    if (name.startsWith(QLatin1Char('T'))) name.remove(0, 1);
    setObjectName(name);
    setWindowTitle(m_spec.caption);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    for (const QString& line : m_spec.initialSql)
        ADOQuery1->sql().add(line);
    ClientDataSet1 = new db::Query(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* panel = nullptr;
    QHBoxLayout* row = addToolRow(this, layout, panel);
    SpeedButton3 = toolButton(panel, row, "SpeedButton3", QStringLiteral("最近&U"));
    SpeedButton1 = toolButton(panel, row, "SpeedButton1", QStringLiteral("全部&A"));
    SpeedButton55 = toolButton(panel, row, "SpeedButton55", QStringLiteral("选中&S"));
    SpeedButton2 = toolButton(panel, row, "SpeedButton2", QStringLiteral("选中全部&C"));
    SpeedButton6 = toolButton(panel, row, "SpeedButton6", m_spec.auditCaption);
    SpeedButton5 = toolButton(panel, row, "SpeedButton5", QStringLiteral("查询&F"));
    SpeedButton13 = toolButton(panel, row, "SpeedButton13", QStringLiteral("退出&Q"));
    row->addSpacing(12);
    CheckBox1 = new QCheckBox(QStringLiteral("连续选择"), panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    row->addWidget(CheckBox1);
    row->addStretch(1);

    auto* split = new QSplitter(Qt::Vertical, this);
    DBGridEh1 = new grid::DBGrid(split);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    split->addWidget(DBGridEh1);
    // Without line columns there is no second grid: DBGridEh2 is not created here, and the signals
    // that load lines are not connected, so moving through the documents runs no line query.
    const bool lines = !m_spec.lineColumns.isEmpty();
    if (lines) {
        DBGridEh2 = new grid::DBGrid(split);
        DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
        split->addWidget(DBGridEh2);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 2);
    }
    layout->addWidget(split, 1);

    // The list may contain a null DBGridEh2, hence the test in the loop. The event filter on the
    // grids lets Escape close the window while a grid has the focus.
    for (grid::DBGrid* g : {DBGridEh1, DBGridEh2}) {
        if (!g) continue;
        styleDocumentGrid(*g);
        g->setFrozenCols(2);
        g->installEventFilter(this);
    }
    DBGridEh1->setDataSet(ADOQuery1);
    DBGridEh1->setColumns(gridColumns(m_spec.headerColumns, !m_spec.headerFooterTwoRows));
    DBGridEh1->setRowColorHook(documentStatusColour);
    connect(DBGridEh1, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh1); });
    if (m_spec.headerDoubleClickChooses)
        connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, &SourcePickerFrame::SpeedButton55Click);
    if (lines) {
        DBGridEh2->setDataSet(ClientDataSet1);
        DBGridEh2->setColumns(gridColumns(m_spec.lineColumns, false));
        connect(DBGridEh2, &grid::DBGrid::titleClick, this, [this](int) { SortGridByTitle(*DBGridEh2); });
        if (m_spec.lineDoubleClickChooses)
            connect(DBGridEh2, &QAbstractItemView::doubleClicked, this, &SourcePickerFrame::SpeedButton55Click);
        // Both signals are needed: one follows a move to another document, the other a list whose
        // rows were replaced as a whole.
        connect(ADOQuery1, &db::DataSet::currentChanged, this, &SourcePickerFrame::DataSource1DataChange);
        connect(ADOQuery1, &db::DataSet::reset, this, &SourcePickerFrame::DataSource1DataChange);
    }

    connect(SpeedButton1, &QPushButton::clicked, this, &SourcePickerFrame::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &SourcePickerFrame::SpeedButton3Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &SourcePickerFrame::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &SourcePickerFrame::SpeedButton6Click);
    connect(SpeedButton55, &QPushButton::clicked, this, &SourcePickerFrame::SpeedButton55Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &SourcePickerFrame::SpeedButton2Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &SourcePickerFrame::SpeedButton13Click);
}

SourcePickerFrame::~SourcePickerFrame() = default;

void SourcePickerFrame::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Runs whenever the window is shown, so the right and the saved check box state are read again for
// a window that is reused.
void SourcePickerFrame::FormShow() {
    SpeedButton6->setEnabled(HasRight(m_spec.auditRight));
    CheckBox1->setChecked(ui::settings::continuousChoice(m_spec.iniSection).read());
    try {
        // A list opened beforehand by takeStatement is kept; the initial statement runs only when
        // the query is still closed.
        if (!ADOQuery1->active()) ADOQuery1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "source picker did not open its list:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Leaves 100 pixels of the available screen in both directions: 1920 by 1040 gives a
        // window of 1820 by 940.
        resize(r.width() - 100, r.height() - 100);
    }
}

// Closing by button, by Escape or after a choice goes through reject() and so arrives here, which
// makes this the one place that saves the check box. An empty iniSection saves nothing, and a
// failed write is logged without keeping the window open.
void SourcePickerFrame::done(int r) {
    if (!m_spec.iniSection.isEmpty() &&
        !ui::settings::continuousChoice(m_spec.iniSection).write(CheckBox1->isChecked()))
        qCWarning(lcApp) << "连续选择 not saved:" << m_spec.className << ui::AppPaths::iniFile();
    QDialog::done(r);
}

// Empty when the query is closed or has no rows, so callers can ask without testing for a current
// document first.
QString SourcePickerFrame::currentNumber() const {
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return {};
    return ADOQuery1->fieldByName(QStringLiteral("djbh")).asString();
}

QString SourcePickerFrame::currentFlag(const char* field) const {
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) return {};
    return ADOQuery1->fieldByName(QString::fromLatin1(field)).asString();
}

void SourcePickerFrame::DataSource1DataChange() {
    // With no current document the number is empty, yet the statement still runs, so that the
    // lines of the previous document do not stay on display.
    const QString djbh = currentNumber();
    try {
        ClientDataSet1->close();
        ClientDataSet1->sql().clear();
        ClientDataSet1->sql().add(
            QStringLiteral("select * from %1 where djbh=:djbh order by id ").arg(m_spec.lineTable));
        ClientDataSet1->paramByName(QStringLiteral("djbh")).setValue(djbh);
        ClientDataSet1->open();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "source picker did not load lines:" << m_spec.className << e.what();
        ui::info(m_spec.loadLinesError, this);
    }
}

// The template keeps one %1 for the where clause. A partner from the hand-over takes precedence;
// m_spec.start is asked for its condition only when startCondition added none. Errors end here
// with a message.
void SourcePickerFrame::runSql(const QString& sqlTemplate) {
    db::Condition c(QStringLiteral("s"));
    try {
        if (!startCondition(c) && m_spec.start) m_spec.start(c);
        openStatement(*ADOQuery1, sqlTemplate.arg(c.where()), c);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "source picker list failed:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

// Returns true only when it has added the partner condition, which needs both a partner column in
// the spec and a hand-over that is set. The value is bound through the placeholder and not written
// into the SQL text.
bool SourcePickerFrame::startCondition(db::Condition& c) const {
    if (m_spec.partnerColumn.isEmpty() || !handOver().isSet()) return false;
    c.add(m_spec.partnerColumn + QStringLiteral("=?"), {handOver().headerText(HeaderTarget::Field::Partner)});
    return true;
}

// A failure is shown to the user and not passed on, so showSourcePicker goes on to open the window
// even when its statement did not run.
void SourcePickerFrame::takeStatement(const ListStatement& statement) {
    try {
        openStatement(*ADOQuery1, statement.sql, statement.condition);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "source picker list failed:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

void SourcePickerFrame::SpeedButton1Click() { runSql(m_spec.allSql); }
void SourcePickerFrame::SpeedButton3Click() { runSql(m_spec.recentSql); }

void SourcePickerFrame::SpeedButton5Click() { runModalForm(m_spec.queryDialog); }

void SourcePickerFrame::SpeedButton6Click() {
    // The button is already disabled without the right; the command tests it again on its own
    // account and, unlike the disabled button, can tell the user.
    if (!RequireRight(m_spec.auditRight, this)) return;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有要审核的数据!"), this);
        return;
    }
    if (currentFlag("sfsh") == QLatin1String("Y")) {
        ui::info(QStringLiteral("此单据已经审核!"), this);
        return;
    }
    const PostingResult r = runDocumentCommand(m_spec.posting, DocumentCommand::Audit, currentNumber(), this);
    // A refused audit reloads the list as well as a completed one, so the row shows the status the
    // table now holds. Other results leave the list as it is.
    if (r != PostingResult::Done && r != PostingResult::Refused) return;
    try {
        ADOQuery1->requery();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "source picker did not reload:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
}

// Adds the current document, or what the target makes of it, to the target's lines. The order is
// fixed: fetch the target, ask for a refusal, note the row count, append, then call done. The
// window stays open for the next choice while "连续选择" is checked.
void SourcePickerFrame::SpeedButton55Click() {
    if (!m_spec.target) return;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有选中数据!"), this);
        return;
    }
    PickTarget t = m_spec.target(*this);
    if (!t.lines) return; // the member has said why
    const QString refused = t.refusal(false);
    if (!refused.isEmpty()) {
        ui::info(refused, this);
        return;
    }
    // The row count before the append marks what belongs to the user already. If lines held 3 rows
    // and the append added 2 before throwing, undo cancels an unposted row and trims back to 3.
    const int keep = t.lines->recordCount();
    auto undo = [&] {
        if (t.lines->state() != db::DataSet::State::Browse) t.lines->cancel();
        TrimDataSetRows(keep, *t.lines);
    };
    try {
        if (!t.append(false)) return; // declined: the operation ends where it stands
    } catch (const db::Abort&) {
        undo(); // the caller has said why
        return;
    } catch (const std::exception& e) {
        // The caller's checks on the posted line refused it with their own text.
        undo();
        qCWarning(lcApp) << "source picker could not add" << currentNumber() << e.what();
        ui::info(QString::fromUtf8(e.what()), this);
        return;
    }
    if (t.done) t.done();
    if (!CheckBox1->isChecked()) SpeedButton13Click();
}

// Takes either all lines of the current document or all listed documents, depending on chooseAll.
// It is all or nothing: the first refusal, declined append or exception removes the rows added so
// far. With five documents and the fourth refused, the first three are taken out again.
void SourcePickerFrame::SpeedButton2Click() {
    if (!m_spec.target) return;
    if (!ADOQuery1->active() || ADOQuery1->isEmpty()) {
        ui::info(QStringLiteral("没有选中数据!"), this);
        return;
    }
    PickTarget t = m_spec.target(*this);
    if (!t.lines) return;
    const bool lines = m_spec.chooseAll == ChooseAll::CurrentLines;
    if (lines) { // one document: its checks once, as for a single choice
        const QString refused = t.refusal(false);
        if (!refused.isEmpty()) {
            ui::info(refused, this);
            return;
        }
    }
    db::Query* rows = lines ? ClientDataSet1 : ADOQuery1;
    const int keep = t.lines->recordCount();
    // The loop moves the current row of the list, so the position is kept and restored on success
    // as well as in undo.
    const int current = rows->recNo();
    auto undo = [&] {
        if (t.lines->state() != db::DataSet::State::Browse) t.lines->cancel();
        TrimDataSetRows(keep, *t.lines);
        rows->setRecNo(current);
    };
    for (rows->first(); !rows->eof(); rows->next()) {
        // For lines the document was checked once before the loop; for documents the check belongs
        // here, as refusal looks at the current row.
        const QString refused = lines ? QString() : t.refusal(true);
        if (!refused.isEmpty()) {
            undo();
            ui::info(refused, this);
            return;
        }
        try {
            // A declined append undoes the whole run here, whereas a single choice simply stops.
            if (!t.append(true)) {
                undo();
                return;
            }
        } catch (const db::Abort&) {
            undo();
            return;
        } catch (const std::exception& e) {
            // Logged before undo, because undo moves the list back to the starting row and
            // currentNumber() would then name a different document.
            qCWarning(lcApp) << "source picker could not add" << currentNumber() << e.what();
            undo();
            ui::info(QString::fromUtf8(e.what()), this);
            return;
        }
    }
    rows->setRecNo(current);
    if (t.done) t.done();
    if (!CheckBox1->isChecked()) SpeedButton13Click();
}

void SourcePickerFrame::SpeedButton13Click() { reject(); }

// Fills the parts of a spec that follow from a document list: tables, posting and statements.
// Caption, columns and target are not set here and remain for the caller.
SourcePickerSpec documentPickerSpec(const DocumentListSpec& list, bool payment) {
    SourcePickerSpec s;
    s.lineTable = list.lineTable;
    s.posting = list.posting;
    s.loadLinesError = list.loadLinesError;
    const QString& table = list.headerTable;
    if (payment) {
        // Here %1 is the table and is filled at once. In allSql and recentSql the table is joined
        // on with + instead, because their %1 has to survive until runSql puts the where clause
        // there.
        s.initialSql = {QStringLiteral("select top 100 *,(ze-yje)as wje from %1 ").arg(table),
                        QStringLiteral("order by len(djbh) desc,djbh desc")};
        s.allSql = QStringLiteral("select *,(ze-yje)as wje from ") + table +
                   QStringLiteral(" %1 order by kdrq desc,len(djbh) desc,djbh desc ");
        s.recentSql = QStringLiteral("select top 100 *,(ze-yje)as wje from ") + table +
                      QStringLiteral(" %1 order by kdrq desc,len(djbh) desc,djbh desc ");
        s.headerFooterTwoRows = true;
    } else {
        s.initialSql = {QStringLiteral("select top 100 * from %1 ").arg(table),
                        QStringLiteral("order by len(djbh) desc,djbh desc")};
        s.allSql = QStringLiteral("select * from ") + table +
                   QStringLiteral(" %1 order by len(djbh) desc,djbh desc ");
        s.recentSql = QStringLiteral("select top 100 * from ") + table +
                      QStringLiteral(" %1 order by kdrq desc,len(djbh) desc,djbh desc ");
    }
    return s;
}

// Lists documents that are not voided and not fully paid: total 100 with 40 paid appears with a
// rest of 60, total 100 with 100 paid does not. The added text starts with "and", so c must yield
// a where clause. True means that the window was shown, not that something was chosen.
bool showPaymentPicker(const QString& className, const QString& table, const db::Condition& c,
                       const HandOver* handOver) {
    return showSourcePicker(className,
                            QStringLiteral("select top 100 *,(ze-yje)as wje from %1 ").arg(table) + c.where() +
                                QStringLiteral(" and (ze>yje) and sfzf='N' order by len(djbh) desc,djbh desc "),
                            c, handOver) != nullptr;
}

// Returns null when the class is not registered or its window is no source picker. Otherwise the
// pointer comes back after the modal run, however the user closed it.
SourcePickerFrame* showSourcePicker(const QString& className, const QString& sql, const db::Condition& c,
                                    const HandOver* handOver) {
    const shell::FormFactory* f = shell::findForm(className);
    if (!f) {
        qCWarning(lcApp) << "window not available:" << className;
        return nullptr;
    }
    QWidget* w = f->current();
    // An existing window is reused, and a new one is created only when there is none. If creation
    // yields null, the cast below gives null too and ends in the same warning.
    if (!w) w = f->create();
    auto* p = qobject_cast<SourcePickerFrame*>(w);
    if (!p) {
        qCWarning(lcApp) << "not a source picker:" << className;
        return nullptr;
    }
    // The picker runs the statement itself, as it takes its query dialog's.
    p->takeStatement({sql, c});
    // Set before the modal run, so that "全部" and "最近" can narrow their lists to the partner handed
    // over. The statement opened above already carries its own condition.
    if (handOver) p->takeHandOver(*handOver);
    ui::execModal(p);
    return p;
}

bool SourcePickerFrame::eventFilter(QObject* watched, QEvent* e) {
    // The type is tested before the cast, since only a key event may be read as QKeyEvent.
    // Returning true keeps Escape from reaching the grid.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        SpeedButton13Click();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace frames
