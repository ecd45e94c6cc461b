#include "frames/list_query.h"

#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"

#include <QtDebug>

namespace frames {

ListQuerySpec documentListQuery(const QString& abbr, const QString& targetClass, const QString& table,
                                const DocumentBoxes& boxes) {
    ListQuerySpec s;
    s.className = QStringLiteral("Tsp_%1find_frm").arg(abbr);
    s.targetClass = targetClass;
    s.select = QStringLiteral("select * from %1 ").arg(table);
    s.order = QStringLiteral(" order by len(djbh) desc,djbh desc ");
    s.inputs = documentQueryInputs(boxes);
    s.warehouseMessage = boxes.warehouse + QStringLiteral("不规范!");
    return s;
}

ListQuerySpec documentListQuery(const DocumentTypeRow& type, DocumentBoxes boxes) {
    if (const QString p = type.partnerWord(); !p.isEmpty()) boxes.partner = p;
    if (boxes.warehouse.isEmpty()) boxes.warehouse = type.warehouseCaption();
    if (boxes.dateTitle.isEmpty()) boxes.dateTitle = type.dateCaption;
    ListQuerySpec s = documentListQuery(type.code + QStringLiteral("gl"), type.className(u"gl"), type.headerTable,
                                        boxes);
    if (boxes.warehouse.isEmpty()) s.warehouseMessage.clear();
    return s;
}

QList<QueryInput> documentQueryInputs(const DocumentBoxes& b) {
    QList<QueryInput> in;
    auto add = [&in](InputKind kind, const QString& label, const char* widget, const QString& column,
                     Match match = Match::Equals) -> QueryInput& {
        QueryInput q;
        q.kind = kind;
        q.label = label;
        q.widget = QString::fromLatin1(widget);
        q.column = column;
        q.match = match;
        in << q;
        return in.last();
    };
    auto dates = [&add](const QString& label, const char* from, const char* to, const QString& column) {
        QueryInput& d = add(InputKind::DateRange, label, from, column);
        d.widget2 = QString::fromLatin1(to);
        d.ticked = false;
        d.dateFormat = QStringLiteral("yyyy年M月d日");
    };

    add(InputKind::Text, QStringLiteral("单据编号"), "Edit1", QStringLiteral("djbh")).upperCase = true;
    if (b.remarks) add(InputKind::Text, QStringLiteral("备注%"), "Edit2", QStringLiteral("bz"), Match::Contains);
    if (b.partnerBoxes) {
        QueryInput& p = add(InputKind::Text, b.partner + QStringLiteral("编号"), "Edit3",
                            QStringLiteral("wldwbh"));
        p.picker = Picker::Partner;
        p.button = QStringLiteral("SpeedButton3");
        add(InputKind::Text, b.partner + QStringLiteral("名称%"), "Edit4", QStringLiteral("wldwmc"),
            Match::Contains);
    }
    QueryInput& staff = add(InputKind::Text, QStringLiteral("经办人编号"), "Edit5", QStringLiteral("jbrbh"));
    staff.picker = Picker::Staff;
    staff.button = QStringLiteral("SpeedButton4");
    add(InputKind::Text, QStringLiteral("经办人姓名"), "Edit6", QStringLiteral("jbrxm"));
    if (b.settlement) {
        QueryInput& s = add(InputKind::Combo, QStringLiteral("结帐方式"), "ComboBox92", QStringLiteral("jzfs"));
        s.itemsSql = QStringLiteral("select * from sp_jzfsb order by jzfs");
        s.fill = Fill::OnCreate;
    }
    if (b.payment) {
        for (const auto& [label, widget, column, table] :
             {std::tuple{"支付方式", "ComboBox67", "zffs", "sp_zffsb"},
              std::tuple{"账户名称", "ComboBox68", "zhmc", "sp_zhxxb"}}) {
            QueryInput& c = add(InputKind::Combo, QString::fromUtf8(label), widget, QString::fromLatin1(column));
            c.itemsSql =
                QStringLiteral("select %1 from %2 order by %1").arg(QLatin1String(column), QLatin1String(table));
            c.fill = Fill::OnCreate;
            c.upperCase = true;
        }
        add(InputKind::Text, QStringLiteral("原始单号%"), "Edit69", QStringLiteral("ysdh"), Match::Contains);
    }
    for (const auto& [label, widget, column] :
         {std::tuple{"审核", "ComboBox1", "sfsh"}, std::tuple{"作废", "ComboBox2", "sfzf"}}) {
        if (!b.voidedBox && QLatin1String(widget) == QLatin1String("ComboBox2")) continue;
        QueryInput& flag = add(InputKind::Combo, QString::fromUtf8(label), widget, QString::fromLatin1(column));
        flag.items = QStringList{QStringLiteral("Y"), QStringLiteral("N")};
        flag.upperCase = true;
    }
    if (b.partnerNumber)
        add(InputKind::Text, b.partner + QStringLiteral("单号%"), "Edit77", QStringLiteral("wldwdh"),
            Match::Contains);
    if (!b.warehouse.isEmpty()) {
        QueryInput& wh = add(InputKind::Warehouse, b.warehouse, "ComboBox120", QStringLiteral("ckmc"));
        wh.picker = Picker::Warehouses;
        wh.button = QStringLiteral("SpeedButton81");
        wh.itemsSql = QStringLiteral("select ckmc from sp_ckb order by ckmc");
        wh.fill = Fill::OnShow;
    }
    dates(b.dateTitle, "DateTimePicker1", "DateTimePicker2", QStringLiteral("kdrq"));
    if (!b.dueTitle.isEmpty()) dates(b.dueTitle, "DateTimePicker5", "DateTimePicker6", b.dueColumn);
    if (!b.paidWord.isEmpty()) {
        QueryInput& paid = add(InputKind::Choice, b.paidWord + QStringLiteral("款状态"), "GroupBox1", QString());
        paid.radios = QStringList{QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"),
                                  QStringLiteral("RadioButton3")};
        paid.items = QStringList{QStringLiteral("所有"), QStringLiteral("已") + b.paidWord + QStringLiteral("款"),
                                 QStringLiteral("未") + b.paidWord + QStringLiteral("款")};
        paid.pieces = QStringList{QString(), QStringLiteral("ze<=yje"), QStringLiteral("ze>yje")};
    }
    return in;
}

ListQueryFrame::ListQueryFrame(ListQuerySpec descriptor, QWidget* parent)
    : QueryDialogFrame(descriptor, parent), m_spec(std::move(descriptor)) {}

ListQueryFrame::~ListQueryFrame() = default;

QWidget* ListQueryFrame::targetWindow() const {
    const shell::FormFactory* f = shell::findForm(m_spec.targetClass);
    return f && f->current ? f->current() : nullptr;
}

void ListQueryFrame::runQuery() {
    QWidget* w = targetWindow();
    auto* taker = dynamic_cast<StatementTaker*>(w);
    db::Condition c(QStringLiteral("f"));
    try {
        if (!(taker && taker->startCondition(c)) && m_spec.start) m_spec.start(c);
        if (!buildCondition(c)) return; // the list keeps its previous query
    } catch (const db::Error& e) {
        // A typed text the database cannot take (one too long to be a pattern).
        qCWarning(lcApp) << "list query refused:" << m_spec.className << e.what();
        ui::info(e.text(), this);
        return;
    }
    if (!taker) {
        qCWarning(lcApp) << "list query failed:" << m_spec.className << "target window is not open";
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
        return;
    }
    // The target runs the statement itself; the connection lasts for this one hand-over.
    const QMetaObject::Connection link = connect(this, &ListQueryFrame::statementChosen, w,
                                                 [taker](const ListStatement& s) { taker->takeStatement(s); });
    try {
        emit statementChosen({m_spec.select + c.where() + m_spec.order, c});
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "list query failed:" << m_spec.className << e.what();
        ui::info(QStringLiteral("查询过程中出现错误!"), this);
    }
    disconnect(link);
}

void openStatement(db::Query& q, const QString& sql, const db::Condition& condition) {
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    condition.bind(q);
    q.open();
}

} // namespace frames
