/*
 * Opens one list window built from the accounts' descriptor and checks its add, modify and query
 * dialogs, once for each dialog layout. The fixture creates and shows the list after login. A test
 * then hands withDialog a tool button and a callback, and the callback works the dialog while it
 * is modal. Messages are checked through the recorder `rec`. What was stored is read back from the
 * table by a separate query, so the comparison does not depend on what the dialog or the list
 * believes.
 */
#include "basedata/sp_zhxx.h"
#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"
#include "platform/db/query.h"
#include "support/logintest.h"
#include "support/modal_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A list whose dialogs come from its descriptor alone.
class PlainList : public frames::BaseDataListFrame {
public:
    using BaseDataListFrame::BaseDataListFrame;

protected:
    frames::BaseDataDialog* createDialog(DialogKind kind) override {
        return new frames::BaseDataDialog(this, kind);
    }
};

// The accounts' descriptor in the layout under test.
frames::BaseDataSpec accounts(frames::DialogLayout layout) {
    // The overrides go into a local copy, so the window class's own descriptor stays as it is for
    // other tests.
    frames::BaseDataSpec s = Tsp_zhxx_frm::descriptor();
    // The placement test looks for "red" in the style sheet of the first label, and this flag is
    // what puts it there.
    s.fields[0].red = true;
    s.dialogLayout = layout;
    s.dialogSize = s.queryDialogSize = QSize(436, 300);
    return s;
}

struct Layout {
    const char* name;
    frames::DialogLayout layout;
    bool besideEachOther; // the second box beside the first, or under it
};

class BaseDataDialogTest : public LoggedInTest, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        list = std::make_unique<PlainList>(accounts(GetParam().layout));
        list->show();
    }
    void TearDown() override {
        // The list is destroyed while everything the base fixture set up still exists, the reverse
        // of the order in SetUp.
        list.reset();
        LoggedInTest::TearDown();
    }
    void withDialog(QToolButton* button, const std::function<void(frames::BaseDataDialog&)>& drive) {
        withModalDialog(*rec, button, drive);
    }
    QStringList rows() {
        // One string per row with the columns joined by bars; empty remarks leave a trailing bar,
        // as in "基本户|6222|张三|".
        db::Query q;
        q.sql().add(QStringLiteral("select zhmc, zh, khr, bz from sp_zhxxb order by zhmc"));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QStringList{q.fieldByName("zhmc").asString(), q.fieldByName("zh").asString(),
                               q.fieldByName("khr").asString(), q.fieldByName("bz").asString()}
                       .join(QLatin1Char('|'));
        return out;
    }
    std::unique_ptr<PlainList> list;
};

// One descriptor, two layouts: the boxes two to a row or one a row, the remarks across under them.
TEST_P(BaseDataDialogTest, TheLayoutSettingPlacesTheBoxes) {
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        QWidget* name = d.box(QStringLiteral("zhmc"));
        QWidget* number = d.box(QStringLiteral("zh"));
        QWidget* holder = d.box(QStringLiteral("khr"));
        QWidget* memo = d.box(QStringLiteral("bz"));
        ASSERT_TRUE(name && number && holder && memo);
        EXPECT_EQ(name, d.Edit1);
        EXPECT_EQ(memo, d.Memo1);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("添加账户信息"));
        if (GetParam().besideEachOther) {
            EXPECT_EQ(number->y(), name->y());
            // A box at x 80 with width 120 covers pixels 80 to 199, so x + width - 1 is its last
            // column and the second box has to start at 200 or later.
            EXPECT_GT(number->x(), name->x() + name->width() - 1);
            // The third box is back at the x of the first: the row wrapped after two boxes.
            EXPECT_EQ(holder->x(), name->x());
        } else {
            EXPECT_EQ(number->x(), name->x());
            EXPECT_GT(number->y(), name->y());
            EXPECT_GT(holder->y(), number->y());
        }
        EXPECT_GT(holder->y(), name->y());
        EXPECT_GT(memo->y(), holder->y());
        EXPECT_GE(memo->width(), name->width());
        EXPECT_TRUE(d.labels.first()->styleSheet().contains(QStringLiteral("red")));
        d.reject();
    });
}

TEST_P(BaseDataDialogTest, AddWritesTheBoxesAndRefusesAnEmptyOrTakenName) {
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        // Nothing has been typed yet. The refusal must leave the dialog open, since the rest of
        // the callback goes on in it.
        d.SpeedButton1->click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("账户名称不能为空!"));
        d.setText(QStringLiteral("zhmc"), QStringLiteral("基本户"));
        d.setText(QStringLiteral("zh"), QStringLiteral("6222"));
        d.setText(QStringLiteral("khr"), QStringLiteral("张三"));
        d.setText(QStringLiteral("bz"), QStringLiteral("主账户"));
        // The answer is set before the click because the question comes up during it. Yes keeps
        // the dialog open with cleared boxes, ready for the second attempt.
        rec->answerYes();
        d.SpeedButton1->click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("还要添加数据吗?"));
        EXPECT_TRUE(d.text(QStringLiteral("zh")).isEmpty()) << "cleared for the next";
        // This name is taken by the row saved a moment ago in the same dialog.
        d.setText(QStringLiteral("zhmc"), QStringLiteral("基本户"));
        d.SpeedButton1->click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("已经存在这个账户名称,请输入另外一个!"));
        d.reject();
    });
    EXPECT_EQ(rows(), QStringList{QStringLiteral("基本户|6222|张三|主账户")});
}

TEST_P(BaseDataDialogTest, ModifyAndQueryWorkOnTheListsRows) {
    run(QStringLiteral("insert into sp_zhxxb (zhmc,zh,khr,bz) values ('基本户','6222','张三','')"), {});
    run(QStringLiteral("insert into sp_zhxxb (zhmc,zh,khr,bz) values ('一般户','9555','李四','')"), {});
    // The list was opened in SetUp, before these rows existed, so it has to read the table again
    // before it has a row to modify.
    list->SpeedButton1->click();
    list->ADOQuery1->first(); // 一般户 before 基本户 by name
    withDialog(list->SpeedButton3, [&](frames::BaseDataDialog& d) {
        EXPECT_EQ(d.text(QStringLiteral("zh")), QStringLiteral("9555"));
        // This name belongs to the other row, so the save is refused and the dialog stays open for
        // another try.
        d.setText(QStringLiteral("zhmc"), QStringLiteral("基本户"));
        d.SpeedButton1->click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("已经存在这个账户名称,请输入另外一个!"));
        d.setText(QStringLiteral("zhmc"), QStringLiteral("一般户二"));
        d.setText(QStringLiteral("bz"), QStringLiteral("改"));
        d.SpeedButton1->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("一般户二|9555|李四|改"), QStringLiteral("基本户|6222|张三|")}));
    withDialog(list->SpeedButton5, [&](frames::BaseDataDialog& d) {
        d.setText(QStringLiteral("zhmc"), QStringLiteral("基本户"));
        d.SpeedButton1->click();
        // Running a query does not close the dialog, so it is closed here; the list keeps the
        // filtered rows.
        d.reject();
    });
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
    EXPECT_EQ(list->ADOQuery1->fieldByName("zh").asString(), QStringLiteral("6222"));
}

// PairsToARow has to meet the same expectations as TwoToARow for this descriptor. The last
// argument names each instance after its layout; gtest accepts letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Layouts, BaseDataDialogTest,
                         ::testing::Values(Layout{"TwoToARow", frames::DialogLayout::TwoToARow, true},
                                           Layout{"OneARow", frames::DialogLayout::OneARow, false},
                                           Layout{"PairsToARow", frames::DialogLayout::PairsToARow, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
