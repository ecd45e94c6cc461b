/*
 * Checks the ui message, file and modal calls against the recorder `rec`, which stands in for the
 * user so that no box waits for a click. Each recorder test scripts an answer, a path or a
 * callback first, makes the ui call, then reads back what was recorded; the script has to come
 * before the call that uses it. The filter test needs no recorder, and the last test also drives a
 * real QFileDialog, since its file mode decides which names are accepted.
 */
#include "support/fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/seam.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// A handler of the kind windows have: acts only when the user says yes.
int deleteIfConfirmed(int rows) {
    if (!ui::ask(QStringLiteral("真的要删除吗?"))) return rows;
    ui::info(QStringLiteral("删除成功!"));
    return rows - 1;
}

using UiSeam = HomeTest;

TEST_F(UiSeam, QuestionFollowsScriptedAnswer) {
    rec->answerNo();
    EXPECT_EQ(deleteIfConfirmed(3), 3);
    rec->answerYes();
    EXPECT_EQ(deleteIfConfirmed(3), 2);
    // Unscripted questions are answered No, so a forgotten answer never deletes.
    EXPECT_EQ(deleteIfConfirmed(3), 3);
    // One for the No, two for the Yes (the question and the info box after it), one for the
    // unscripted question: 1 + 2 + 1 = 4.
    ASSERT_EQ(rec->messages().size(), 4);
    EXPECT_EQ(rec->messages()[0].buttons, QMessageBox::Yes | QMessageBox::No);
}

// Only questions use up answers. If the first info box took the Yes, the first question would get
// the No.
TEST_F(UiSeam, InfoBoxesBetweenQuestionsKeepTheScript) {
    rec->answerYes();
    rec->answerNo();
    ui::info(QStringLiteral("请先选择商品!"));
    EXPECT_TRUE(ui::ask(QStringLiteral("第一问?")));
    ui::info(QStringLiteral("已保存"));
    EXPECT_FALSE(ui::ask(QStringLiteral("第二问?")));
    EXPECT_EQ(rec->messages().size(), 4);
}

TEST_F(UiSeam, RecordedMessageCarriesTitleTextAndIcon) {
    ui::info(QStringLiteral("公司名称不能为空!"));
    ui::warning(QStringLiteral("磁盘已满"));
    ASSERT_EQ(rec->messages().size(), 2);
    EXPECT_EQ(rec->messages()[0].title, QStringLiteral("信息框"));
    EXPECT_EQ(rec->messages()[0].text, QStringLiteral("公司名称不能为空!"));
    EXPECT_EQ(rec->messages()[0].icon, QMessageBox::Information);
    EXPECT_EQ(rec->messages()[1].icon, QMessageBox::Warning);
    EXPECT_TRUE(rec->saw(QStringLiteral("磁盘已满")));
}

TEST_F(UiSeam, SaveDialogReturnsScriptedPathOrNothing) {
    rec->chooseFile(homeFile(QStringLiteral("a.BAK")));
    // The second argument is the suggested name; it comes back below as the request's `start`,
    // while the result is the scripted path.
    EXPECT_EQ(ui::saveFileDialog(QStringLiteral("*.BAK|*.BAK|所有文件|*.*"), QStringLiteral("invfree20261231")),
              homeFile(QStringLiteral("a.BAK")));
    rec->chooseFile(QString()); // the user pressed Cancel
    EXPECT_TRUE(ui::saveFileDialog(QStringLiteral("*.BAK|*.BAK")).isEmpty());
    EXPECT_TRUE(ui::openFileDialog(QStringLiteral("*.BAK|*.BAK")).isEmpty()); // nothing scripted
    // A cancelled and an unscripted request are recorded too, so the count is 3 although one path
    // was returned.
    ASSERT_EQ(rec->fileRequests().size(), 3);
    EXPECT_EQ(rec->fileRequests()[0].filter, QStringLiteral("*.BAK (*.BAK);;所有文件 (*.*)"));
    EXPECT_EQ(rec->fileRequests()[0].start, QStringLiteral("invfree20261231"));
}

TEST(UiFilter, ConvertsPairsToQtForm) {
    EXPECT_EQ(ui::toQtFilter(QStringLiteral("Excel文件|*.xls;*.xlsx")),
              QStringLiteral("Excel文件 (*.xls *.xlsx)"));
    EXPECT_EQ(ui::toQtFilter(QString()), QString());
    // A lone part without a "|" serves as both label and pattern.
    EXPECT_EQ(ui::toQtFilter(QStringLiteral("*.BAK")), QStringLiteral("*.BAK (*.BAK)"));
}

TEST_F(UiSeam, ModalDialogIsDrivenByCallbackAndNeverBlocks) {
    QDialog d;
    auto* edit = new QLineEdit(&d);
    edit->setObjectName(QStringLiteral("Edit1"));
    EXPECT_EQ(ui::execModal(&d), QDialog::Rejected); // no script: rejected unseen
    rec->onModal([](QDialog* dlg) {
        dlg->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("张三"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::execModal(&d), QDialog::Accepted);
    EXPECT_EQ(edit->text(), QStringLiteral("张三"));
    // The unscripted run counts as well.
    EXPECT_EQ(rec->modalCount(), 2);
}

} // namespace

namespace {

// The restore dialog hands back "b1" as typed, where the plain open dialog would refuse a
// name that does not exist; the program then adds the extension itself.
TEST_F(UiSeam, AnOpenDialogThatLeavesTheCheckToTheCallerTakesAMissingName) {
    const QString typed = homeFile(QStringLiteral("b1"));
    const auto any = ui::makeOpenDialog(nullptr, QStringLiteral("恢复数据库"), home(),
                                        ui::toQtFilter(QStringLiteral("*.BAK|*.BAK|所有文件|*.*")), false);
    // Set before show(), so that Qt's own widgets are used and selectFile() and accept() work
    // without a desktop dialog.
    any->setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(any->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(any->acceptMode(), QFileDialog::AcceptOpen);
    any->show();
    any->selectFile(typed);
    // accept() is protected in QFileDialog but public in QDialog; the virtual call through the
    // base still runs the file dialog's own check of the name.
    static_cast<QDialog*>(any.get())->accept(); // as the dialog's own button does
    EXPECT_EQ(any->result(), QDialog::Accepted);
    EXPECT_EQ(any->selectedFiles(), QStringList{typed});

    const auto existing = ui::makeOpenDialog(nullptr, QString(), home(), QString(), true);
    EXPECT_EQ(existing->fileMode(), QFileDialog::ExistingFile);

    rec->chooseFile(typed);
    EXPECT_EQ(ui::openAnyFileDialog(QStringLiteral("*.BAK|*.BAK")), typed);
    EXPECT_EQ(rec->fileRequests().last().kind, ui::Recorder::FileRequest::OpenAny);
}

} // namespace
