#pragma once

#include "platform/grid/dbgrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

// What the screen shows of a shown top-level widget once its pending repaints are done (the
// flushed backing store).
inline QImage shownOnScreen(QWidget& w) {
    // A delayed layout asks for its repaint when it runs.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The screen against a fresh paint of the widget: the repaints asked for covered all that
// changed. With INVFREE_SHOTS set, a difference leaves both pictures in that folder.
inline void expectScreenIsAFreshPaint(QWidget& w) {
    const QImage shown = shownOnScreen(w);
    const QImage fresh = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != fresh.pixel(x, y);
    EXPECT_EQ(differing, 0);
    if (differing > 0 && !qEnvironmentVariableIsEmpty("INVFREE_SHOTS")) {
        static int n = 0;
        const QDir dir(qEnvironmentVariable("INVFREE_SHOTS"));
        shown.save(dir.filePath(QStringLiteral("stale%1-shown.png").arg(n)));
        fresh.save(dir.filePath(QStringLiteral("stale%1-fresh.png").arg(n)));
        ++n;
    }
}

// The rows of a grid that the screen picture of its window shows in the current row's
// colour, in the grid's cells and its frozen part.
inline QSet<int> rowsShownAsCurrent(const QImage& shown, QWidget& window, grid::DBGrid& g) {
    const QRgb current = grid::DBGrid::currentRowBackground().rgb();
    // The picture may be in device pixels (a scale factor), the views' places are not.
    const double scale = window.width() > 0 ? double(shown.width()) / window.width() : 1.0;
    QSet<int> rows;
    for (QTableView* v : {static_cast<QTableView*>(&g), g.frozenView()}) {
        if (!v->isVisible()) continue;
        QWidget* vp = v->viewport();
        const QPoint at = vp->mapTo(&window, QPoint(0, 0));
        for (int y = 0; y < vp->height(); ++y) {
            const int row = v->rowAt(y);
            if (row < 0 || rows.contains(row)) continue;
            for (int x = 0; x < vp->width(); ++x) {
                const QPoint p = ((at + QPoint(x, y)).toPointF() * scale).toPoint();
                if (shown.valid(p) && shown.pixel(p) == current) {
                    rows << row;
                    break;
                }
            }
        }
    }
    return rows;
}

// The current row is the one row shown in the current colours, whole, above the footer and
// right of the frozen part where its cells scroll; a grid without rows shows none.
inline void expectOneCurrentRowInView(const QImage& shown, QWidget& window, grid::DBGrid& g) {
    const int row = g.currentIndex().row();
    const QSet<int> lit = rowsShownAsCurrent(shown, window, g);
    if (g.model()->rowCount() == 0) {
        EXPECT_TRUE(lit.isEmpty());
        return;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(lit, QSet<int>{row});
    const int footer = g.footerVisible() ? g.footerRowCount() * (g.fontMetrics().height() + 6) : 0;
    const int top = g.rowViewportPosition(row);
    EXPECT_GE(top, 0);
    // The cell, not the grid line under it, ends on the footer at the most.
    EXPECT_LE(top + g.rowHeight(row) - 1, g.viewport()->height() - footer);
}
