/*
 * Describes the five code trees of the base data as specs: product categories, departments,
 * regions, industries and partner categories. Each public function passes its own tables, columns,
 * rights keys and wording to one shared builder, which composes the common messages and returns
 * the spec by value. A spec names two tables: the one that holds the tree, and the one whose rows
 * use its codes. No database is touched here.
 */
#include "basedata/codetrees.h"

namespace basedata {

namespace {

// The rights of add, rename and delete, written out whole so the catalogue check finds them.
struct TreeRights {
    // Filled by position from a braced list, so the keys must come in this order; a swap still
    // compiles and puts a right on the wrong action.
    QString add, rename, remove;
};

// The members differ in their tables, captions, rights and the noun of their messages.
frames::CodeTreeSpec member(const QString& caption, const QString& table, const QString& code, const QString& name,
                            const QString& label, const QString& noun, const TreeRights& rights,
                            const QString& usedTable, const QString& usedCode, const QString& usedName,
                            const QString& inUse) {
    // Ten of the eleven parameters are QString, so the compiler can't catch two swapped arguments;
    // check a new call against the parameter list.
    frames::CodeTreeSpec s;
    s.caption = caption;
    s.table = table;
    s.codeField = code;
    s.nameField = name;
    s.nameLabel = label;
    s.usedTable = usedTable;
    s.usedCodeField = usedCode;
    s.usedNameField = usedName;
    s.addRight = rights.add;
    s.renameRight = rights.rename;
    s.deleteRight = rights.remove;
    s.emptyName = label + QStringLiteral("不能为空!");
    // The noun opens this message and the next, while the label opens the empty-name one: 部门 gives
    // 部门的级别太多, and 部门名称 gives 部门名称不能为空.
    s.tooDeep = noun + QStringLiteral("的级别太多,不符合实际,本次操作失败!");
    s.tooMany = noun + QStringLiteral("数太多,不符合实际,本次操作失败!");
    s.gone = QStringLiteral("您选中的%1可能被删除掉了,请重新打开此界面!").arg(caption);
    s.inUse = inUse;
    return s;
}

} // namespace

frames::CodeTreeSpec categoryTreeSpec() {
    return member(QStringLiteral("商品分类信息"), QStringLiteral("sp_flb"), QStringLiteral("flbh"),
                  QStringLiteral("flmc"), QStringLiteral("分类名称"), QStringLiteral("商品分类"),
                  {QStringLiteral("03b4f1z"), QStringLiteral("03b4f2z"), QStringLiteral("03b4f3z")},
                  QStringLiteral("sp_spb"), QStringLiteral("spflbh"), QStringLiteral("spflmc"),
                  QStringLiteral("商品表中已经存在这类商品了,不能删除!"));
}

frames::CodeTreeSpec departmentTreeSpec() {
    // The code column is bmbh in both tables, but the name is bmmc in the tree and rybm in sp_ryb.
    return member(QStringLiteral("部门信息"), QStringLiteral("sp_bmb"), QStringLiteral("bmbh"),
                  QStringLiteral("bmmc"), QStringLiteral("部门名称"), QStringLiteral("部门"),
                  {QStringLiteral("03a1f1z"), QStringLiteral("03a1f2z"), QStringLiteral("03a1f3z")},
                  QStringLiteral("sp_ryb"), QStringLiteral("bmbh"), QStringLiteral("rybm"),
                  QStringLiteral("这个部门已经有人员信息了,不能删除!"));
}

frames::CodeTreeSpec regionTreeSpec() {
    auto s = member(QStringLiteral("地区信息"), QStringLiteral("sp_dqb"), QStringLiteral("dqbh"),
                    QStringLiteral("dqmc"), QStringLiteral("地区名称"), QStringLiteral("地区"),
                    {QStringLiteral("03a9f1z"), QStringLiteral("03a9f2z"), QStringLiteral("03a9f3z")},
                    QStringLiteral("sp_wldwb"), QStringLiteral("dqbh"), QStringLiteral("dqmc"),
                    QStringLiteral("这个地区已经有往来单位信息了,不能删除!"));
    // The shared builder leaves this flag at the spec's default, so it is set on the returned
    // copy; no other tree here sets it.
    s.expandOnShow = true;
    return s;
}

frames::CodeTreeSpec industryTreeSpec() {
    // Regions, industries and partner categories share the using table sp_wldwb, each with its own
    // pair of columns.
    return member(QStringLiteral("行业信息"), QStringLiteral("sp_hyb"), QStringLiteral("hybh"),
                  QStringLiteral("hymc"), QStringLiteral("行业名称"), QStringLiteral("行业"),
                  {QStringLiteral("03b1f1z"), QStringLiteral("03b1f2z"), QStringLiteral("03b1f3z")},
                  QStringLiteral("sp_wldwb"), QStringLiteral("hybh"), QStringLiteral("hymc"),
                  QStringLiteral("这个行业已经有往来单位信息了,不能删除!"));
}

frames::CodeTreeSpec partnerCategoryTreeSpec() {
    auto s = member(QStringLiteral("往来单位分类"), QStringLiteral("sp_wldwflb"), QStringLiteral("flbh"),
                    QStringLiteral("flmc"), QStringLiteral("分类名称"), QStringLiteral("分类"),
                    {QStringLiteral("03b2f1z"), QStringLiteral("03b2f2z"), QStringLiteral("03b2f3z")},
                    QStringLiteral("sp_wldwb"), QStringLiteral("flbh"), QStringLiteral("flmc"),
                    QStringLiteral("这个分类已经在往来单位信息中使用了,不能删除!"));
    return s;
}

} // namespace basedata
