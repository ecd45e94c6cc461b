#include "platform/office/excel.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/db/format.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <xlsxwriter.h>

#include <cstdio>

namespace office {

namespace {

const QString kExcelFilter = QStringLiteral("Excel文件 (*.xlsx)|*.xlsx");

bool isNumberField(const db::DataSet* ds, const QString& field) {
    if (!ds)
        return false;
    const int f = ds->fieldIndex(field);
    if (f < 0)
        return false;
    return db::isNumberType(ds->fieldDef(f).type);
}

QString maskOf(const db::DataSet* ds, const grid::DBGrid::Column& c) {
    if (!c.displayFormat.isEmpty() || !ds)
        return c.displayFormat;
    const int f = ds->fieldIndex(c.fieldName);
    return f < 0 ? QString() : ds->fieldDef(f).displayFormat;
}

// Number formats are shared per mask, as the writer wants.
class Formats {
public:
    explicit Formats(lxw_workbook* wb) : m_wb(wb) {}
    lxw_format* number(const db::DisplayMask& mask) {
        // Optional decimals would leave a bare point on whole numbers; the rounded value shows right as it is.
        if (mask.isEmpty() || mask.optionalOnly())
            return nullptr;
        auto it = m_formats.find(mask.text);
        if (it != m_formats.end())
            return it.value();
        lxw_format* f = workbook_add_format(m_wb);
        const QByteArray m = mask.text.toUtf8();
        format_set_num_format(f, m.constData());
        m_formats.insert(mask.text, f);
        return f;
    }

private:
    lxw_workbook* m_wb;
    QHash<QString, lxw_format*> m_formats;
};

} // namespace

bool SaveDialog::execute(QWidget* parent) {
    QString start = fileName;
    if (!initialDir.isEmpty() && !start.isEmpty() && QFileInfo(start).isRelative())
        start = QDir(initialDir).filePath(start);
    else if (start.isEmpty())
        start = initialDir;
    QString chosen = ui::saveFileDialog(filter, start, title, parent);
    if (chosen.isEmpty())
        return false;
    if (!defaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + (defaultExt.startsWith(QLatin1Char('.')) ? defaultExt.mid(1) : defaultExt);
    fileName = chosen;
    return true;
}

bool writeGridXlsx(const QString& path, const QString& title, const grid::DBGrid& grid, QString* error) {
    const QFileInfo target(path);
    // Not built from the chosen name: a long name must not make the temporary one too long.
    const QString tmp = target.absoluteDir().filePath(
        QStringLiteral(".~export-%1.xlsx").arg(QUuid::createUuid().toString(QUuid::Id128)));
    const QByteArray tmpName = QFile::encodeName(tmp);

    lxw_workbook* wb = workbook_new(tmpName.constData());
    if (!wb) {
        if (error)
            *error = QStringLiteral("无法创建文件");
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    Formats formats(wb);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);

    const db::DataSet* ds = grid.dataSet();
    const auto& cols = grid.columns();
    QVector<int> shown;
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].visible)
            shown << i;

    auto text = [&](lxw_row_t r, lxw_col_t c, const QString& s, lxw_format* f = nullptr) {
        const QByteArray u = s.toUtf8();
        worksheet_write_string(ws, r, c, u.constData(), f);
    };

    lxw_row_t row = 0;
    lxw_format* titleFormat = workbook_add_format(wb);
    format_set_bold(titleFormat);
    format_set_font_size(titleFormat, 14);
    format_set_align(titleFormat, LXW_ALIGN_CENTER);
    if (shown.size() > 1) {
        const QByteArray u = title.toUtf8();
        worksheet_merge_range(ws, 0, 0, 0, lxw_col_t(shown.size() - 1), u.constData(), titleFormat);
        ++row;
    } else {
        text(row++, 0, title, titleFormat);
    }
    for (int k = 0; k < shown.size(); ++k) {
        const auto& c = cols[shown[k]];
        QString caption = c.title;
        caption.replace(QLatin1Char('|'), QLatin1Char(' '));
        text(row, lxw_col_t(k), caption, bold);
        worksheet_set_column(ws, lxw_col_t(k), lxw_col_t(k), std::max(6.0, c.width / 7.0), nullptr);
    }
    ++row;

    QVector<bool> numeric(shown.size());
    QVector<lxw_format*> numFormats(shown.size());
    QVector<db::DisplayMask> masks(shown.size());
    for (int k = 0; k < shown.size(); ++k) {
        numeric[k] = isNumberField(ds, cols[shown[k]].fieldName);
        masks[k] = db::parseMask(maskOf(ds, cols[shown[k]]));
        numFormats[k] = numeric[k] ? formats.number(masks[k]) : nullptr;
    }
    const int rows = ds && ds->active() ? ds->recordCount() : 0;
    for (int r = 0; r < rows; ++r, ++row) {
        for (int k = 0; k < shown.size(); ++k) {
            const int c = shown[k];
            if (numeric[k]) {
                const QVariant v = grid.cellValue(r, c);
                if (v.isNull() || !v.isValid())
                    continue;
                worksheet_write_number(ws, row, lxw_col_t(k), db::roundToMask(v.toDouble(), masks[k]), numFormats[k]);
            } else {
                const QString s = grid.displayText(r, c);
                if (!s.isEmpty())
                    text(row, lxw_col_t(k), s);
            }
        }
    }
    for (int fr = 0; fr < grid.footerRowCount(); ++fr, ++row) {
        for (int k = 0; k < shown.size(); ++k) {
            const int c = shown[k];
            const auto kind = fr == 0 ? cols[c].footerKind : cols[c].footerKind2;
            if (kind == grid::DBGrid::Column::Sum || kind == grid::DBGrid::Column::Count) {
                const db::DisplayMask mask = db::parseMask(kind == grid::DBGrid::Column::Sum
                                                               ? (fr == 0 ? cols[c].footerFormat : cols[c].footerFormat2)
                                                               : QString());
                worksheet_write_number(ws, row, lxw_col_t(k), db::roundToMask(grid.footerNumber(c, fr).toDouble(), mask),
                                       formats.number(mask));
            } else if (kind == grid::DBGrid::Column::Text) {
                text(row, lxw_col_t(k), grid.footerValue(c, fr));
            }
        }
    }

    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(tmp);
        if (error) {
            if (rc == LXW_ERROR_CREATING_XLSX_FILE || rc == LXW_ERROR_CREATING_TMPFILE)
                *error = QStringLiteral("无法在%1创建文件").arg(QDir::toNativeSeparators(target.absolutePath()));
            else
                *error = QStringLiteral("写入文件时出错(%1)").arg(QString::fromUtf8(lxw_strerror(rc)));
        }
        return false;
    }
    // rename() replaces the old file in one step, so it is never half-written.
    if (std::rename(tmpName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(tmp);
        if (error)
            *error = QStringLiteral("无法写入文件");
        return false;
    }
    return true;
}

bool dc_excel_01(const QString& title, SaveDialog& saveDialog, grid::DBGrid* grid) {
    if (!grid)
        return false;
    if (saveDialog.filter.isEmpty())
        saveDialog.filter = kExcelFilter;
    if (saveDialog.defaultExt.isEmpty())
        saveDialog.defaultExt = QStringLiteral("xlsx");
    if (saveDialog.fileName.isEmpty())
        saveDialog.fileName = title + QStringLiteral(".xlsx");
    if (!saveDialog.execute(grid->window()))
        return false;
    QString path = saveDialog.fileName;
    if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".xlsx");
    QString why;
    if (!writeGridXlsx(path, title, *grid, &why)) {
        ui::info(QStringLiteral("导出Excel文件失败: %1").arg(why), grid->window());
        return false;
    }
    return true;
}

bool exportGridToExcel(const QString& title, grid::DBGrid* grid) {
    SaveDialog dialog;
    return dc_excel_01(title, dialog, grid);
}

} // namespace office
