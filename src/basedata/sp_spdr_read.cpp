#include "basedata/sp_spdr.h"

#include "frames/basedatalist.h"
#include "frames/rights.h"
#include "platform/db/query.h"
#include "platform/office/workbook.h"
#include "platform/ui/messages.h"

#include <QFileInfo>
#include <QLineEdit>

bool Tsp_spdr_frm::checkPath() {
    const QString path = Edit20->text();
    if (path.isEmpty()) {
        ui::info(QStringLiteral("文件所在路径不能为空!"), this);
        Edit20->setFocus();
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        ui::info(QStringLiteral("路径所指向的文件不存在!"), this);
        return false;
    }
    // The program's own export writes .xlsx: both forms come back.
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        ui::info(QStringLiteral("路径所指向的文件不是Excel表!"), this);
        return false;
    }
    return true;
}

void Tsp_spdr_frm::SpeedButton1Click() {
    if (!m_list) return;
    // The import adds products: it asks for the right the list's 添加 asks for.
    if (!frames::RequireRight(m_list->descriptor().rights.add, this)) return;
    ListDisplayPause pause(m_list->ADOQuery1);
    if (!checkPath()) return;
    bool ok = false;
    QString why;
    const office::Sheet rows = office::readWorkbook(Edit20->text(), &ok, &why);
    if (!ok) {
        ui::info(QStringLiteral("路径所指向的文件无法作为Excel表读取:%1!").arg(why), this);
        return;
    }
    if (rows.isEmpty()) {
        ui::info(QStringLiteral("Excel表的第一个工作表是空的,没有可导入的商品信息!"), this);
        return;
    }
    importRows(rows, pause);
}
