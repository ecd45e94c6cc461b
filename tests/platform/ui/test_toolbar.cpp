// The bar buttons' size: their caption as measured in their own font, however often built.
#include "support/fixture.h"

#include "platform/ui/toolbar.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace {

TEST(BarButton, IsAsWideAsItsCaptionInItsFontEveryTimeItIsBuilt) {
    QWidget bar;
    QFont big = bar.font();
    big.setPointSize(big.pointSize() * 3);
    const struct {
        QString caption;
        bool bigFont;
    } cases[] = {
        {QStringLiteral("全部&A"), false},    {QStringLiteral("全部&A"), true},
        {QStringLiteral("商品期初&B"), false}, {QStringLiteral("商品期初&B"), true},
        {QStringLiteral("退出&Q"), false},    {QStringLiteral("退出&Q"), true},
    };
    // The second round repeats each caption in both fonts, so a width kept from an earlier build
    // under the caption alone would show up here.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            // Set before the button is built, because the button takes its font from the bar.
            bar.setFont(c.bigFont ? big : QFont());
            ui::BarButton* b = ui::barButton(&bar, QStringLiteral("b"), c.caption);
            // The "&" only marks the shortcut letter and is not drawn, so it must not count. A 90
            // pixel text gives 104, unless kBarButtonWidth is larger.
            const int text = QFontMetrics(b->font()).horizontalAdvance(QString(c.caption).remove(QLatin1Char('&')));
            EXPECT_EQ(b->width(), std::max(ui::kBarButtonWidth, text + 14))
                << qPrintable(c.caption) << (c.bigFont ? " big" : "") << " round " << round;
            EXPECT_EQ(b->height(), ui::kBarButtonHeight);
            delete b;
        }
    }
}

} // namespace
