/*
 * Checks that Qt's own widgets show Chinese texts once the toolkit translator is installed. The
 * fixture installs it before each test builds its widgets and takes it out afterwards, so other
 * tests keep the default texts.
 */
#include "platform/ui/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <memory>

namespace {

class ToolkitTexts : public ::testing::Test {
protected:
    void SetUp() override {
        translator = ui::installToolkitTranslations(*qApp);
        ASSERT_NE(translator, nullptr) << "the toolkit's translations are not installed";
    }
    void TearDown() override {
        // Removed before it is deleted, so the application never looks up a text in a dead
        // translator.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QTranslator* translator = nullptr;
};

TEST_F(ToolkitTexts, AFileDialogSpeaksChinese) {
    QFileDialog dialog(nullptr, QStringLiteral("备份数据库"));
    // Only Qt's own dialog has the button box searched for below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("取消"))) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Cancel")));
}

TEST_F(ToolkitTexts, AnEditBoxMenuSpeaksChinese) {
    QLineEdit edit;
    // The caller owns this menu.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    // Matches part of the text, as an action may also carry a shortcut.
    EXPECT_TRUE(texts.filter(QStringLiteral("粘贴")).size() == 1) << texts.join('|').toStdString();
}

} // namespace
