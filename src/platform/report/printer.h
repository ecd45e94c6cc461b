#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace report {

// A printer the user chose, made by the print module (printer.cpp): the print dialog and the
// printer come from Qt's print support, which the program then loads only to print. Only Qt's
// own types cross between the two.
class Printer {
public:
    virtual ~Printer() = default;
    // Asks for the printer in Qt's print dialog, run through exec, with pages to choose from;
    // false when it is not accepted.
    virtual bool choose(QWidget* parent, const QString& docName, int pages,
                        const std::function<int(QDialog*)>& exec) = 0;
    // What to paint on, printing the whole page.
    virtual QPagedPaintDevice& device() = 0;
    virtual int resolution() const = 0;
    // The range of pages chosen, from 1; 0 for both when every page is to be printed.
    virtual int fromPage() const = 0;
    virtual int toPage() const = 0;
    // The file printed into when the printer writes a PDF file, else empty.
    virtual QString pdfFile() const = 0;
};

// The module's entry, by this name: a printer yet to be chosen.
using MakePrinter = Printer* (*)();
inline constexpr char kMakePrinter[] = "invfree_make_printer";

} // namespace report
