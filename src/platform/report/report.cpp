/*
 * Holds one layout and two datasets and turns them into pages for an image, a printer or a PDF.
 * The setters here mark the result stale through m_dirty, and prepare() builds the pages again. It
 * works on a copy from effectiveLayout(), so generated columns and grid masks do not flow back
 * into the layout that saveToFile() writes. The paint methods read m_preparedLayout and m_pages as
 * a pair, both made by the same prepare(). File paths pass through canonical() before they are
 * stored or compared.
 */
#include "platform/report/report.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/db/error.h"
#include "platform/report/designer.h"
#include "platform/report/pdftext.h"
#include "platform/report/preview.h"
#include "platform/report/printer.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <algorithm>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPagedPaintDevice>
#include <QSaveFile>

namespace report {

namespace {

// The one form in which m_path and m_unreadable keep paths, so a relative and an absolute spelling
// of a file match. The file need not exist, and symbolic links are not resolved.
QString canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// QSaveFile writes beside the target and replaces it in commit(). If opening or writing fails,
// commit() is not reached and the old file stays as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// The size is given in upright form and turned by the orientation: 210 × 297 mm with landscape set
// gives a page 297 mm wide. The margins are zero, so no offset is added to the layout's own
// positions.
QPageLayout pageLayoutOf(const Layout& l) {
    return QPageLayout(QPageSize(QSizeF(l.pageWidth, l.pageHeight), QPageSize::Millimeter),
                       l.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// One list shared by all reports of the program, built on first use. A change reaches the fallback
// layouts made after it, not those already loaded.
QList<LayoutMemo>& fallbackMemoList() {
    static QList<LayoutMemo> memos;
    return memos;
}

Layout emptyListLayout(const QString& name) {
    // No title: a file name would mean nothing on paper.
    Layout l = defaultListLayout(QString(), {}, fallbackMemoList());
    // The name is still needed without a title: exportPdf() puts it in the PDF's properties.
    l.name = name;
    // The columns cannot be made yet, as the master dataset may come later; this flag lets
    // effectiveLayout() make them at prepare time.
    l.autoColumns = true;
    return l;
}

// Columns for the fallback layout from the master dataset's fields.
QList<ColumnSpec> columnsOf(db::DataSet& ds) {
    QList<ColumnSpec> cols;
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const db::FieldDef& d = ds.fieldDef(i);
        ColumnSpec c;
        c.field = d.name;
        c.title = d.displayLabel.isEmpty() ? d.name : d.displayLabel;
        // The type decides both mask and width. A number field "qty" without label or format gets
        // the title "qty", the mask "0.##" and width 70; a text field gets no mask and width 100.
        const bool number = db::isNumberType(d.type);
        if (number) c.mask = d.displayFormat.isEmpty() ? QStringLiteral("0.##") : d.displayFormat;
        c.width = number ? 70 : 100;
        cols << c;
    }
    return cols;
}

} // namespace

Report::Report(QObject* parent) : QObject(parent) {}

Report::~Report() = default;

// Tests presence only, in the order loadFromFile() uses; a file that is there but broken still
// counts. For "report/sale.frf" it looks for that file, then for ":/reports/sale.frf".
bool Report::layoutAvailable(const QString& path) {
    return QFileInfo::exists(path) || QFileInfo::exists(QStringLiteral(":/reports/") + QFileInfo(path).fileName());
}

// The layout is replaced only once the new one is complete, so a failure leaves the old one in
// place. m_path moves to the requested file in every outcome, even a failed one, and fileName()
// then answers with it.
bool Report::loadFromFile(const QString& path) {
    const QString file = canonical(path);
    QByteArray bytes;
    QString source = file;
    if (QFileInfo::exists(file)) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            // Remembered because m_path now names a file whose content is not the layout in
            // memory; isUnreadable() reports it before a save replaces that file.
            m_unreadable.insert(file);
            m_path = file;
            ui::error(QStringLiteral("报表格式文件“%1”无法打开: %2")
                          .arg(QDir::toNativeSeparators(file), f.errorString()));
            return false;
        }
        bytes = f.readAll();
    } else {
        // Only the file name counts here; the folder of the path plays no part in finding a
        // built-in layout.
        const QString builtIn = QStringLiteral(":/reports/") + QFileInfo(file).fileName();
        QFile f(builtIn);
        if (!f.open(QIODevice::ReadOnly)) {
            setLayout(emptyListLayout(QFileInfo(file).completeBaseName()));
            m_path = file;
            // Must come after setLayout(), which resets the flag to false.
            m_shipped = true;
            return true;
        }
        bytes = f.readAll();
        source = builtIn;
    }
    QString err;
    Layout l = Layout::fromXml(bytes, &err);
    // The error text, not the returned layout, tells whether parsing worked.
    if (!err.isEmpty()) {
        // The designer still saves to this file, and asks first when it was the broken one.
        if (source == file) m_unreadable.insert(file);
        m_path = file;
        ui::error(QStringLiteral("报表格式文件“%1”无法读取, 文件未做改动。\n%2")
                      .arg(QDir::toNativeSeparators(source), err));
        return false;
    }
    // A nameless layout takes the file's name without the last suffix: "sale.frf" gives "sale".
    if (l.name.isEmpty()) l.name = QFileInfo(file).completeBaseName();
    m_unreadable.remove(file);
    setLayout(l);
    m_path = file;
    // False for a file on disk, true for a built-in one. It decides in effectiveLayout() whether
    // grid masks may replace the layout's own.
    m_shipped = source != file;
    return true;
}

// Writes m_layout, not the prepared copy, so columns made for a fallback list are not stored.
// Changes by setMemoText(), hideObject() and shortenBand() sit in m_layout and are part of what is
// written.
bool Report::saveToFile(const QString& path) {
    const QString file = canonical(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile f(file);
    const QByteArray xml = m_layout.toXml();
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit()) {
        ui::error(
            QStringLiteral("报表格式文件“%1”保存失败: %2").arg(QDir::toNativeSeparators(file), f.errorString()));
        return false;
    }
    // The file now holds this layout, so an earlier failed load no longer matters.
    m_unreadable.remove(file);
    m_path = file;
    return true;
}

// Without a loaded path the answer goes through reportDir(), which creates the report folder when
// it is missing.
QString Report::fileName() const {
    if (!m_path.isEmpty()) return m_path;
    const QString base = m_layout.name.isEmpty() ? QStringLiteral("report") : m_layout.name;
    return ui::AppPaths::reportDir() + QLatin1Char('/') + base + QStringLiteral(".frf");
}

// A layout handed in counts as the user's own until loadFromFile() says otherwise. The pages are
// dropped at once because renderPage() would go on painting them as long as there are any.
void Report::setLayout(const Layout& l) {
    m_layout = l;
    m_shipped = false;
    m_pages.clear();
    m_dirty = true;
}

// Keys are lowered here because effectiveLayout() looks them up in lower case.
void Report::setFieldLooks(const QHash<QString, FieldLook>& looks) {
    m_looks.clear();
    for (auto it = looks.cbegin(); it != looks.cend(); ++it)
        m_looks.insert(it.key().toLower(), it.value());
    m_dirty = true;
}

ReportObject* Report::findObject(const QString& name) { return m_layout.findObject(name); }

void Report::setFallbackMemos(const QList<LayoutMemo>& memos) { fallbackMemoList() = memos; }
QList<LayoutMemo> Report::fallbackMemos() { return fallbackMemoList(); }

bool Report::setMemoText(const QString& name, const QString& text) {
    ReportObject* o = m_layout.findObject(name);
    if (!o || o->kind != ReportObject::Kind::Memo) return false;
    o->text = text;
    // Marks the text as final: effectiveLayout() then skips this memo and gives it no mask or zero
    // fields.
    o->literal = true;
    m_dirty = true;
    return true;
}

bool Report::hideObject(const QString& name) {
    ReportObject* o = m_layout.findObject(name);
    if (!o) return false;
    o->visible = false;
    m_dirty = true;
    return true;
}

bool Report::shortenBand(const QString& name, double mm) {
    Band* b = m_layout.findBand(name);
    if (!b) return false;
    // A 10 mm band shortened by 4 becomes 6 mm; shortened by 15 it becomes 0.
    b->height = std::max(0.0, b->height - mm);
    m_dirty = true;
    return true;
}

// Any band name other than "detail", in whatever case, sets the master. The report does not own
// the dataset; the QPointer turns null when the dataset is destroyed.
void Report::setDataSet(const QString& band, db::DataSet* ds) {
    if (band.compare(QLatin1String("detail"), Qt::CaseInsensitive) == 0)
        m_detail = ds;
    else
        m_master = ds;
    m_dirty = true;
}

db::DataSet* Report::dataSet(const QString& band) const {
    return band.compare(QLatin1String("detail"), Qt::CaseInsensitive) == 0 ? m_detail.data() : m_master.data();
}

bool Report::isUnreadable(const QString& path) const { return m_unreadable.contains(canonical(path)); }

// Works on a copy in two steps: missing columns come from the master dataset, then the grids'
// looks are laid over the memos. The looks come second so that they reach the generated columns
// too.
Layout Report::effectiveLayout() const {
    Layout l = m_layout;
    const Band* md = l.band(Band::Type::MasterData);
    // Columns are generated only while the layout has no master objects of its own and the dataset
    // is open, since its fields are needed.
    if (l.autoColumns && (!md || md->objects.isEmpty()) && m_master && m_master->active()) {
        const Layout gen = defaultListLayout(l.name, columnsOf(*m_master), {});
        l.landscape = gen.landscape;
        for (Band::Type t : {Band::Type::ColumnHeader, Band::Type::MasterData}) {
            // Old bands of this type go first, so the generated band replaces them instead of
            // joining them.
            l.bands.removeIf([t](const Band& b) { return b.type == t; });
            l.ensureBand(t) = *gen.band(t);
        }
    }
    if (m_looks.isEmpty()) return l;
    // In such a layout the grid's mask wins: "0.00" with the look "0.#" becomes "0.#". In a user's
    // layout "0.00" stays and only an empty mask is filled.
    const bool shipped = m_shipped || l.autoColumns;
    for (Band& b : l.bands)
        for (ReportObject& o : b.objects) {
            if (o.kind != ReportObject::Kind::Memo || o.literal) continue;
            // A memo may name several fields but has one mask. In a shipped layout the last field
            // with a look decides; zeroFields collects every field that asks for it.
            for (const QString& field : referencedFields(o.text)) {
                const auto look = m_looks.constFind(field.toLower());
                if (look == m_looks.cend()) continue;
                // A mask a user gave his own layout stays his.
                if (shipped || o.mask.isEmpty()) o.mask = look->mask;
                if (look->zeroWhenNull) o.zeroFields << field;
            }
        }
    return l;
}

// Only database errors are caught; they are shown here, so callers just return on false. The pages
// are cleared then, so no half-valid set is left to paint.
bool Report::prepare() {
    try {
        m_preparedLayout = effectiveLayout();
        m_pages = buildPages(m_preparedLayout, m_master, m_detail);
        // Reached only when buildPages() succeeded.
        m_dirty = false;
        return true;
    } catch (const db::Error& e) {
        m_pages.clear();
        ui::error(QStringLiteral("报表准备时发生错误: %1").arg(e.text()));
        return false;
    }
}

// Lets a print after a preview reuse the pages; an empty set is built again.
bool Report::ensurePrepared() { return (!m_dirty && !m_pages.isEmpty()) || prepare(); }

QImage Report::renderPage(int page, int dpi) {
    if (m_pages.isEmpty() && !prepare()) return {};
    if (page < 0 || page >= m_pages.size() || dpi <= 0) return {};
    // The index starts at 0, the number passed on at 1: index 0 is page 1 of pageCount().
    return pageImage(m_preparedLayout, m_pages[page], page + 1, pageCount(), dpi);
}

bool Report::print(Printer& printer) {
    if (!ensurePrepared()) return false;
    QPagedPaintDevice& device = printer.device();
    // Set before begin(), because painting opens the first page with the layout in force at that
    // moment.
    device.setPageLayout(pageLayoutOf(m_preparedLayout));
    QPainter p;
    if (!p.begin(&device)) return false;
    // Layout sizes are in millimetres and 25.4 of them make an inch: 300 dpi gives about 11.8
    // pixels per mm.
    const double pxPerMm = printer.resolution() / 25.4;
    int first = 0;
    int last = pageCount() - 1;
    // The printer counts pages from 1, and 0 means no range. With 5 pages, a range of 2 to 9 gives
    // the indexes 1 to 4.
    if (printer.fromPage() > 0) {
        first = qBound(0, printer.fromPage() - 1, last);
        last = qBound(first, printer.toPage() > 0 ? printer.toPage() - 1 : last, last);
    }
    for (int i = first; i <= last; ++i) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on.
        if (i > first && !device.newPage()) return false;
        paintPage(p, m_pages[i], i + 1, pageCount(), pxPerMm);
    }
    // Ends the output before the PDF file is read back below.
    if (!p.end()) return false;
    // Printing to a PDF file gets the same text mapping as an export.
    if (const QString pdf = printer.pdfFile(); !pdf.isEmpty()) {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = f.readAll();
        f.close();
        return writeFileAtomically(pdf, mendPdfTextMapping(bytes));
    }
    return true;
}

// Prepares anew each time, so the export shows the datasets as they are now, where print() may
// reuse pages. The PDF is built in memory, because the text mapping is mended on the whole
// document before anything reaches the disk.
bool Report::exportPdf(const QString& path) {
    if (!prepare()) return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner block so that it is finished before the buffer is read.
        QPdfWriter w(&buffer);
        w.setResolution(300);
        w.setTitle(m_preparedLayout.name);
        w.setCreator(QStringLiteral("invfree"));
        w.setPageLayout(pageLayoutOf(m_preparedLayout));
        QPainter p;
        if (!p.begin(&w)) return false;
        const double pxPerMm = w.resolution() / 25.4;
        for (int i = 0; i < m_pages.size(); ++i) {
            if (i > 0) w.newPage();
            paintPage(p, m_pages[i], i + 1, pageCount(), pxPerMm);
        }
        if (!p.end()) return false;
    }
    return writeFileAtomically(path, mendPdfTextMapping(buffer.data()));
}

// On failure prepare() has already shown its message, so the window simply does not open.
void Report::showReport(QWidget* parent) {
    if (!prepare()) return;
    PreviewDialog dlg(this, parent);
    ui::execModal(&dlg);
}

void Report::designReport(QWidget* parent) {
    DesignerDialog dlg(this, parent);
    ui::execModal(&dlg);
}

} // namespace report
