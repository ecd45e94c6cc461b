// The columns of every registered window's grids, as a fresh database shows them, read the same
// as the recording beside this file: field, title, width, mask, visibility, footers and the
// rest of each column, in order. A column changed on purpose is recorded again with
// INVFREE_RECORD_COLUMNS=<file> (the test then writes the file and passes).
// Widths are recorded as the windows declare them, before the grid fits them to the font, so
// that the recording holds on any machine's fonts; "54px" is a width a window set in pixels.
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QFile>
#include <QPointer>
#include <QStringList>

namespace {

QString footer(grid::DBGrid::Column::FooterKind kind, const QString& text, const QString& format) {
    static const char* const kinds[] = {"-", "sum", "count", "text"};
    return QString::fromLatin1(kinds[kind]) + QLatin1Char(':') + text + QLatin1Char(':') + format;
}

// The declared width while the grid shows it fitted to its font, else the pixels set.
QString width(const grid::DBGrid& g, const grid::DBGrid::Column& c) {
    if (c.width == g.fittedWidth(c)) return QString::number(c.declaredWidth);
    return QString::number(c.width) + QStringLiteral("px");
}

QString line(const grid::DBGrid& g, const grid::DBGrid::Column& c) {
    const QStringList parts{c.fieldName,
                            c.title,
                            width(g, c),
                            c.displayFormat,
                            QLatin1String(c.visible ? "shown" : "hidden"),
                            QLatin1String(c.readOnly ? "ro" : "rw"),
                            QString::number(int(c.alignment)),
                            QLatin1String(c.bold ? "bold" : ""),
                            QLatin1String(c.zeroNull    ? "zero"
                                          : c.blankNull ? "blank"
                                                        : ""),
                            c.generatedAs,
                            c.background.isValid() ? c.background.name() : QString(),
                            footer(c.footerKind, c.footerText, c.footerFormat),
                            footer(c.footerKind2, c.footerText2, c.footerFormat2)};
    return parts.join(QStringLiteral(" | "));
}

// One line per column of every grid, each led by its window class and grid name.
QStringList everyWindowsColumns(ui::Recorder& rec) {
    QStringList out;
    rec.onModal([](QDialog*) { return int(QDialog::Rejected); });
    QStringList forms = shell::registeredForms();
    forms.sort();
    for (const QString& c : std::as_const(forms)) {
        QPointer<QWidget> w = shell::findForm(c)->create();
        if (!w) continue;
        w->show();
        QApplication::processEvents();
        if (w)
            for (const grid::DBGrid* g : w->findChildren<grid::DBGrid*>())
                for (const grid::DBGrid::Column& col : g->columns())
                    out << c + QLatin1Char(' ') + g->objectName() + QStringLiteral(": ") + line(*g, col);
        delete w.data();
        QApplication::processEvents();
    }
    rec.onModal({});
    return out;
}

// The application's font for the scope, put back however the scope ends.
class FontScope {
public:
    explicit FontScope(const QFont& font) : m_was(QApplication::font()) { QApplication::setFont(font); }
    ~FontScope() { QApplication::setFont(m_was); }

private:
    QFont m_was;
};

using WindowColumns = LoggedInTest;

TEST_F(WindowColumns, EveryWindowShowsTheRecordedColumns) {
    const QStringList shown = everyWindowsColumns(*rec);
    const QString record = qEnvironmentVariable("INVFREE_RECORD_COLUMNS");
    if (!record.isEmpty()) {
        QFile out(record);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((shown.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile in(QStringLiteral(INVFREE_TEST_DIR "/window_columns.txt"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << qPrintable(in.fileName());
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GT(expected.size(), 1000);
    QStringList differing;
    for (qsizetype i = 0; i < std::max(shown.size(), expected.size()) && differing.size() < 20; ++i)
        if (shown.value(i) != expected.value(i))
            differing << QStringLiteral("line %1\n  recorded: %2\n  shown:    %3")
                             .arg(i + 1)
                             .arg(expected.value(i), shown.value(i));
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(differing.isEmpty()) << qPrintable(differing.join(QLatin1Char('\n')));
}

// Another machine's fonts change the pixels but not the recording: a font of twice the size
// reads the same lines.
TEST_F(WindowColumns, TheColumnsReadAlikeInAnyFont) {
    const QStringList shown = everyWindowsColumns(*rec);
    QFont large = QApplication::font();
    large.setPixelSize(2 * QFontMetrics(large).height());
    const FontScope scope(large);
    const QStringList inLarge = everyWindowsColumns(*rec);
    ASSERT_EQ(inLarge.size(), shown.size());
    QStringList differing;
    for (qsizetype i = 0; i < shown.size() && differing.size() < 20; ++i)
        if (shown[i] != inLarge[i])
            differing << QStringLiteral("%1\n  in a large font: %2").arg(shown[i], inLarge[i]);
    EXPECT_TRUE(differing.isEmpty()) << qPrintable(differing.join(QLatin1Char('\n')));
}

} // namespace
