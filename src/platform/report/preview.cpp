/*
 * Shows a report one rendered page at a time and lets the user page, zoom, print or save it as
 * PDF. Buttons and shortcuts change the page through setPage, while the zoom box and, at page
 * width, window resizes go straight to showPage, which redraws image, label and button states from
 * m_page and the zoom box. Printing goes through a module looked up when asked for; PDF export is
 * left to the report.
 */
#include "platform/report/preview.h"

#include "platform/report/printer.h"
#include "platform/report/report.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/module.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace report {

namespace {

struct ZoomStep {
    const char* text;
    double factor; // 0: fit the width
};
// The zoom box is filled in this order and its index looks up the factor, so rows and items must
// keep step; the constructor selects row 2, 100%.
const ZoomStep kZooms[] = {{"50%", 0.5},  {"75%", 0.75}, {"100%", 1.0}, {"125%", 1.25},
                           {"150%", 1.5}, {"200%", 2.0}, {"页宽", 0}};

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // The style's wide minimum would keep the bar, and so the window, wider than a small screen.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(text) + 12);
    return b;
}

} // namespace

PreviewDialog::PreviewDialog(Report* report, QWidget* parent) : QDialog(parent), m_report(report) {
    setObjectName(QStringLiteral("PreviewDialog"));
    setWindowTitle(QStringLiteral("打印预览 - %1").arg(report->layout().name));
    resize(900, 800);
    setSizeGripEnabled(true);

    auto* bar = new QHBoxLayout;
    m_first = button(QStringLiteral("首页"), QStringLiteral("FirstButton"), this);
    m_prior = button(QStringLiteral("上一页"), QStringLiteral("PriorButton"), this);
    m_next = button(QStringLiteral("下一页"), QStringLiteral("NextButton"), this);
    m_last = button(QStringLiteral("末页"), QStringLiteral("LastButton"), this);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("ZoomBox"));
    for (const auto& z : kZooms)
        m_zoom->addItem(QString::fromUtf8(z.text));
    // Set before the signal is connected, so no page is drawn while the dialog is half built.
    m_zoom->setCurrentIndex(2);
    auto* print = button(QStringLiteral("打印"), QStringLiteral("PrintButton"), this);
    auto* pdf = button(QStringLiteral("导出PDF"), QStringLiteral("PdfButton"), this);
    auto* close = button(QStringLiteral("关闭"), QStringLiteral("CloseButton"), this);
    for (QWidget* w :
         {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_prior), static_cast<QWidget*>(m_pageLabel),
          static_cast<QWidget*>(m_next), static_cast<QWidget*>(m_last)})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("缩放:"), this));
    bar->addWidget(m_zoom);
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addWidget(close);

    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("PageView"));
    m_view->setAlignment(Qt::AlignCenter);
    m_area = new QScrollArea(this);
    m_area->setWidget(m_view);
    // The label fills the viewport when the page is smaller, which keeps it centred, and scrolls
    // when the page is larger.
    m_area->setWidgetResizable(true);
    m_area->setAlignment(Qt::AlignCenter);
    m_area->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_area, 1);

    auto key = [this](QKeySequence k, void (PreviewDialog::*slot)()) {
        connect(new QShortcut(k, this), &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_PageDown), &PreviewDialog::nextPage);
    key(QKeySequence(Qt::Key_PageUp), &PreviewDialog::priorPage);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), &PreviewDialog::firstPage);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), &PreviewDialog::lastPage);
    connect(m_first, &QPushButton::clicked, this, &PreviewDialog::firstPage);
    connect(m_prior, &QPushButton::clicked, this, &PreviewDialog::priorPage);
    connect(m_next, &QPushButton::clicked, this, &PreviewDialog::nextPage);
    connect(m_last, &QPushButton::clicked, this, &PreviewDialog::lastPage);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &PreviewDialog::setZoomIndex);
    connect(print, &QPushButton::clicked, this, &PreviewDialog::printReport);
    connect(pdf, &QPushButton::clicked, this, &PreviewDialog::exportPdfFile);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it uses the label, buttons, zoom box and scroll area made above.
    showPage();
}

// For page width, A4 portrait is 210 / 25.4 * 96 = 793.7 pixels at 100%; a viewport 900 wide
// leaves 876, so the factor is about 1.10. A viewport of 124 pixels or less falls back to 1.0.
double PreviewDialog::zoom() const {
    const ZoomStep& z = kZooms[qBound(0, m_zoom->currentIndex(), int(std::size(kZooms)) - 1)];
    if (z.factor > 0) return z.factor;
    const double pagePx = m_report->layout().paperWidth() / 25.4 * 96.0;
    const int avail = m_area->viewport()->width() - 24;
    return pagePx > 0 && avail > 100 ? avail / pagePx : 1.0;
}

// Both pointers start null, so a call before the constructor sets them gets false. An empty
// selection (-1) also gives false, where zoom() clamps it to the first row.
bool PreviewDialog::fitsWidth() const {
    if (!m_zoom || !m_area) return false;
    const int i = m_zoom->currentIndex();
    return i >= 0 && i < int(std::size(kZooms)) && kZooms[i].factor <= 0;
}

// The page-width zoom follows the window.
void PreviewDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (fitsWidth()) showPage();
}

void PreviewDialog::firstPage() { setPage(0); }
void PreviewDialog::priorPage() { setPage(m_page - 1); }
void PreviewDialog::nextPage() { setPage(m_page + 1); }
void PreviewDialog::lastPage() { setPage(m_report->pageCount() - 1); }

// Callers may pass a page out of range. On the last of 5 pages nextPage asks for 5, gets 4 and
// returns without rendering again; an empty report stays at 0.
void PreviewDialog::setPage(int page) {
    const int n = m_report->pageCount();
    page = qBound(0, page, qMax(0, n - 1));
    if (page == m_page && !m_view->pixmap().isNull()) return;
    m_page = page;
    showPage();
}

// The index is not needed, as zoom() reads the box.
void PreviewDialog::setZoomIndex(int) { showPage(); }

void PreviewDialog::showPage() {
    const int n = m_report->pageCount();
    m_pageLabel->setText(QStringLiteral("第 %1 / %2 页").arg(n ? m_page + 1 : 0).arg(n));
    m_first->setEnabled(m_page > 0);
    m_prior->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < n);
    m_last->setEnabled(m_page + 1 < n);
    // A zoom of 150% asks for 144 dots per inch. The floor of 24 applies when a narrow window
    // makes the fitted page tiny.
    const QImage img = m_report->renderPage(m_page, qMax(24, qRound(96 * zoom())));
    m_view->setPixmap(QPixmap::fromImage(img));
}

void PreviewDialog::printReport() {
    QString why;
    // The cast is unchecked, so the module's function must have exactly the MakePrinter signature.
    // When there is no entry, the message shows the reason from why.
    const auto make = reinterpret_cast<MakePrinter>(ui::moduleEntry(INVFREE_PRINT_MODULE, kMakePrinter, &why));
    if (!make) {
        ui::info(QStringLiteral("无法打印: %1").arg(why), this);
        return;
    }
    // The factory hands over ownership; the printer is deleted when this method returns.
    const std::unique_ptr<Printer> printer(make());
    // The print dialog is made in the module but runs through the program's own modal helper.
    // Cancelling ends here without a message.
    if (!printer->choose(this, m_report->layout().name, m_report->pageCount(),
                         [](QDialog* d) { return ui::execModal(d); }))
        return;
    if (!m_report->print(*printer)) ui::info(QStringLiteral("打印时发生错误!"), this);
}

void PreviewDialog::exportPdfFile() {
    const QString base = m_report->layout().name.isEmpty() ? QStringLiteral("report") : m_report->layout().name;
    QString path = ui::saveFileDialog(QStringLiteral("PDF文件|*.pdf"),
                                      QDir::home().filePath(base + QStringLiteral(".pdf")),
                                      QStringLiteral("导出PDF"), this);
    if (path.isEmpty()) return;
    // A name such as "list.v2" becomes "list.v2.pdf", while "LIST.PDF" is kept.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    if (m_report->exportPdf(path))
        ui::info(QStringLiteral("PDF文件导出成功!"), this);
    else
        ui::info(QStringLiteral("PDF文件导出时发生错误!"), this);
}

} // namespace report
