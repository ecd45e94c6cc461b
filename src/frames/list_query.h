#pragma once

#include "frames/document_types.h"
#include "frames/query_dialog.h"
#include "platform/db/condition.h"

#include <functional>

namespace frames {

// The boxes most document query dialogs share, in the order their pieces are appended:
// number, remarks, partner, handler, settlement, states, partner's number, warehouse, dates,
// paid state.
struct DocumentBoxes {
    QString partner = QStringLiteral("供应商"); // "供应商编号", "供应商名称%", "供应商单号%"
    bool partnerBoxes = true;                   // Edit3 with its picker, and Edit4
    bool remarks = true;                        // Edit2 "备注%"
    bool voidedBox = true;                      // ComboBox2 "作废"
    bool settlement = true;                     // ComboBox92
    // After the handler: 支付方式 ComboBox67 (zffs), 账户名称 ComboBox68 (zhmc), 原始单号% Edit69 (ysdh).
    bool payment = false;
    bool partnerNumber = false; // Edit77
    QString warehouse;          // ComboBox120 with "多仓库"; empty: none
    QString dateTitle;          // DateTimePicker1/2 over kdrq
    QString dueTitle;           // DateTimePicker5/6; empty: none
    QString dueColumn = QStringLiteral("fkqx");
    // "付" or "收": after the dates, the group "付款状态" of 所有/已付款/未付款 (ze<=yje, ze>yje).
    QString paidWord;
};
// Every date is unticked at showing, in the long date format.
QList<QueryInput> documentQueryInputs(const DocumentBoxes& boxes);

// What a list query dialog hands to its list: the statement and the values it binds.
struct ListStatement {
    QString sql;
    db::Condition condition;
};

// Reopens q over sql with the condition's values bound; throws what the query throws.
void openStatement(db::Query& q, const QString& sql, const db::Condition& condition);

// A window that runs the statements its query dialog hands it.
class StatementTaker {
public:
    virtual ~StatementTaker() = default;
    virtual void takeStatement(const ListStatement& statement) = 0;
    // The pieces the target keeps every statement to (a picker's partner, from its editor's
    // hand-over); true when it added them in place of the dialog's own start.
    virtual bool startCondition(db::Condition&) const { return false; }
};

struct ListQuerySpec : QueryDialogSpec {
    ListQuerySpec() { dates = DateStart::Year; }
    QString targetClass; // the list window that takes the dialog's statement
    QString select;      // "select * from sp_cgzhb "
    QString order;       // " order by djbh desc "
    // Pieces every run starts with, before the boxes' own (a picker's fixed supplier).
    std::function<void(db::Condition& condition)> start;
};

// The dialog "Tsp_<abbr>find_frm" over "select * from <table> " in number order, with the boxes
// of b; an unknown warehouse names the warehouse box.
ListQuerySpec documentListQuery(const QString& abbr, const QString& targetClass, const QString& table,
                                const DocumentBoxes& boxes);

// The query dialog "Tsp_<code>glfind_frm" of a type's list, with the partner word, warehouse box
// and date title of its row unless boxes name them.
ListQuerySpec documentListQuery(const DocumentTypeRow& type, DocumentBoxes boxes);

// The list query dialog: the boxes make a condition with every value bound, and OK hands
// select, condition and order to the target window, which runs it. It stays open.
class ListQueryFrame : public QueryDialogFrame {
    Q_OBJECT
public:
    explicit ListQueryFrame(ListQuerySpec descriptor, QWidget* parent = nullptr);
    ~ListQueryFrame() override;

    const ListQuerySpec& descriptor() const { return m_spec; }
    // The open target window, or null while it does not exist.
    QWidget* targetWindow() const;

signals:
    void statementChosen(const frames::ListStatement& statement);

protected:
    void runQuery() override;

private:
    ListQuerySpec m_spec;
};

} // namespace frames
