// Where dialogs open: inside the free area of their screen, over the window they belong to.
#include "support/fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/placement.h"
#include "platform/ui/seam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <ostream>

static void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

TEST(Placement, AFrameIsCentredOnItsOwnerOrTheScreenAndKeptInsideTheFreeArea) {
    const QRect wide(0, 0, 1280, 800), small(0, 0, 1024, 768), belowPanel(0, 24, 1280, 776);
    const struct {
        QSize frame;
        QRect over, available, expected;
    } cases[] = {
        // the 1180 x 700 pickers: on the screen, over a maximised owner, on the smaller screen
        {{1180, 700}, {}, wide, {50, 50, 1180, 700}},
        {{1180, 700}, wide, wide, {50, 50, 1180, 700}},
        {{1180, 700}, {}, small, {0, 34, 1024, 700}},
        {{1180, 700}, small, small, {0, 34, 1024, 700}},
        // an editor over the main window
        {{755, 453}, wide, wide, {262, 173, 755, 453}},
        {{755, 453}, small, small, {134, 157, 755, 453}},
        // over an owner by the right and bottom edges, and one partly off the screen
        {{400, 300}, {900, 500, 380, 300}, wide, {880, 500, 400, 300}},
        {{400, 300}, {800, 600, 400, 300}, small, {624, 468, 400, 300}},
        {{600, 400}, {-50, -30, 300, 200}, belowPanel, {0, 24, 600, 400}},
        // larger than the free area: as large as it
        {{1300, 900}, {}, wide, wide},
        {{1300, 900}, {100, 100, 200, 200}, belowPanel, belowPanel},
        {{2000, 500}, {}, small, {0, 134, 1024, 500}},
    };
    for (const auto& c : cases) {
        const QRect got = ui::placeInside(c.frame, c.over, c.available);
        EXPECT_EQ(got, c.expected) << c.frame.width() << 'x' << c.frame.height() << " over " << c.over.x() << ','
                                   << c.over.y() << " in " << c.available.width() << 'x' << c.available.height();
        EXPECT_TRUE(c.available.contains(got));
    }
}

// A dialog that sizes itself when it shows, after the toolkit placed it, as the pickers do.
class SizedAtShow : public QDialog {
public:
    SizedAtShow(QSize size, QWidget* parent = nullptr) : QDialog(parent), m_size(size) {}

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        resize(m_size);
    }

private:
    QSize m_size;
};

using OpensOnScreen = HomeTest;

// The frame a modal run shows, and the free area of the screen it is on.
std::pair<QRect, QRect> shownFrame(ui::Recorder& rec, QDialog& d) {
    std::pair<QRect, QRect> shown;
    rec.onModal([&](QDialog* dialog) {
        dialog->show();
        QApplication::processEvents();
        shown = {dialog->frameGeometry(), dialog->screen()->availableGeometry()};
        return int(QDialog::Rejected);
    });
    ui::execModal(&d);
    rec.onModal({});
    return shown;
}

TEST_F(OpensOnScreen, ADialogSizedAtItsShowOpensInsideTheScreenShrunkWhenLarger) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize size : {QSize(1180, 700), QSize(free.width() - 100, free.height() - 100), QSize(300, 200),
                             free.size() + QSize(200, 200)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        SizedAtShow d(size);
        const auto [frame, available] = shownFrame(*rec, d);
        EXPECT_TRUE(available.contains(frame)) << ::testing::PrintToString(frame);
        // Centred on the screen, the frame as large as the screen lets it be.
        EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1);
        EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 1);
        EXPECT_EQ(d.size(), size.boundedTo(available.size() - (frame.size() - d.size())));
        // Shown again, it opens in the same place.
        const auto again = shownFrame(*rec, d);
        EXPECT_EQ(again.first, frame);
    }
}

TEST_F(OpensOnScreen, ADialogOpensCentredOnItsOwnerInsideTheScreen) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(300, 200);
    for (const QPoint at :
         {QPoint(100, 100), free.bottomRight() - QPoint(300, 200), QPoint(free.right() - 100, 40)}) {
        owner.move(at);
        owner.show();
        QApplication::processEvents();
        SizedAtShow d(QSize(400, 300), &owner);
        const auto [frame, available] = shownFrame(*rec, d);
        EXPECT_TRUE(available.contains(frame)) << ::testing::PrintToString(frame);
        const QRect expected = ui::placeInside(frame.size(), owner.frameGeometry(), available);
        EXPECT_EQ(frame, expected) << ::testing::PrintToString(frame);
    }
}

// A message box of the desktop opens over the window that asked, also without a parent named.
TEST_F(OpensOnScreen, AMessageBoxOpensOverTheWindowThatAsked) {
    QWidget asking;
    asking.setWindowTitle(QStringLiteral("asking"));
    asking.setGeometry(40, 40, 200, 150);
    asking.show();
    QApplication::setActiveWindow(&asking);
    QApplication::processEvents();
    ui::Seam* recorder = ui::installSeam(nullptr); // the desktop's boxes
    QRect box, available;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown) return;
        box = shown->frameGeometry();
        available = shown->screen()->availableGeometry();
        shown->button(QMessageBox::Ok)->click();
    });
    ui::info(QStringLiteral("公司名称不能为空!"));
    ui::installSeam(recorder);
    ASSERT_TRUE(box.isValid());
    EXPECT_TRUE(available.contains(box)) << ::testing::PrintToString(box);
    EXPECT_EQ(box, ui::placeInside(box.size(), asking.frameGeometry(), available))
        << ::testing::PrintToString(box) << " over " << ::testing::PrintToString(asking.frameGeometry());
}

} // namespace
