// "退出&Q" closes the window it stands in and nothing else: every registered window with such a
// button, opened from the main window beside another child, goes away by a click on it and by
// Alt+Q; the main window and the other child stay, and nothing is asked but the window's own
// question where its description asks one.
#include "support/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Way { Click, AltQ };

// Windows that ask before they close even when just opened: the new payment editors, whose
// "保存&S" is enabled from the start.
struct Asks {
    const char* className;
    const char* question;
};
const Asks kAsks[] = {
    {"Tsp_skdgladd_frm", "数据没有保存,真的要退出吗?"},
    {"Tsp_fkdgladd_frm", "数据没有保存,真的要退出吗?"},
};

QString questionOf(const QString& className) {
    for (const Asks& a : kAsks)
        if (className == QLatin1String(a.className)) return QString::fromUtf8(a.question);
    return {};
}

bool isExit(const QAbstractButton* b) { return b->text().startsWith(QStringLiteral("退出")); }

// The names of the window's exit buttons.
QStringList exitButtons(QWidget* w) {
    QStringList out;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (isExit(b)) out << b->objectName();
    return out;
}

// Brings the page that holds w to the front, as a click on its tab does.
void showPageOf(QWidget* w) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs) tabs->setCurrentWidget(p);
    }
}

// Presses the button as a user would and waits for the shortcut's short press to end.
void press(QAbstractButton* b, Way way, QWindow* window, const std::function<bool()>& done) {
    if (way == Way::Click) {
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
    }
    for (int i = 0; i < 100 && !done(); ++i)
        QTest::qWait(10);
}

class ExitButtons : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QApplication::setActiveWindow(main.get());
        QApplication::processEvents();
    }
    // The child opened first, that must stay open.
    QWidget* openOther(const QString& beside) {
        const QString other = beside == QLatin1String("Tsp_ck_frm") ? QStringLiteral("Tsp_dw_frm")
                                                                    : QStringLiteral("Tsp_ck_frm");
        main->openForm(other, shell::OpenMode::MdiChild);
        QApplication::processEvents();
        return shell::findForm(other)->current();
    }
    // Messages of the opening (a modify editor without a document says so) are not the exit's.
    void readyToPress(const QString& question) {
        rec->clear();
        if (!question.isEmpty()) rec->answerYes();
    }
    void expectOnlyItClosed(const QString& what, QWidget* other, const QString& question) {
        EXPECT_TRUE(main->isVisible()) << what.toStdString();
        EXPECT_TRUE(main->mdiChildren().contains(other)) << what.toStdString();
        EXPECT_EQ(rec->texts(), question.isEmpty() ? QStringList() : QStringList{question}) << what.toStdString();
    }
};

struct Sweep {
    Way way;
    bool dialogs; // the modal windows, else the main window's children
};
void PrintTo(const Sweep& s, std::ostream* os) {
    *os << (s.dialogs ? "dialogs" : "children") << (s.way == Way::Click ? " click" : " Alt+Q");
}

class ExitSweep : public ExitButtons, public ::testing::WithParamInterface<Sweep> {};

TEST_P(ExitSweep, ClosesItsOwnWindowOnlyAndAsksNothingButItsOwnQuestion) {
    const Sweep sweep = GetParam();
    int tried = 0;
    QStringList seen;
    for (const QString& c : shell::registeredForms()) {
        const shell::FormFactory* f = shell::findForm(c);
        QPointer<QWidget> probe = makeRegistered(*rec, c);
        if (!probe) continue;
        const bool dialog = qobject_cast<QDialog*>(probe.data()) != nullptr;
        const QStringList buttons = exitButtons(probe);
        delete probe.data();
        flushDeletes();
        rec->clear();
        if (dialog != sweep.dialogs) continue;
        const QString question = questionOf(c);
        for (const QString& name : buttons) {
            const QString what = c + QLatin1Char('/') + name;
            main->closeAllChildren();
            flushDeletes();
            QPointer<QWidget> other = openOther(c);
            ASSERT_NE(other.data(), nullptr);
            rec->clear();
            ++tried;
            seen << c;
            if (dialog) {
                bool closed = false, reached = false;
                rec->onModal([&](QDialog* d) {
                    if (QString::fromLatin1(d->metaObject()->className()) != c || reached)
                        return int(QDialog::Rejected);
                    reached = true;
                    d->show();
                    QApplication::setActiveWindow(d);
                    QApplication::processEvents();
                    auto* b = d->findChild<QAbstractButton*>(name);
                    if (!b) return int(QDialog::Rejected);
                    showPageOf(b);
                    readyToPress(question);
                    press(b, sweep.way, d->windowHandle(), [d] { return !d->isVisible(); });
                    closed = !d->isVisible();
                    return d->result();
                });
                main->openForm(c, shell::OpenMode::Modal);
                flushDeletes();
                EXPECT_TRUE(reached) << what.toStdString();
                EXPECT_TRUE(closed) << what.toStdString();
            } else {
                main->openForm(c, shell::OpenMode::MdiChild);
                QApplication::processEvents();
                QPointer<QWidget> w = f->current();
                ASSERT_NE(w.data(), nullptr) << what.toStdString();
                auto* b = w->findChild<QAbstractButton*>(name);
                ASSERT_NE(b, nullptr) << what.toStdString();
                showPageOf(b);
                QApplication::processEvents();
                // The keys go to the child the user works in.
                QWidget* focus = w->nextInFocusChain();
                if (focus && w->isAncestorOf(focus)) focus->setFocus();
                QApplication::processEvents();
                readyToPress(question);
                press(b, sweep.way, main->windowHandle(), [&] { return !w || !w->isVisible(); });
                flushDeletes();
                EXPECT_TRUE(!w || !main->mdiChildren().contains(w.data())) << what.toStdString();
            }
            expectOnlyItClosed(what, other, question);
        }
    }
    seen.removeDuplicates();
    if (sweep.dialogs) {
        // Editors, query, settings and record dialogs, pickers.
        EXPECT_GT(seen.size(), 150);
        for (const Asks& a : kAsks)
            EXPECT_TRUE(seen.contains(QLatin1String(a.className))) << a.className;
    } else {
        // Lists, reports, base data and the two pages of each stock view.
        EXPECT_GT(seen.size(), 100);
        for (const char* c : {"Tsp_spkc_frm", "Tsp_kcbj_frm", "Tsp_cgzhgl_frm", "Tsp_cgzhmx_frm"})
            EXPECT_TRUE(seen.contains(QLatin1String(c))) << c;
        EXPECT_GE(tried, seen.size() + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ExitSweep,
                         ::testing::Values(Sweep{Way::Click, false}, Sweep{Way::AltQ, false}, Sweep{Way::Click, true},
                                           Sweep{Way::AltQ, true}),
                         [](const ::testing::TestParamInfo<Sweep>& i) {
                             return std::string(i.param.dialogs ? "Dialogs" : "Children") +
                                    (i.param.way == Way::Click ? "Click" : "AltQ");
                         });

} // namespace
