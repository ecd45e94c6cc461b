/*
 * Checks that runPicker shows a registered dialog modally and reports a choice through a counter
 * the dialog sets. The counter is passed by reference: it is zeroed before the dialog opens and
 * read after it closes, where 2 means chosen and 1 closed without choice.
 */
#include "frames/picker.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"
#include "support/fixture.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

class FakePicker : public QDialog {};
// The registry keeps the created dialog in this variable, and freePickers sets it back to null.
FakePicker* fakePicker = nullptr;

class PickerTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        shell::registerFormClass<FakePicker>(QStringLiteral("Tsp_flselect_frm"), fakePicker);
    }
    // The dialog is freed while its class is still registered, and the global fl_select is emptied
    // so no choice reaches the next test.
    void TearDown() override {
        frames::freePickers({QStringLiteral("Tsp_flselect_frm")});
        shell::unregisterForm(QStringLiteral("Tsp_flselect_frm"));
        fl_select = {};
        HomeTest::TearDown();
    }
};

TEST_F(PickerTest, ChoiceIsReadFromTheCounter) {
    rec->onModal([](QDialog* d) {
        EXPECT_EQ(d, fakePicker);
        EXPECT_EQ(fl_select.close_count, 0);
        fl_select = {QStringLiteral("0001"), QStringLiteral("五金"), 2};
        return int(QDialog::Accepted);
    });
    // A stale 2 from an earlier choice must be gone when the dialog opens.
    fl_select.close_count = 2;
    EXPECT_TRUE(frames::runPicker(QStringLiteral("Tsp_flselect_frm"), fl_select.close_count));
    EXPECT_EQ(fl_select.code, QStringLiteral("0001"));
    ASSERT_NE(fakePicker, nullptr);
}

TEST_F(PickerTest, ClosingWithoutChoiceAndReuse) {
    int shown = 0;
    rec->onModal([&shown](QDialog*) {
        ++shown;
        fl_select.close_count = 1;
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(frames::runPicker(QStringLiteral("Tsp_flselect_frm"), fl_select.close_count));
    FakePicker* first = fakePicker;
    EXPECT_FALSE(frames::runPicker(QStringLiteral("Tsp_flselect_frm"), fl_select.close_count));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(fakePicker, first); // the instance of the variable is used again
    frames::freePickers({QStringLiteral("Tsp_flselect_frm")});
    EXPECT_EQ(fakePicker, nullptr);
}

// Without a registered class the counter is not even zeroed.
TEST_F(PickerTest, UnregisteredPickerDoesNothing) {
    int counter = 2;
    EXPECT_FALSE(frames::runPicker(QStringLiteral("Tsp_nosuch_frm"), counter));
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_EQ(counter, 2);
}

} // namespace
