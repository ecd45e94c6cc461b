// The print module: Qt's print dialog and printer behind report::Printer. The program opens it
// when something is printed (see Report::print).
#include "platform/report/printer.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class ChosenPrinter final : public report::Printer {
public:
    bool choose(QWidget* parent, const QString& docName, int pages,
                const std::function<int(QDialog*)>& exec) override {
        m_printer.setDocName(docName);
        QPrintDialog dlg(&m_printer, parent);
        dlg.setWindowTitle(QStringLiteral("打印"));
        dlg.setMinMax(1, qMax(1, pages));
        if (exec(&dlg) != QDialog::Accepted) return false;
        // Puts the origin at the paper's corner instead of inside the printer's margins, so
        // positions count from the paper's edge.
        m_printer.setFullPage(true);
        return true;
    }
    QPagedPaintDevice& device() override { return m_printer; }
    int resolution() const override { return m_printer.resolution(); }
    int fromPage() const override { return ranged() ? m_printer.fromPage() : 0; }
    int toPage() const override { return ranged() ? m_printer.toPage() : 0; }
    QString pdfFile() const override {
        return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
    }

private:
    // Both ends go through this test, so they are either a real range or 0 together; a choice of
    // all pages gives 0 and 0.
    bool ranged() const { return m_printer.printRange() == QPrinter::PageRange && m_printer.fromPage() > 0; }

    // Works at the printer's own resolution, so painting has to scale by resolution().
    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

// The unmangled name must equal kMakePrinter, the string the program looks up. The caller owns the
// new printer.
extern "C" Q_DECL_EXPORT report::Printer* invfree_make_printer() { return new ChosenPrinter; }
