/*
 * Fills the spec of a one-column code list, deriving its captions, messages and full select from
 * the few arguments.
 */
#include "basedata/codelists.h"

namespace basedata {

frames::BaseDataSpec codeListSpec(const QString& caption, const QString& table, const QString& field,
                                  const QString& label, int listWidth, int suggestWidth,
                                  const frames::BaseDataRights& rights, const QString& listSql) {
    frames::BaseDataSpec s;
    s.caption = caption;
    s.addCaption = QStringLiteral("添加") + caption;
    s.modifyCaption = QStringLiteral("修改") + caption;
    s.queryCaption = QStringLiteral("查询") + caption;
    s.table = table;
    s.fields = {{field, label, listWidth}};
    s.listSql = listSql;
    // Table and column go into the SQL text unquoted, so both must be plain identifiers; listSql
    // is taken from the caller as it is.
    s.allSql = QStringLiteral("select * from %1 order by %2").arg(table, field);
    s.rights = rights;
    s.emptyMessage = label + QStringLiteral("不能为空!");
    s.duplicateMessage = QStringLiteral("已经存在这个%1,请输入另外一个!").arg(label);
    s.suggestWidth = suggestWidth;
    return s;
}

} // namespace basedata
