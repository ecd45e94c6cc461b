// The chart libraries come with the first chart, not with the process: a program that starts
// without showing a chart never loads Qt Charts or the OpenGL libraries it brings. Alone in its
// executable, so that no other test has made a chart before.
#include "support/fixture.h"

#include "platform/chart/barchart.h"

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

class ChartModuleTest : public HomeTest {};

TEST_F(ChartModuleTest, ChartLibrariesComeWithTheFirstChart) {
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
