/*
 * Exports a grid's visible columns to an xlsx workbook, from asking for a file name to reporting
 * the outcome. exportGridToExcel and dc_excel_01 run the dialog and show messages, while
 * writeGridXlsx does the writing and hands its error or note back as text. It writes title,
 * captions, records and footer in one downward pass into a temporary file beside the target,
 * closes the workbook, then renames the file into place. The calls into the xlsx library go
 * through pointers loaded once per process, so the load failure must be tested before the first of
 * them. Cell formats are cached per workbook and end with it.
 */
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
#include <QDateTime>
#include <QHash>
#include <QUuid>

#include <xlsxwriter.h>

#include <dlfcn.h>

#include <cstdio>

namespace office {

namespace {

const QString kExcelFilter = QStringLiteral("Excel文件 (*.xlsx)|*.xlsx");

// With no dataset or an unknown field the answer is false, and the column then goes out as display
// text unless its zeroNull setting and mask make it numeric.
bool isNumberField(const db::DataSet* ds, const QString& field) {
    if (!ds) return false;
    const int f = ds->fieldIndex(field);
    if (f < 0) return false;
    return db::isNumberType(ds->fieldDef(f).type);
}

// The column's own format wins over the field's, the order GridModel::displayText uses too, so
// grid and workbook start from the same mask. Number and date columns both get their mask here.
QString maskOf(const db::DataSet* ds, const grid::DBGrid::Column& c) {
    if (!c.displayFormat.isEmpty() || !ds) return c.displayFormat;
    const int f = ds->fieldIndex(c.fieldName);
    return f < 0 ? QString() : ds->fieldDef(f).displayFormat;
}

bool isDateField(const db::DataSet* ds, const QString& field) {
    if (!ds) return false;
    const int f = ds->fieldIndex(field);
    return f >= 0 && ds->fieldDef(f).type == db::FieldType::DateTime;
}

// A plain date becomes midnight, which writeGridXlsx later takes as having no time. Other types
// are parsed from their text; if that gives an invalid value, the caller falls back to the grid's
// display text.
QDateTime dateOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    default:
        return db::parseDateTime(v.toString());
    }
}

// The grid's date mask (as QDateTime::toString takes it) in the workbook's own notation,
// so that the cell shows what the grid shows; other than separators, characters go in quotes.
QString excelDateFormat(const QString& mask) {
    // Literal characters gather here until a mask letter or separator comes, so a run of them
    // shares one pair of quotes. The mask yyyy年M月d日 becomes yyyy"年"m"月"d"日".
    QString out, literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            out += QLatin1Char('"') + literal + QLatin1Char('"');
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = mask.indexOf(QLatin1Char('\''), i + 1);
            // Two apostrophes in a row stand for one apostrophe; otherwise the text between them
            // is literal.
            if (end == i + 1)
                literal += QLatin1Char('\'');
            else
                literal += mask.mid(i + 1, (end < 0 ? mask.size() : end) - i - 1);
            // Continues after the closing apostrophe. Without one, the rest of the mask was
            // literal and this ends the loop.
            i = end < 0 ? mask.size() : end;
        } else if (QStringLiteral("yMdHhms").contains(c)) {
            flush();
            // The workbook's notation has one letter m for months and minutes and tells them apart
            // by the hours or seconds beside it, so yyyy-MM-dd HH:mm becomes yyyy-mm-dd hh:mm.
            out += c == QLatin1Char('M') ? QLatin1Char('m') : c == QLatin1Char('H') ? QLatin1Char('h') : c;
        } else if (QStringLiteral("-/:., ").contains(c)) {
            flush();
            out += c;
        } else if (c != QLatin1Char('"')) {
            // A double quote outside apostrophes is dropped by the condition above, as it would
            // end the quoted literal early.
            literal += c;
        }
    }
    // Text at the end of the mask, like the 日 in the example, has no later letter to flush it.
    flush();
    return out;
}

// The writer's library, opened at the first export: linked to the program it and the
// cryptography library it brings would be loaded at every start.
struct Writer {
// clang-format off
#define INVFREE_XLSX_FUNCTIONS(F)                                                                   \
    F(workbook_new_opt) F(workbook_add_format) F(workbook_add_worksheet) F(workbook_close)         \
    F(format_set_num_format) F(format_set_bold) F(format_set_font_size) F(format_set_align)        \
    F(worksheet_write_string) F(worksheet_write_number) F(worksheet_write_datetime)                \
    F(worksheet_merge_range) F(worksheet_set_column) F(lxw_strerror)
// clang-format on
#define INVFREE_XLSX_POINTER(name) decltype(&::name) name = nullptr;
    // Each pointer takes its type from the library's header, so calls are type-checked although
    // nothing is linked. The same list drives the lookup in writer(): a function added there is
    // both declared and loaded.
    INVFREE_XLSX_FUNCTIONS(INVFREE_XLSX_POINTER)
#undef INVFREE_XLSX_POINTER
    QString failure; // why it could not be opened; empty once it is
};

// The static is set up at the first call and kept, a failure included, so a library that could not
// be opened is not tried again in this process. The handle is never closed, which keeps the
// pointers valid.
const Writer& writer() {
    static const Writer w = [] {
        Writer w;
        // The version comes from the header compiled against, so the library opened matches the
        // pointer types.
        const char* const file = "libxlsxwriter.so." LXW_SOVERSION;
        // RTLD_NOW resolves the library's functions here, so an unresolved one shows as a failure
        // to open and not in the middle of an export. RTLD_LOCAL keeps its symbols out of the
        // lookups of libraries loaded later.
        void* lib = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            w.failure = QString::fromLocal8Bit(::dlerror());
            return w;
        }
#define INVFREE_XLSX_FIND(name) \
    w.name = reinterpret_cast<decltype(&::name)>(::dlsym(lib, #name)); \
    if (!w.name && w.failure.isEmpty()) \
        w.failure = QStringLiteral("%1: %2").arg(QString::fromLatin1(file), QLatin1String(#name));
        // The first name not found is the one reported. Its pointer stays null, so a caller must
        // see an empty failure before calling through any of them.
        INVFREE_XLSX_FUNCTIONS(INVFREE_XLSX_FIND)
#undef INVFREE_XLSX_FIND
        return w;
    }();
    return w;
}
#undef INVFREE_XLSX_FUNCTIONS

// Number formats are shared per mask, as the writer wants.
class Formats {
public:
    // The formats belong to the workbook and are freed with it: use this object before
    // workbook_close, not after.
    explicit Formats(lxw_workbook* wb) : m_wb(wb) {}
    // A null result means the cell gets the writer's default format. The mask's text is passed on
    // as it stands, unlike a date mask, which is translated first.
    lxw_format* number(const db::DisplayMask& mask) {
        // Optional decimals would leave a bare point on whole numbers; the rounded value shows right as it is.
        if (mask.isEmpty() || mask.optionalOnly()) return nullptr;
        auto it = m_formats.find(mask.text);
        if (it != m_formats.end()) return it.value();
        lxw_format* f = writer().workbook_add_format(m_wb);
        const QByteArray m = mask.text.toUtf8();
        writer().format_set_num_format(f, m.constData());
        m_formats.insert(mask.text, f);
        return f;
    }
    // A date cell's format: the grid's mask, else the date, with the time when it has one.
    lxw_format* date(const QString& mask, bool withTime) {
        // The key is the translated code, so masks that translate alike share a format. withTime
        // counts only when there is no mask.
        const QString key = mask.isEmpty()
                                ? (withTime ? QStringLiteral("yyyy-mm-dd hh:mm:ss") : QStringLiteral("yyyy-mm-dd"))
                                : excelDateFormat(mask);
        auto it = m_dates.find(key);
        if (it != m_dates.end()) return it.value();
        lxw_format* f = writer().workbook_add_format(m_wb);
        const QByteArray m = key.toUtf8();
        writer().format_set_num_format(f, m.constData());
        m_dates.insert(key, f);
        return f;
    }

private:
    lxw_workbook* m_wb;
    QHash<QString, lxw_format*> m_formats;
    QHash<QString, lxw_format*> m_dates;
};

// The most characters a cell holds (counted as the writer counts them: code points).
constexpr qsizetype kMaxCellChars = 32767;

// Returns the longest prefix that fits and sets cut only when something was dropped.
QString cutToCellLimit(const QString& s, bool* cut) {
    *cut = false;
    // A text never has more code points than UTF-16 units, so a short one needs no counting.
    if (s.size() <= kMaxCellChars) return s;
    qsizetype points = 0, i = 0;
    // A surrogate pair counts as one point and moves two units, so a cut never splits it. A text
    // of 20000 such pairs has 40000 units but 20000 points: the loop reaches its end and it is
    // returned whole.
    for (; i < s.size() && points < kMaxCellChars; ++points)
        i += s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
    if (i >= s.size()) return s;
    *cut = true;
    return s.left(i);
}

} // namespace

bool SaveDialog::execute(QWidget* parent) {
    // fileName is both the suggestion and the result, and a cancelled dialog leaves it unchanged.
    // A relative name is placed in initialDir, an absolute one stays, and with no name the dialog
    // starts from initialDir itself.
    QString start = fileName;
    if (!initialDir.isEmpty() && !start.isEmpty() && QFileInfo(start).isRelative())
        start = QDir(initialDir).filePath(start);
    else if (start.isEmpty())
        start = initialDir;
    QString chosen = ui::saveFileDialog(filter, start, title, parent);
    if (chosen.isEmpty()) return false;
    // The extension may be given with or without its dot: "xlsx" and ".xlsx" both turn "report"
    // into "report.xlsx".
    if (!defaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + (defaultExt.startsWith(QLatin1Char('.')) ? defaultExt.mid(1) : defaultExt);
    fileName = chosen;
    return true;
}

// Returns true only once the finished file has its final name; on a failure before that the target
// is left as it was. error and note may be null, and error is written only on failure.
bool writeGridXlsx(const QString& path, const QString& title, const grid::DBGrid& grid, QString* error,
                   QString* note) {
    if (note) note->clear();
    const QFileInfo target(path);
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Replacing the file would go round its write protection: rename() only asks the folder.
    if (target.exists() && (!target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner)))
        return fail(
            QStringLiteral("文件“%1”是只读的,不能覆盖").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    // Not built from the chosen name: a long name must not make the temporary one too long.
    const QString tmp = target.absoluteDir().filePath(
        QStringLiteral(".~export-%1.xlsx").arg(QUuid::createUuid().toString(QUuid::Id128)));
    const QByteArray tmpName = QFile::encodeName(tmp);

    // Rows are written strictly in order, so each row goes to disk as soon as the next begins
    // and memory stays flat however long the list is.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    if (!writer().failure.isEmpty())
        return fail(QStringLiteral("无法载入Excel文件的写入程序(%1)").arg(writer().failure));
    lxw_workbook* wb = writer().workbook_new_opt(tmpName.constData(), &options);
    if (!wb) return fail(QStringLiteral("无法创建文件"));
    // The first writer error ends the export; the workbook is then closed and thrown away.
    lxw_error written = LXW_NO_ERROR;
    // Keeps the first error, since later ones may merely follow from it. The record and footer
    // loops test it before each row.
    auto check = [&](lxw_error rc) {
        if (written == LXW_NO_ERROR && rc != LXW_NO_ERROR) written = rc;
    };
    Formats formats(wb);
    lxw_format* bold = writer().workbook_add_format(wb);
    writer().format_set_bold(bold);
    lxw_format* titleFormat = writer().workbook_add_format(wb);
    writer().format_set_bold(titleFormat);
    writer().format_set_font_size(titleFormat, 14);
    writer().format_set_align(titleFormat, LXW_ALIGN_CENTER);

    const db::DataSet* ds = grid.dataSet();
    const auto& cols = grid.columns();
    // Maps sheet columns to grid columns. With grid columns 0, 2 and 3 visible, sheet column 1 is
    // grid column 2. Below, k counts sheet columns and indexes the per-column arrays, while cols
    // and the grid's own methods take shown[k].
    QVector<int> shown;
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].visible) shown << i;

    int longTexts = 0;
    QString firstLong;
    lxw_worksheet* ws = nullptr;
    lxw_row_t row = 0;
    // Captures ws by reference, so after startSheet the same helper writes to the new sheet. It
    // counts the cut texts but remembers the place of the first alone, for the note.
    auto text = [&](lxw_row_t r, lxw_col_t c, const QString& s, lxw_format* f, const QString& where) {
        bool cut = false;
        const QByteArray u = cutToCellLimit(s, &cut).toUtf8();
        if (cut && longTexts++ == 0) firstLong = where;
        check(writer().worksheet_write_string(ws, r, c, u.constData(), f));
    };
    // Each sheet starts with the title and the column titles, so a continued sheet reads alone.
    int sheets = 0;
    auto startSheet = [&] {
        // Without a name the writer numbers the sheets itself.
        ws = writer().workbook_add_worksheet(wb, nullptr);
        ++sheets;
        row = 0;
        if (!ws) {
            check(LXW_ERROR_MEMORY_MALLOC_FAILED);
            return;
        }
        // The writer refuses to merge a single cell, so a lone column gets its title as an
        // ordinary text. With five columns the merge covers 0 to 4.
        if (shown.size() > 1) {
            bool cut = false;
            const QByteArray u = cutToCellLimit(title, &cut).toUtf8();
            check(writer().worksheet_merge_range(ws, 0, 0, 0, lxw_col_t(shown.size() - 1), u.constData(),
                                                 titleFormat));
            ++row;
        } else {
            text(row++, 0, title, titleFormat, QStringLiteral("标题"));
        }
        for (int k = 0; k < shown.size(); ++k) {
            const auto& c = cols[shown[k]];
            QString caption = c.title;
            // The bar separates the levels of a two-level caption; the sheet has one caption row,
            // so "Amount|Net" becomes "Amount Net".
            caption.replace(QLatin1Char('|'), QLatin1Char(' '));
            text(row, lxw_col_t(k), caption, bold, QStringLiteral("列标题"));
            // Turns the grid's width into character units, with a minimum of 6: 140 gives 20,
            // while 30 would give about 4.3 and is raised to 6.
            check(writer().worksheet_set_column(ws, lxw_col_t(k), lxw_col_t(k), std::max(6.0, c.width / 7.0),
                                                nullptr));
        }
        // Leaves row at the first row for records: index 2, after the title and the captions.
        ++row;
    };
    // A row that does not fit goes on at the top of a new sheet.
    auto nextRow = [&] {
        // Rows count from zero, so LXW_ROW_MAX is the first index past the sheet. startSheet moves
        // row itself, and the loops go on counting from there.
        if (row >= LXW_ROW_MAX) startSheet();
    };
    startSheet();

    // What a column is gets settled once, before the rows, so masks are not parsed again for each
    // cell.
    QVector<bool> numeric(shown.size()), dates(shown.size());
    QVector<lxw_format*> numFormats(shown.size());
    QVector<db::DisplayMask> masks(shown.size());
    QVector<QString> dateMasks(shown.size());
    for (int k = 0; k < shown.size(); ++k) {
        masks[k] = db::parseMask(maskOf(ds, cols[shown[k]]));
        // A figure the grid shows as 0 when empty is a number even where no row gives it a type.
        numeric[k] = isNumberField(ds, cols[shown[k]].fieldName) ||
                     (cols[shown[k]].zeroNull && !masks[k].isEmpty());
        // Numeric wins, so a column is never both and the row loop can test the two in turn.
        dates[k] = !numeric[k] && isDateField(ds, cols[shown[k]].fieldName);
        dateMasks[k] = maskOf(ds, cols[shown[k]]);
        numFormats[k] = numeric[k] ? formats.number(masks[k]) : nullptr;
    }
    auto where = [&](int record, int k) {
        return QStringLiteral("第%1条记录的“%2”").arg(record + 1).arg(cols[shown[k]].title);
    };
    // Without an open dataset there are no records, but the title, captions and footer rows are
    // still written.
    const int rows = ds && ds->active() ? ds->recordCount() : 0;
    for (int r = 0; r < rows && written == LXW_NO_ERROR; ++r, ++row) {
        nextRow();
        for (int k = 0; k < shown.size(); ++k) {
            const int c = shown[k];
            if (numeric[k]) {
                const QVariant v = grid.cellValue(r, c);
                const bool empty = v.isNull() || !v.isValid();
                // An empty number stays a blank cell, not a zero, unless the column shows empties
                // as 0 and has a mask.
                if (empty && !(cols[c].zeroNull && !masks[k].isEmpty())) continue;
                check(writer().worksheet_write_number(
                    ws, row, lxw_col_t(k), empty ? 0.0 : db::roundToMask(v.toDouble(), masks[k]), numFormats[k]));
                continue;
            }
            if (dates[k]) {
                const QVariant v = grid.cellValue(r, c);
                // An empty value gives an invalid date and, like text that does not parse, goes on
                // to the display text below.
                const QDateTime dt = v.isNull() || !v.isValid() ? QDateTime() : dateOf(v);
                if (dt.isValid()) {
                    const QDate d = dt.date();
                    const QTime t = dt.time();
                    // The writer takes fractional seconds, so 5 s and 250 ms are passed as 5.25.
                    lxw_datetime x{d.year(), d.month(),  d.day(),
                                   t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
                    // The time is looked at cell by cell: without a mask, one column can hold
                    // cells with the date alone and cells with date and time.
                    check(writer().worksheet_write_datetime(ws, row, lxw_col_t(k), &x,
                                                            formats.date(dateMasks[k], t != QTime(0, 0))));
                    continue;
                }
            }
            const QString s = grid.displayText(r, c);
            if (s.isEmpty()) continue;
            // The place is named only for a text that is cut: naming every cell costs more than writing it.
            if (s.size() <= kMaxCellChars)
                check(writer().worksheet_write_string(ws, row, lxw_col_t(k), s.toUtf8().constData(), nullptr));
            else
                text(row, lxw_col_t(k), s, nullptr, where(r, k));
        }
    }
    // Footer rows follow directly under the last record and may themselves open a new sheet. The
    // first uses the columns' first footer settings, a later one the second.
    for (int fr = 0; fr < grid.footerRowCount() && written == LXW_NO_ERROR; ++fr, ++row) {
        nextRow();
        for (int k = 0; k < shown.size(); ++k) {
            const int c = shown[k];
            const auto kind = fr == 0 ? cols[c].footerKind : cols[c].footerKind2;
            // Sums and counts go out as the grid's own figures, stored as numbers and not as
            // formulas. Kinds not handled here leave the cell empty.
            if (kind == grid::DBGrid::Column::Sum || kind == grid::DBGrid::Column::Count) {
                const QVariant figure = grid.footerNumber(c, fr);
                if (!figure.isValid()) continue; // a sum the grid leaves empty
                // A count gets an empty mask, for which Formats::number returns no format.
                const db::DisplayMask mask = db::parseMask(
                    kind == grid::DBGrid::Column::Sum ? (fr == 0 ? cols[c].footerFormat : cols[c].footerFormat2)
                                                      : QString());
                check(writer().worksheet_write_number(ws, row, lxw_col_t(k),
                                                      db::roundToMask(figure.toDouble(), mask),
                                                      formats.number(mask)));
            } else if (kind == grid::DBGrid::Column::Text) {
                text(row, lxw_col_t(k), grid.footerValue(c, fr), nullptr, QStringLiteral("表尾"));
            }
        }
    }

    // Closing is needed after an error too: it frees the workbook. It also creates the file, so
    // the temporary one can be removed only afterwards.
    const lxw_error rc = writer().workbook_close(wb);
    if (written != LXW_NO_ERROR || rc != LXW_NO_ERROR) {
        QFile::remove(tmp);
        // An error from writing is reported ahead of one from closing, as it came first.
        if (written != LXW_NO_ERROR)
            return fail(QStringLiteral("写入第%1行时出错(%2)")
                            .arg(row + 1)
                            .arg(QString::fromUtf8(writer().lxw_strerror(written))));
        if (rc == LXW_ERROR_CREATING_XLSX_FILE || rc == LXW_ERROR_CREATING_TMPFILE)
            return fail(QStringLiteral("无法在%1创建文件").arg(QDir::toNativeSeparators(target.absolutePath())));
        return fail(QStringLiteral("写入文件时出错(%1)").arg(QString::fromUtf8(writer().lxw_strerror(rc))));
    }
    // rename() replaces the old file in one step, so it is never half-written.
    if (std::rename(tmpName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        // Removes the finished temporary file, which would otherwise stay in the user's folder.
        QFile::remove(tmp);
        return fail(QStringLiteral("无法写入文件"));
    }
    // The export succeeded; the note tells what the user may not expect in the file, and stays
    // empty when there is nothing to tell.
    if (note) {
        QStringList notes;
        if (sheets > 1)
            notes << QStringLiteral("记录超过一个工作表的%1行,已接着写在后面的工作表中(共%2个工作表)。")
                         .arg(LXW_ROW_MAX)
                         .arg(sheets);
        if (longTexts > 0)
            notes << QStringLiteral("有%1处文字超过单元格能容纳的%2个字符,只导出了前%2个字符(第一处是%3)。")
                         .arg(longTexts)
                         .arg(kMaxCellChars)
                         .arg(firstLong);
        *note = notes.join(QLatin1Char('\n'));
    }
    return true;
}

// False covers a null grid, a cancelled dialog and a failed export; only the last shows a message.
// The defaults filled in and the name chosen stay in the caller's saveDialog.
bool dc_excel_01(const QString& title, SaveDialog& saveDialog, grid::DBGrid* grid) {
    if (!grid) return false;
    if (saveDialog.filter.isEmpty()) saveDialog.filter = kExcelFilter;
    if (saveDialog.defaultExt.isEmpty()) saveDialog.defaultExt = QStringLiteral("xlsx");
    if (saveDialog.fileName.isEmpty()) saveDialog.fileName = title + QStringLiteral(".xlsx");
    if (!saveDialog.execute(grid->window())) return false;
    QString path = saveDialog.fileName;
    // Checks the final name whatever its suffix: "report.v2" becomes "report.v2.xlsx", while
    // "A.XLSX" is kept. The addition goes into path, not back into the dialog.
    if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".xlsx");
    QString why, note;
    if (!writeGridXlsx(path, title, *grid, &why, &note)) {
        ui::info(QStringLiteral("导出Excel文件失败: %1").arg(why), grid->window());
        return false;
    }
    if (!note.isEmpty()) ui::info(QStringLiteral("已导出Excel文件。\n%1").arg(note), grid->window());
    return true;
}

// Uses a new dialog for each call, so no folder or name carries over from an earlier export.
bool exportGridToExcel(const QString& title, grid::DBGrid* grid) {
    SaveDialog dialog;
    return dc_excel_01(title, dialog, grid);
}

} // namespace office
