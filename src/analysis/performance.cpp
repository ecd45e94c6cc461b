#include "analysis/performance.h"

#include "analysis/sales_analysis.h"
#include "frames/document_report.h"

#include <optional>

namespace analysis {
namespace {

using frames::QueryInput;

// Whom a delivery header credits: a code and a name.
struct Role {
    const char* prefix; // of the members' names: "zr" gives "zryjmx" and "zryjhz"
    const char* code;   // "zrbh"
    const char* name;   // "zrxm"
    const char* word;   // "主任": the dialog's "主任编号" and "主任姓名"
};

// In the order of the name columns the details show further right.
const Role kRoles[] = {
    {"zr", "zrbh", "zrxm", "主任"},      {"kfy", "kfybh", "kfyxm", "开发员"}, {"gdy", "gdybh", "gdyxm", "跟单员"},
    {"ywy", "ywybh", "ywyxm", "业务员"}, {"bm", "bmbh", "bmmc", "部门"},
};

struct Shape {
    const Role* role;
    bool summary;
};

std::optional<Shape> shape(const QString& name) {
    for (const Role& r : kRoles) {
        const QString prefix = QLatin1String(r.prefix);
        if (name == prefix + QStringLiteral("yjmx")) return Shape{&r, false};
        if (name == prefix + QStringLiteral("yjhz")) return Shape{&r, true};
    }
    return std::nullopt;
}

bool isDepartment(const Role& r) { return qstrcmp(r.code, "bmbh") == 0; }

// Every line with its delivery; a delivery without lines is one row.
const char* const kDetailSelect =
    "select  a.djbh,a.kdrq,a.jbrxm,a.wldwbh,a.wldwmc,a.dz,a.dh,a.cz,a.lxr_xm,a.lxr_bm,a.lxr_lxdh,a.sfsh,a.sfzf,"
    "a.fkqx,a.ckmc,a.hsl,a.jzfs,a.wldwdh,a.zrxm,a.kfyxm,a.gdyxm,a.ywyxm,a.bmmc,  b.spbh,b.spmc,b.sptxm,b.spgg,"
    "b.spdwmc,b.spflmc,b.sl,b.dj,b.je,b.bz,b.dddh  from  ( sp_xschb as a left join sp_xschjlb as b  on "
    "a.djbh=b.djbh) ";
// The totals join the product record, whose current values the product boxes test.
const char* const kSummaryFrom =
    "from  (( sp_xschb as a left join sp_xschjlb as b  on a.djbh=b.djbh)  left join sp_spb as c  on "
    "b.spbh=c.spbh) ";

// The detail's columns around its name columns: the member's own first, the other four
// after "cz".
const char* const kDetailMiddle = "wldwbh:80,wldwmc:100,spbh:60,spmc:100,kdrq:70,djbh:80,spgg:60,spflmc:60,"
                                  "spdwmc:60,sl:60,dj:60,je:70,hsl:60,jzfs:60,sptxm:100,ckmc:80,wldwdh:88,"
                                  "fkqx:70,dz:120,dh:100,cz:100";
const char* const kDetailEnd = "lxr_xm:60,lxr_bm:60,lxr_lxdh:100,jbrxm:60,sfsh:40,sfzf:40,dddh:88,bz:150";

QString detailColumns(const Role& own) {
    QStringList list{QLatin1String(own.name) + QStringLiteral(":60"), QLatin1String(kDetailMiddle)};
    for (const Role& r : kRoles)
        if (&r != &own) list << QLatin1String(r.name) + QStringLiteral(":60");
    list << QLatin1String(kDetailEnd);
    return list.join(QLatin1Char(','));
}

} // namespace

bool isPerformance(const QString& name) { return shape(name).has_value(); }

frames::ReportSpec performanceReport(frames::ReportSpec s, const QString& name) {
    const Shape m = shape(name).value();
    const QString own = QLatin1String(m.role->name);
    if (!m.summary) {
        s.selectPrefix = QString::fromLatin1(kDetailSelect);
        s.tail = QStringLiteral(" order by a.%1,a.wldwbh,b.spbh,a.kdrq ").arg(own);
        s.columns = familyColumns(detailColumns(*m.role));
        // A delivery without lines reads 0 in its figures.
        for (frames::ReportColumn& c : s.columns)
            if (c.mask != frames::Mask::Plain && c.mask != frames::Mask::Date) c.zeroWhenNull = true;
        s.statusColours = true;
        s.emptySumsBlank = true;
        s.chooserWidth = 180;
        return s;
    }
    s.selectPrefix = QStringLiteral("select  a.%1,  sum(b.je) as sumwqsje  ").arg(own) +
                     QLatin1String(kSummaryFrom);
    // Grouped on the code too: two persons of one name are two rows that read alike.
    s.tail = QStringLiteral(" group by a.%1,a.%2  order by a.%2 ").arg(QLatin1String(m.role->code), own);
    s.columns = familyColumns(own + QStringLiteral(":80,sumwqsje:120"));
    s.columnChooser = false;
    s.frozenCols = 0;
    return s;
}

frames::ReportQuerySpec performanceQuery(frames::ReportQuerySpec s, const QString& name) {
    using frames::Match;
    using frames::queryText;
    const Shape m = shape(name).value();
    const Role& role = *m.role;
    const bool department = isDepartment(role);

    QList<QueryInput> in = frames::documentProductInputs(m.summary, true);
    QList<QueryInput> party = frames::documentPartyInputs(QStringLiteral("客户"), true);
    // The member's person in place of the clerk; the department member's department tree,
    // which takes the departments below the chosen one too.
    for (int i = 0; i < party.size(); ++i) {
        QueryInput& q = party[i];
        if (q.widget == QLatin1String("Edit57")) {
            if (department) {
                q = frames::treeInput(frames::Picker::Department, QStringLiteral("所属部门"),
                                      QStringLiteral("Edit25"), QStringLiteral("a.bmbh"),
                                      QStringLiteral("SpeedButton17"));
                continue;
            }
            q.label = QString::fromUtf8(role.word) + QStringLiteral("编号");
            q.column = QStringLiteral("a.") + QLatin1String(role.code);
        } else if (q.widget == QLatin1String("Edit58")) {
            if (department) {
                party.removeAt(i--);
                continue;
            }
            q.label = QString::fromUtf8(role.word) + QStringLiteral("姓名");
            q.column = QStringLiteral("a.") + QLatin1String(role.name);
        }
    }
    in << party << frames::documentFlagInputs();
    QueryInput order = queryText(QStringLiteral("订单单号"), QStringLiteral("Edit78"), QStringLiteral("b.dddh"));
    order.upperCase = true;
    in << order
       << queryText(QStringLiteral("客户单号%"), QStringLiteral("Edit77"), QStringLiteral("a.wldwdh"),
                    Match::Contains)
       << frames::documentWarehouseInput(QStringLiteral("出库仓库"))
       << frames::documentDateRange(QStringLiteral("出货日期"), QStringLiteral("DateTimePicker1"),
                                    QStringLiteral("DateTimePicker2"), QStringLiteral("a.kdrq"))
       << frames::documentDateRange(QStringLiteral("收款期限"), QStringLiteral("DateTimePicker5"),
                                    QStringLiteral("DateTimePicker6"), QStringLiteral("a.fkqx"), false);
    s.inputs = in;
    // Voided deliveries count as the 作废 box says.
    s.fixedCondition.clear();
    // Two to a row: the warehouse beside the settlement, the numbers, then the flags.
    s.tabOrder = QStringList{"Edit50",     "Edit51", "Edit52", "Edit53", "Edit54",
                             "ComboBox50", "Edit62", "Edit61", "Edit55", "Edit56"};
    s.tabOrder << (department ? QStringList{"Edit25"} : QStringList{"Edit57", "Edit58"});
    if (department) s.aloneOnRow = QStringList{"Edit25"};
    s.tabOrder << QStringList{"ComboBox120", "ComboBox92", "Edit78", "Edit77", "ComboBox51", "ComboBox52"};
    return s;
}

} // namespace analysis
