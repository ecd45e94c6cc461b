// Libraries that only some windows use come with their first use, not with the process: a
// program that starts without showing a chart or printing never loads Qt Charts, the OpenGL
// libraries it brings or Qt's print support. Each test makes the first use of its own.
#include "platform/report/reportsample.h"
#include "support/fixture.h"

#include "platform/chart/barchart.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/module.h"

#include <QCoreApplication>
#include <QImage>

#include <dlfcn.h>

namespace {

bool loaded(const char* library) {
    void* h = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (h) ::dlclose(h);
    return h != nullptr;
}

const char* const kChartLibraries[] = {"libQt6Charts.so.6", "libQt6OpenGL.so.6", "libQt6OpenGLWidgets.so.6"};

} // namespace

class ModuleTest : public HomeTest {};

TEST_F(ModuleTest, ChartLibrariesComeWithTheFirstChart) {
    for (const char* lib : kChartLibraries)
        EXPECT_FALSE(loaded(lib)) << lib;
    chart::BarChart c;
    c.setCategories({QStringLiteral("一月"), QStringLiteral("二月")});
    c.addSeries(QStringLiteral("销售额"), {10, 20}, Qt::red);
    ASSERT_NE(c.chart(), nullptr);
    for (const char* lib : kChartLibraries)
        EXPECT_TRUE(loaded(lib)) << lib;
    const QImage img = c.picture();
    ASSERT_FALSE(img.isNull());
    int red = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor px = img.pixelColor(x, y);
            red += px.red() > 200 && px.green() < 60 && px.blue() < 60;
        }
    EXPECT_GT(red, 100);
}

// The print dialog is Qt's own, shown through the program's modal seam as before.
TEST_F(ModuleTest, PrintSupportComesWithTheFirstPrint) {
    const char* const printSupport = "libQt6PrintSupport.so.6";
    EXPECT_FALSE(loaded(printSupport));
    auto lines = reportLines(3);
    report::Report r;
    r.setLayout(report::defaultListLayout(QStringLiteral("采购进货单"), lineColumns(), listMemos({})));
    r.setDataSet(QStringLiteral("master"), lines.get());
    ASSERT_TRUE(r.prepare());
    report::PreviewDialog preview(&r);
    EXPECT_FALSE(loaded(printSupport));
    QStringList shown;
    rec->onModal([&](QDialog* d) {
        shown << QString::fromLatin1(d->metaObject()->className()) + QLatin1Char('/') + d->windowTitle();
        return int(QDialog::Rejected);
    });
    preview.printReport();
    EXPECT_EQ(shown, QStringList{QStringLiteral("QPrintDialog/打印")});
    EXPECT_TRUE(loaded(printSupport));
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join('|').toStdString();
}

// A module that is not there, or not this program's, is named in Chinese with the folder it
// belongs in, not in the loader's English. Last in the file: the second case opens the print
// module for good.
TEST_F(ModuleTest, AMissingModuleIsNamedInChineseWithItsFolder) {
    const QString folder = QCoreApplication::applicationDirPath();
    const struct {
        const char* file;
        const char* entry;
        QString says;
    } cases[] = {
        {"libinvfree_absent.so", "invfreeMakeNothing",
         QStringLiteral("程序文件夹(%1)中缺少模块文件 libinvfree_absent.so, 请把它与程序放在一起。").arg(folder)},
        {INVFREE_PRINT_MODULE_FILE, "invfreeMakeNothing",
         QStringLiteral("模块文件 %1/%2 不是本程序这一版的模块(缺少 invfreeMakeNothing)。")
             .arg(folder, QStringLiteral(INVFREE_PRINT_MODULE_FILE))},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_EQ(ui::moduleEntry(c.file, c.entry, &why), nullptr) << c.file;
        EXPECT_EQ(why.toStdString(), c.says.toStdString()) << c.file;
        // Asked again, the same answer without a second try.
        EXPECT_EQ(ui::moduleEntry(c.file, c.entry, &why), nullptr) << c.file;
        EXPECT_EQ(why.toStdString(), c.says.toStdString()) << c.file;
    }
}
