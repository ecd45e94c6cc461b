#include "frames/basedatalist.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Pixels of the picture that are plainly blue (the caption's colour while enabled).
int bluePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.blue() > 150 && c.red() < 90 && c.green() < 90;
        }
    return n;
}

// A list's tool button shows its caption blue while it can be pressed and grey, as every
// disabled control of the style, once the operator lacks its right.
TEST(ToolButtons, ADisabledCaptionGreysWithItsIcon) {
    QWidget bar;
    QToolButton* b = frames::listToolButton(&bar, "SpeedButton2", QStringLiteral("添加&N"));
    bar.resize(200, 60);
    bar.show();
    EXPECT_EQ(b->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::blue));
    EXPECT_GT(bluePixels(b->grab().toImage()), 0);

    b->setEnabled(false);
    const QColor disabled = b->palette().color(QPalette::Disabled, QPalette::ButtonText);
    EXPECT_NE(disabled, QColor(Qt::blue));
    EXPECT_EQ(disabled, QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_EQ(bluePixels(b->grab().toImage()), 0);

    const QString shots = qEnvironmentVariable("INVFREE_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QToolButton* on = frames::listToolButton(&bar, "SpeedButton3", QStringLiteral("修改&E"));
        on->move(60, 0);
        on->show();
        bar.grab().save(QDir(shots).filePath(QStringLiteral("tool_buttons.png")));
    }
}

} // namespace
