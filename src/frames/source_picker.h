#pragma once

#include "frames/line_target.h"
#include "frames/list_query.h"
#include "frames/report_window.h"
#include "frames/stock_posting.h"

#include "platform/grid/dbgrid.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QPushButton;
namespace db {
class Condition;
class DataSet;
class Query;
}

namespace frames {

struct DocumentListSpec;

class SourcePickerFrame;

// Where a choice goes, as the member finds it when the user chooses.
struct PickTarget {
    db::DataSet* lines = nullptr; // the caller's lines; null: there is nothing to choose into
    // Why the current document may not be taken ("" when it may); all: the wording of "选中全部".
    std::function<QString(bool all)> refusal;
    // Appends and posts what the current choice puts into lines (all: within "选中全部"); false
    // when the user declined (a question answered No) and nothing was added. May throw.
    std::function<bool(bool all)> append;
    // Runs once every line of the choice is in (never after a refusal, a No or a failure):
    // what the choice changes beside the lines waits for them, so nothing is left half-done.
    std::function<void()> done;
};

// What "选中全部" takes: every listed document, or every line of the current one.
enum class ChooseAll { Listed, CurrentLines };

struct SourcePickerSpec {
    QString className; // the picker's own class, for its object name
    QString caption;   // "采购进货列表"
    QString lineTable; // "sp_cgzhjlb"
    QStringList initialSql;
    // "全部&A" and "最近&U": "%1" takes the where text of start (which may be empty).
    QString allSql, recentSql;
    std::function<void(db::Condition& condition)> start;
    // Handed over by an editor, the list keeps to its partner in this column (in place of start).
    QString partnerColumn;
    QList<ReportColumn> headerColumns, lineColumns; // no line columns: no line grid
    bool headerFooterTwoRows = false;               // label above the figure, as in a line grid
    QString queryDialog;
    QString iniSection; // "CGZHGL": key "BS" keeps "连续选择"
    QString auditRight; // "04a3f1k5z"
    QString auditCaption = QStringLiteral("审核&W");
    PostingRules posting;
    QString loadLinesError;                                      // "加载采购进货记录时出现错误!"
    std::function<PickTarget(SourcePickerFrame& picker)> target; // null: choosing does nothing
    // Which grids choose on a double click.
    bool headerDoubleClickChooses = true, lineDoubleClickChooses = false;
    ChooseAll chooseAll = ChooseAll::Listed;
};

// The checks every choice of a listed document makes: audited, not voided. "" when it may be
// taken; all: the wording of "选中全部", which names the document.
QString documentRefusal(db::DataSet& documents, bool all);

// Whether field of some row of lines holds djbh, ignoring letter case.
bool linesHold(db::DataSet& lines, const char* field, const QString& djbh);

// Choosing the listed documents into a payment's lines: dh, rq, ze, yje, wje (ze - yje, each
// rounded to the amount mask), bckje (wje, "0" when negative), hsje "0", bz empty; a document
// already in the lines is refused with duplicate + its number + ",不能重复添加!".
PickTarget paymentLinesTarget(SourcePickerFrame& picker, db::DataSet* lines, const QString& duplicate);
// Appends and posts the payment line of the current row of document (a delivery or receipt), as above.
void appendPaymentLine(db::DataSet& lines, db::DataSet& document);

// A modal list of source documents that another document refers to: all, latest, query,
// audit on the spot, and choose one or all of them (or one or all lines of the current one)
// into the caller's lines, all or nothing. Closing hides it; the caller keeps the instance.
class SourcePickerFrame : public QDialog, public StatementTaker, public HandOverTaker {
    Q_OBJECT
public:
    explicit SourcePickerFrame(SourcePickerSpec descriptor, QWidget* parent = nullptr);
    ~SourcePickerFrame() override;

    // Runs the statement of its query dialog as its list.
    void takeStatement(const ListStatement& statement) override;
    bool startCondition(db::Condition& condition) const override;

    const SourcePickerSpec& descriptor() const { return m_spec; }

    db::Query* ADOQuery1 = nullptr;
    db::Query* ClientDataSet1 = nullptr; // lines of the current document, when shown
    grid::DBGrid* DBGridEh1 = nullptr;
    grid::DBGrid* DBGridEh2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // 全部
    QPushButton* SpeedButton5 = nullptr;  // 查询
    QPushButton* SpeedButton6 = nullptr;  // 审核
    QPushButton* SpeedButton55 = nullptr; // 选中
    QPushButton* SpeedButton2 = nullptr;  // 选中全部
    QPushButton* SpeedButton3 = nullptr;  // 最近
    QPushButton* SpeedButton13 = nullptr; // 退出
    QCheckBox* CheckBox1 = nullptr;       // 连续选择

    // The current document's number, or "" when none is listed.
    QString currentNumber() const;

public slots:
    void FormShow();
    void DataSource1DataChange();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton55Click();
    void SpeedButton2Click();
    void SpeedButton13Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void runSql(const QString& sqlTemplate);
    QString currentFlag(const char* field) const;

    SourcePickerSpec m_spec;
};

// A picker over a list's documents: the list's lines, posting and load error. The payment form
// lists what is still owed (wje) with each footer label above its figure.
SourcePickerSpec documentPickerSpec(const DocumentListSpec& list, bool payment);

// A caller's half of opening a picker: the instance in the class's form variable (made on
// first use), its list replaced by sql with c's values bound, then shown modally. Null
// (logged) when the class is not registered.
// The editor's hand-over, when given, is the picker's before it shows.
SourcePickerFrame* showSourcePicker(const QString& className, const QString& sql, const db::Condition& c,
                                    const HandOver* handOver = nullptr);
// The payment form of a picker on the documents of table that c keeps and that are neither
// paid in full nor voided; false when it did not open.
bool showPaymentPicker(const QString& className, const QString& table, const db::Condition& c,
                       const HandOver* handOver = nullptr);

} // namespace frames
