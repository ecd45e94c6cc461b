// The lists of borrowing, lending and gifts show an empty total, quantity, price or amount as 0
// in its mask, in the upper grid and in the lines.
#include "frames/document_list.h"
#include "frames/document_types.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// The lists whose figures read 0 when empty: those of borrowing and lending, and the gift
// lists that work as the borrow-in list.
const char* const kZeroWhenEmpty[] = {"jrd", "jrghd", "jcd", "jcghd", "hzd", "zsd"};

using ListEmptyFigures = LoggedInTest;

TEST_F(ListEmptyFigures, ShowAsZeroInTheirMask) {
    login(QStringLiteral("00000"), QStringLiteral("管理员"), QString(), 3);
    QStringList seen;
    for (const frames::DocumentTypeRow& t : frames::documentTypes()) {
        if (std::find_if(std::begin(kZeroWhenEmpty), std::end(kZeroWhenEmpty),
                         [&](const char* c) { return t.code == QLatin1String(c); }) == std::end(kZeroWhenEmpty))
            continue;
        SCOPED_TRACE(t.code.toStdString());
        seen << t.code;
        run(QStringLiteral("insert into %1 (djbh,sfsh,sfzf) values ('T1','N','N')").arg(t.headerTable), {});
        run(QStringLiteral("insert into %1 (djbh,spbh) values ('T1','P1')").arg(t.lineTable), {});
        const shell::FormFactory* f = shell::findForm(t.className(u"gl"));
        ASSERT_NE(f, nullptr);
        QPointer<frames::DocumentListFrame> l = qobject_cast<frames::DocumentListFrame*>(f->create());
        ASSERT_NE(l.data(), nullptr);
        l->show();
        QApplication::processEvents();
        ASSERT_EQ(l->ADOQuery1->recordCount(), 1);
        ASSERT_EQ(l->ClientDataSet1->recordCount(), 1);
        const struct {
            grid::DBGrid* grid;
            const char* field;
        } cells[] = {{l->DBGridEh1, "ze"}, {l->DBGridEh2, "sl"}, {l->DBGridEh2, "dj"}, {l->DBGridEh2, "je"}};
        for (const auto& c : cells) {
            const int col = c.grid->columnIndex(QString::fromLatin1(c.field));
            ASSERT_GE(col, 0) << c.field;
            EXPECT_EQ(c.grid->displayText(0, col), QStringLiteral("0")) << c.field;
            EXPECT_EQ(c.grid->model()->index(0, col).data().toString(), QStringLiteral("0")) << c.field;
        }
        // A figure that is there shows as before.
        run(QStringLiteral("update %1 set je=2.5").arg(t.lineTable), {});
        l->SpeedButton1Click();
        const int je = l->DBGridEh2->columnIndex(QStringLiteral("je"));
        EXPECT_EQ(l->DBGridEh2->displayText(0, je), QStringLiteral("2.5"));
        delete l.data();
    }
    EXPECT_EQ(seen.size(), int(std::size(kZeroWhenEmpty)));
}

} // namespace
