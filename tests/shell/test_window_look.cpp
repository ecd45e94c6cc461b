// One look over every registered window: the tool bar buttons are the one bar button with
// their command's one icon, a picture never stands for two commands, and every grid shows
// the one footer.
#include "frames/query_dialog.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/icons.h"
#include "platform/ui/toolbar.h"
#include "shell/form_registry.h"
#include "support/column_fit.h"
#include "support/logintest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>

namespace {

// Tool bar buttons are the windows' "SpeedButtonN" but for the buttons of the editors'
// line-entry row; in dialogs (pickers, whose 确定 and 退出 are no bar) those of the tool row.
bool onToolBar(const QAbstractButton* b, bool inDialog) {
    static const QRegularExpression name(QStringLiteral("^SpeedButton\\d+$"));
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) return false;
    if (!name.match(b->objectName()).hasMatch() || ui::isPickerButton(b)) return false;
    bool inToolRow = false;
    for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget()) {
        if (p->objectName() == QLatin1String("Panel3")) return false;
        inToolRow |= p->objectName() == QLatin1String("Panel1") || p->objectName() == QLatin1String("ToolBar1");
    }
    return inToolRow || !inDialog;
}

class WindowLook : public LoggedInTest {
protected:
    template <class Check>
    void forEveryWindow(Check&& check) {
        rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
        for (const QString& c : shell::registeredForms()) {
            const shell::FormFactory* f = shell::findForm(c);
            ASSERT_NE(f, nullptr) << qPrintable(c);
            QPointer<QWidget> w = f->create();
            if (!w) continue;
            w->show();
            QApplication::processEvents();
            if (w) check(c, w.data());
            delete w.data();
            QApplication::processEvents();
        }
    }
};

TEST_F(WindowLook, EveryToolBarButtonIsTheOneBarButtonWithItsCommandsIcon) {
    QMap<qint64, QSet<QString>> commandsOfIcon;
    QStringList wrong;
    int buttons = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        const bool dialog = qobject_cast<QDialog*>(w) != nullptr;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            // The rights window's bold "分配" between its lists is no bar button.
            if (!onToolBar(b, dialog) || b->text() == QStringLiteral("分配")) continue;
            ++buttons;
            const QString command = ui::commandName(b->text());
            if (!ui::isBarButton(b)) wrong << c + QLatin1Char(':') + b->objectName() + QLatin1Char(' ') + command;
            if (!ui::hasOwnIcon(b->text())) wrong << c + QStringLiteral(": no icon of its own for ") + command;
            commandsOfIcon[b->icon().cacheKey()].insert(command);
        }
    });
    EXPECT_GT(buttons, 500);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
    for (const QSet<QString>& commands : commandsOfIcon)
        EXPECT_EQ(commands.size(), 1) << qPrintable(QStringList(commands.values()).join(QLatin1Char(' ')));
}

TEST_F(WindowLook, EveryGridShowsTheOneFooter) {
    QStringList wrong;
    int grids = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        for (grid::DBGrid* g : w->findChildren<grid::DBGrid*>()) {
            ++grids;
            if (g->footerTextColor() != QColor(Qt::blue) || !g->footerFont().bold())
                wrong << c + QLatin1Char(':') + g->objectName();
        }
    });
    EXPECT_GT(grids, 150);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
}

// Every grid's titles are blue on the sky-blue band, as its footers are one style.
TEST_F(WindowLook, EveryGridShowsTheOneTitleBand) {
    QStringList wrong;
    int grids = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        for (grid::DBGrid* g : w->findChildren<grid::DBGrid*>()) {
            ++grids;
            const QPalette p = g->horizontalHeader()->palette();
            if (p.color(QPalette::Button) != grid::DBGrid::skyBlue() ||
                p.color(QPalette::ButtonText) != QColor(Qt::blue))
                wrong << c + QLatin1Char(':') + g->objectName();
        }
    });
    EXPECT_GT(grids, 150);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
}

// A number or date field the program generates has one default width in every grid, the
// times of entry, audit and void one of their own.
TEST_F(WindowLook, AGeneratedFieldHasOneWidthInEveryGrid) {
    static const QStringList numbers{"djbh", "spbh", "wldwbh", "rybh", "ckbh"};
    static const QStringList stamps{"czrq", "shrq", "zfrq"};
    QMap<QString, QMap<int, QString>> widths; // kind → width → a window showing it
    forEveryWindow([&](const QString& c, QWidget* w) {
        for (grid::DBGrid* g : w->findChildren<grid::DBGrid*>())
            for (const grid::DBGrid::Column& col : g->columns()) {
                const QString f = col.fieldName.toLower();
                const QString kind = numbers.contains(f)               ? f
                                     : stamps.contains(f)              ? QStringLiteral("czrq")
                                     : f.endsWith(QLatin1String("rq")) ? QStringLiteral("rq")
                                                                       : QString();
                if (!kind.isEmpty() && col.visible && col.width > 0)
                    widths[kind][col.width] = c + QLatin1Char(' ') + g->objectName();
            }
    });
    EXPECT_GE(widths.size(), 6);
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        QStringList seen;
        for (auto w = it->cbegin(); w != it->cend(); ++w)
            seen << QStringLiteral("%1 in %2").arg(w.key()).arg(w.value());
        EXPECT_EQ(it->size(), 1) << qPrintable(it.key() + QStringLiteral(": ") + seen.join(QStringLiteral(", ")));
    }
}

// Measured in the font in use, every grid's default columns hold the whole values the program
// generates for their fields.
TEST_F(WindowLook, EveryGridHoldsTheValuesTheProgramGenerates) {
    QStringList wrong;
    int grids = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        for (grid::DBGrid* g : w->findChildren<grid::DBGrid*>()) {
            ++grids;
            for (const QString& cut : testsupport::columnsCuttingGeneratedValues(*g))
                wrong << c + QLatin1Char(' ') + g->objectName() + QStringLiteral(": ") + cut;
        }
    });
    EXPECT_GT(grids, 150);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
}

// The boxes of a query dialog keep to one grid: each cell's content, a box with its "▼"
// inside the column or a date, reaches the column's right edge, so no edge is ragged.
TEST_F(WindowLook, QueryDialogBoxesFillTheirColumns) {
    QStringList wrong;
    int dialogs = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        auto* dialog = qobject_cast<frames::QueryDialogFrame*>(w);
        if (!dialog) return;
        ++dialogs;
        for (QGridLayout* grid : dialog->findChildren<QGridLayout*>()) {
            if (grid->parentWidget() != dialog) continue;
            for (int i = 0; i < grid->count(); ++i) {
                QWidget* cell = grid->itemAt(i)->widget();
                if (!cell || qobject_cast<QLabel*>(cell) || !cell->isVisible()) continue;
                int right = -1;
                for (QWidget* part : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (part->isVisible()) right = std::max(right, part->geometry().right());
                if (right >= 0 && right != cell->width() - 1)
                    wrong << QStringLiteral("%1: %2 ends at %3 of %4")
                                 .arg(c, cell->objectName())
                                 .arg(right)
                                 .arg(cell->width());
            }
        }
    });
    EXPECT_GT(dialogs, 25);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
}

TEST_F(WindowLook, QueryDialogsKeepANumberAndItsNameOnOneRow) {
    QStringList wrong;
    int pairs = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        if (!qobject_cast<frames::QueryDialogFrame*>(w)) return;
        const QList<QLabel*> labels = w->findChildren<QLabel*>();
        for (const QLabel* number : labels) {
            if (!number->text().endsWith(QStringLiteral("编号")) || number->text().size() < 3) continue;
            const QString what = number->text().chopped(2);
            for (const QLabel* name : labels) {
                const QString t = name->text();
                if (!t.startsWith(what) ||
                    !(t.contains(QStringLiteral("名称")) || t.contains(QStringLiteral("姓名"))))
                    continue;
                ++pairs;
                if (name->y() != number->y())
                    wrong << c + QLatin1Char(':') + number->text() + QLatin1Char('/') + t;
            }
        }
    });
    EXPECT_GT(pairs, 30);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
}

bool isBlue(const QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(Qt::blue); }

// The two-column query dialogs are one family of one width and one box width; the labels of every query
// dialog are blue.
TEST_F(WindowLook, QueryDialogsAreOneFamilyWithBlueLabels) {
    QMap<int, QString> widths, boxes; // width → a dialog of that width
    QStringList black;
    forEveryWindow([&](const QString& c, QWidget* w) {
        auto* dialog = qobject_cast<frames::QueryDialogFrame*>(w);
        if (!dialog) return;
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            if (!isBlue(l)) black << c + QLatin1Char(':') + l->text();
        // A group of choices carries its title in blue, its choices as every radio button.
        for (const QGroupBox* g : dialog->findChildren<QGroupBox*>()) {
            if (g->palette().color(QPalette::WindowText) != QColor(Qt::blue))
                black << c + QLatin1Char(':') + g->title();
            for (const QRadioButton* r : g->findChildren<QRadioButton*>())
                if (r->palette().color(QPalette::WindowText) !=
                    QApplication::palette().color(QPalette::WindowText))
                    black << c + QLatin1Char(':') + r->text() + QStringLiteral(" coloured");
        }
        if (dialog->dialogDescriptor().labelsAbove) return;
        widths[dialog->width()] = c;
        for (QGridLayout* grid : dialog->findChildren<QGridLayout*>())
            if (grid->parentWidget() == dialog) boxes[grid->cellRect(0, 1).width()] = c;
    });
    EXPECT_GT(widths.size(), 0);
    const auto seen = [](const QMap<int, QString>& m) {
        QStringList out;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            out << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        return out.join(QStringLiteral(", "));
    };
    EXPECT_EQ(widths.size(), 1) << qPrintable(seen(widths));
    EXPECT_EQ(boxes.size(), 1) << qPrintable(seen(boxes));
    EXPECT_TRUE(black.isEmpty()) << qPrintable(black.join(QLatin1Char('\n')));
}

// A dialog with its labels above its boxes: each label stands right over its box.
TEST_F(WindowLook, LabelsAboveTheirBoxesStandOverThem) {
    int dialogs = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        auto* dialog = qobject_cast<frames::QueryDialogFrame*>(w);
        if (!dialog || !dialog->dialogDescriptor().labelsAbove) return;
        ++dialogs;
        if (dialog->dialogDescriptor().size.isValid()) {
            EXPECT_EQ(dialog->size(), dialog->dialogDescriptor().size) << qPrintable(c);
        }
        for (QGridLayout* grid : dialog->findChildren<QGridLayout*>()) {
            if (grid->parentWidget() != dialog) continue;
            for (int r = 0; r + 1 < grid->rowCount(); r += 2)
                for (int k = 0; k < grid->columnCount(); ++k) {
                    QLayoutItem* label = grid->itemAtPosition(r, k);
                    QLayoutItem* box = grid->itemAtPosition(r + 1, k);
                    if (!label || !box || !qobject_cast<QLabel*>(label->widget())) continue;
                    const QRect l = label->widget()->geometry(), b = box->widget()->geometry();
                    EXPECT_LE(l.bottom(), b.top())
                        << qPrintable(c + QLatin1Char(' ') + label->widget()->objectName());
                    EXPECT_EQ(l.left(), b.left()) << qPrintable(c);
                    EXPECT_TRUE(b.right() < dialog->width()) << qPrintable(c);
                }
            EXPECT_LE(grid->geometry().bottom(), dialog->height()) << qPrintable(c);
        }
    });
    EXPECT_GE(dialogs, 1);
}

// Sibling editors put their header boxes in the same places on the 1280-pixel screen (one set
// of places per number of pairs a row).
TEST_F(WindowLook, EditorsPutTheirHeaderBoxesInTheSamePlaces) {
    QMap<int, QMap<QString, QString>> places; // columns → x of the header's columns → an editor
    forEveryWindow([&](const QString& c, QWidget* w) {
        auto* panel = w->findChild<QWidget*>(QStringLiteral("Panel2"));
        auto* grid = panel ? qobject_cast<QGridLayout*>(panel->layout()) : nullptr;
        if (!grid || !w->inherits("frames::DocumentEditorFrame")) return;
        w->showNormal();
        w->resize(1280, 760);
        QApplication::processEvents();
        QStringList x;
        for (int k = 0; k < grid->columnCount(); ++k)
            x << QString::number(grid->cellRect(0, k).x());
        places[grid->columnCount()][x.join(QLatin1Char(' '))] = c;
        // No row leaves an empty slot at its right end.
        for (int row = 0; row < grid->rowCount(); ++row)
            EXPECT_NE(grid->itemAtPosition(row, grid->columnCount() - 1), nullptr)
                << qPrintable(c) << " row " << row;
    });
    EXPECT_GT(places.size(), 0);
    for (const QMap<QString, QString>& columns : std::as_const(places)) {
        QStringList seen;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            seen << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
        EXPECT_EQ(columns.size(), 1) << qPrintable(seen.join(QLatin1Char('\n')));
    }
}

// The labels of the search boxes in tool bars are blue, as the bar's captions; so is a label
// beside a box in a tool bar (the stock views' quantity filter), a little apart from its box.
TEST_F(WindowLook, SearchBoxLabelsAreBlue) {
    QStringList black;
    int labels = 0, beside = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            const QWidget* p = l->parentWidget();
            if (!p) continue;
            bool bar = p->objectName() == QLatin1String("Panel1") || p->objectName() == QLatin1String("ToolBar1");
            for (const QAbstractButton* b : p->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                bar |= ui::isBarButton(b);
            if (!bar) continue;
            bool above = false;            // a search label stands over its box
            const QWidget* next = nullptr; // or beside it, on its right
            for (const QWidget* e : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!qobject_cast<const QLineEdit*>(e) && !qobject_cast<const QComboBox*>(e)) continue;
                above |= e->x() == l->x() && e->y() > l->y();
                if (e->x() > l->x() && e->geometry().intersects(QRect(0, l->y(), p->width(), l->height())) &&
                    (!next || e->x() < next->x()))
                    next = e;
            }
            if (!above && !next) continue;
            ++labels;
            if (!isBlue(l)) black << c + QLatin1Char(':') + l->text();
            if (!above) {
                ++beside;
                if (next->x() - l->geometry().right() < 4)
                    black << c + QLatin1Char(':') + l->text() + QStringLiteral(" touches its box");
            }
        }
    });
    EXPECT_GT(labels, 10);
    EXPECT_GT(beside, 0);
    EXPECT_TRUE(black.isEmpty()) << qPrintable(black.join(QLatin1Char('\n')));
}

TEST_F(WindowLook, EveryPickerButtonIsTheOneFlatArrow) {
    QStringList wrong;
    int arrows = 0;
    forEveryWindow([&](const QString& c, QWidget* w) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const bool picker = b->toolTip() == QStringLiteral("选择");
            arrows += picker;
            if ((picker && !ui::isPickerButton(b)) || b->text() == QStringLiteral("▼"))
                wrong << c + QLatin1Char(':') + b->objectName();
            if (picker && b->focusPolicy() != Qt::NoFocus)
                wrong << c + QLatin1Char(':') + b->objectName() + " tab stop";
        }
    });
    EXPECT_GT(arrows, 50);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
}

} // namespace
