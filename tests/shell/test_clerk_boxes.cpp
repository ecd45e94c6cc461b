// The drop-down and date boxes of the editors and query dialogs as a clerk works them with the
// mouse and the keys: an open list or calendar gives way to a click elsewhere and to Esc, and
// digits typed over a shown date replace the part under the cursor.
#include "frames/document_editor.h"
#include "frames/document_types.h"
#include "platform/db/memtable.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

// Texts and dates in failure messages as they read.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
static void PrintTo(const QDate& date, std::ostream* os) { *os << date.toString(Qt::ISODate).toStdString(); }

namespace {

using frames::DocumentEditorFrame;
using frames::DocumentType;

// The mouse as the window system delivers it: into the window under the pointer, where an
// open popup takes it first. Pressed and released apart, as a hand does.
void clickAsUser(QWidget* target, QPoint at) {
    QWindow* window = target->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint in = window->mapFromGlobal(target->mapToGlobal(at));
    QTest::mousePress(window, Qt::LeftButton, {}, in);
    QApplication::processEvents();
    QTest::mouseRelease(window, Qt::LeftButton, {}, in);
    QApplication::processEvents();
}
void clickAsUser(QWidget* target) { clickAsUser(target, target->rect().center()); }

// The drop-down arrow of a combo or a calendar date box.
void clickArrow(QWidget* box) {
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = true;
    clickAsUser(box,
                box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box).center());
}

// A click into a box's text that leaves the cursor before character `index`.
void clickIntoText(QLineEdit* text, int index) {
    for (int x = 0; x < text->width(); ++x) {
        const QPoint at(x, text->height() / 2);
        if (text->cursorPositionAt(at) == index) {
            clickAsUser(text, at);
            return;
        }
    }
    ADD_FAILURE() << "no place in " << text->text().toStdString() << " before " << index;
}

// Keys into the focused window, as the keyboard sends them.
void typeAsUser(QWidget* window, const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window->windowHandle(), *c);
    QApplication::processEvents();
}

void pressAsUser(QWidget* window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
    QApplication::processEvents();
}

bool popupShown(QComboBox* box) {
    return (box->completer() && box->completer()->popup()->isVisible()) || box->view()->isVisible();
}

class ClerkBoxes : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spdwmc,spjj,spty) values ('P1','螺丝','个',2,'N')"), {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','A仓库'),('C2','B仓库')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('W1','甲单位','N')"), {});
        run(QStringLiteral("insert into sp_wldw_lxrb (id,wldwbh,xm) values (5,'W1','Alice'),(6,'W1','Bob')"), {});
        run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('Cash'),('Card')"), {});
        run(QStringLiteral("insert into sp_zffsb (zffs) values ('Bank'),('Post')"), {});
    }
    void TearDown() override {
        delete window.data();
        LoggedInTest::TearDown();
    }
    // The registered window of the class, shown and active.
    QWidget* open(const QString& cls) {
        delete window.data();
        const shell::FormFactory* f = shell::findForm(cls);
        EXPECT_NE(f, nullptr) << cls.toStdString();
        window = f ? f->create() : nullptr;
        if (!window) return nullptr;
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        return window;
    }
    DocumentEditorFrame* openEditor(DocumentType t) {
        return qobject_cast<DocumentEditorFrame*>(open(frames::documentType(t).className(u"gladd")));
    }
    QPointer<QWidget> window;
};

struct Box {
    DocumentType type;
    const char* combo; // the drop-down typed into
    const char* typed; // the start of one of its items
};

const Box kBoxes[] = {
    {DocumentType::Cgzh, "ComboBox120", "A"}, // warehouse
    {DocumentType::Spdb, "ComboBox1", "A"},   // warehouse out of
    {DocumentType::Skd, "ComboBox67", "B"},   // payment method
    {DocumentType::Cgdd, "ComboBox92", "C"},  // settlement method
    {DocumentType::Cgdd, "ComboBox51", "A"},  // contact
};

// Gives the editor its partner W1 (so the contacts are there) and types into the box until
// its list pops up.
QComboBox* typeIntoBox(DocumentEditorFrame* e, const Box& c) {
    if (e->Edit3 && e->Edit3->isEnabled()) {
        clickAsUser(e->Edit3);
        typeAsUser(e, "W1");
        pressAsUser(e, Qt::Key_Tab);
    }
    auto* box = e->findChild<QComboBox*>(QString::fromLatin1(c.combo));
    if (!box) return nullptr;
    EXPECT_GT(box->count(), 0) << c.combo;
    clickAsUser(box->lineEdit());
    EXPECT_EQ(QApplication::focusWidget(), box);
    typeAsUser(e, c.typed);
    EXPECT_TRUE(popupShown(box)) << c.combo;
    return box;
}

// After a click in another box while a list is up, the focus is there and the next keys go
// there: "A" then "DW000001" no longer ends as "ADW000001" in the warehouse box.
TEST_F(ClerkBoxes, AClickInAnotherBoxWhileTheListIsUpMovesTheFocusThere) {
    for (const bool byArrow : {false, true})
        for (const Box& c : kBoxes) {
            SCOPED_TRACE(std::string(c.combo) + (byArrow ? " dropped by its arrow" : " typed into"));
            DocumentEditorFrame* e = openEditor(c.type);
            ASSERT_NE(e, nullptr);
            QComboBox* box = typeIntoBox(e, c);
            ASSERT_NE(box, nullptr);
            if (byArrow) {
                pressAsUser(e, Qt::Key_Escape);
                clickArrow(box);
                ASSERT_TRUE(box->view()->isVisible());
            }
            rec->clear();
            QLineEdit* other = e->Edit10; // 备注
            ASSERT_NE(other, nullptr);
            clickAsUser(other);
            EXPECT_FALSE(popupShown(box));
            EXPECT_EQ(QApplication::focusWidget(), other);
            typeAsUser(e, "DW000001");
            EXPECT_EQ(other->text(), QStringLiteral("DW000001"));
            EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed));
            EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join(u'|').toStdString();
        }
}

TEST_F(ClerkBoxes, AClickInAnotherBoxWhileTheCalendarIsUpMovesTheFocusThere) {
    DocumentEditorFrame* e = openEditor(DocumentType::Cgzh);
    ASSERT_NE(e, nullptr);
    QDateEdit* date = e->DateTimePicker1;
    date->setDate(QDate(2026, 3, 1));
    clickArrow(date);
    ASSERT_NE(date->calendarWidget(), nullptr);
    ASSERT_TRUE(date->calendarWidget()->isVisible());
    clickAsUser(e->Edit10);
    EXPECT_FALSE(date->calendarWidget()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), e->Edit10);
    typeAsUser(e, "15");
    EXPECT_EQ(e->Edit10->text(), QStringLiteral("15"));
    EXPECT_EQ(date->date(), QDate(2026, 3, 1));
}

// Esc while the list is up closes the list alone; the next Esc closes the editor as Esc in any
// box does, asking first since the document is not saved.
TEST_F(ClerkBoxes, EscWhileTheListIsUpClosesTheListOnly) {
    for (const Box& c : kBoxes) {
        SCOPED_TRACE(c.combo);
        DocumentEditorFrame* e = openEditor(c.type);
        ASSERT_NE(e, nullptr);
        if (c.type != DocumentType::Skd) {
            clickAsUser(e->Edit5);
            typeAsUser(e, "P1");
            pressAsUser(e, Qt::Key_Return);
            ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
        }
        QComboBox* box = typeIntoBox(e, c);
        ASSERT_NE(box, nullptr);
        rec->clear();
        pressAsUser(e, Qt::Key_Escape);
        EXPECT_FALSE(popupShown(box));
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join(u'|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed));

        rec->answerNo();
        pressAsUser(e, Qt::Key_Escape);
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据没有保存,真的要退出吗?")});
        EXPECT_TRUE(e->isVisible());
    }
}

// Digits typed where a date stands replace the part under the cursor; the arrows step it.
struct Typing {
    int cursor;       // where the click leaves the cursor in the shown text
    const char* keys; // digits, "+" and "-" for the arrow keys, "|" for a click at the cursor again
    QDate expected;
};

void typeIntoDate(QDateEdit* date, const Typing& t) {
    auto* text = date->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    clickIntoText(text, t.cursor);
    ASSERT_EQ(QApplication::focusWidget(), date);
    for (const char* k = t.keys; *k; ++k) {
        if (*k == '|')
            clickIntoText(text, t.cursor);
        else if (*k == '+' || *k == '-')
            pressAsUser(date->window(), *k == '+' ? Qt::Key_Up : Qt::Key_Down);
        else
            typeAsUser(date->window(), std::string(1, *k).c_str());
    }
    EXPECT_EQ(date->date(), t.expected) << date->text().toStdString();
}

TEST_F(ClerkBoxes, DigitsTypedOverTheEditorsDateReplaceThePartUnderTheCursor) {
    // "2026年3月1日": the year before 4, the month before 6, the day before 8; 9 is past its end.
    const Typing cases[] = {
        {9, "15", QDate(2026, 3, 15)},  {8, "15", QDate(2026, 3, 15)}, {8, "15|20", QDate(2026, 3, 20)},
        {7, "9", QDate(2026, 3, 9)},    {6, "12", QDate(2026, 12, 1)}, {5, "7", QDate(2026, 7, 1)},
        {2, "2025", QDate(2025, 3, 1)}, {8, "+", QDate(2026, 3, 2)},   {6, "-", QDate(2026, 2, 1)},
        {8, "+15", QDate(2026, 3, 15)},
    };
    for (const Typing& t : cases) {
        SCOPED_TRACE(std::to_string(t.cursor) + " " + t.keys);
        DocumentEditorFrame* e = openEditor(DocumentType::Cgzh);
        ASSERT_NE(e, nullptr);
        e->DateTimePicker1->setDate(QDate(2026, 3, 1));
        typeIntoDate(e->DateTimePicker1, t);
    }
}

TEST_F(ClerkBoxes, DigitsTypedOverAQueryDialogsDatesReplaceThePartUnderTheCursor) {
    // "2026年3月1日" in the list query's two date boxes, "2026年" in the yearly report's year box.
    const struct {
        const char* dialog;
        int box;
        Typing typing;
    } cases[] = {
        {"Tsp_cgzhglfind_frm", 0, {8, "15", QDate(2026, 3, 15)}},
        {"Tsp_cgzhglfind_frm", 1, {6, "12", QDate(2026, 12, 1)}},
        {"Tsp_cgzhglfind_frm", 1, {3, "2025", QDate(2025, 3, 1)}},
        {"Tsp_nfcgebfind_frm", 0, {4, "2025", QDate(2025, 3, 1)}},
        {"Tsp_nfcgebfind_frm", 0, {2, "+", QDate(2027, 3, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.box) + " " + c.typing.keys);
        QWidget* d = open(QString::fromLatin1(c.dialog));
        ASSERT_NE(d, nullptr);
        QList<QDateEdit*> dates;
        for (QDateEdit* date : d->findChildren<QDateEdit*>())
            if (date->isVisible()) dates << date;
        ASSERT_GT(dates.size(), c.box);
        QDateEdit* date = dates.at(c.box);
        date->setDate(QDate(2026, 3, 1));
        typeIntoDate(date, c.typing);
    }
}

} // namespace
