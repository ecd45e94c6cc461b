#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QVector>

#include <functional>

namespace db {
class DataSet;
}

namespace grid {

class GridModel;
class GridHeader;
class FooterBar;

// The data grid of every list, report and editor window: a table over a DataSet with
// column definitions, footers, frozen leading columns, sort markers and layout files.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString fieldName, title; // a title "上|下" is drawn as two levels; neighbours share the upper part
        int width = 80;
        // The width the window gave, for a font of 7-pixel digits; setColumns and addColumn fit
        // it to the grid's font as width (fittedWidth). A width set afterwards is pixels.
        int declaredWidth = 80;
        Qt::Alignment alignment; // none: numbers right, everything else left
        QString displayFormat;   // number mask ("0.00") or date format; empty: the field's own
        bool visible = true, readOnly = false;
        QColor background;      // cell colour of the column; invalid: the palette's
        bool blankNull = false; // an empty number shows empty even under a mask
        bool zeroNull = false;  // an empty value shows the mask's zero, and the column is a number
                                // even when no row has one to give it a type
        bool bold = false;      // the cells in bold (a list's main figure)
        // The field whose generated values the column holds when its own name does not say so
        // (a settlement line's "dh" holds document numbers); empty: its own.
        QString generatedAs;
        enum SortMarker { None, Up, Down } sortMarker = None;
        enum FooterKind { NoFooter, Sum, Count, Text } footerKind = NoFooter;
        QString footerText, footerFormat; // footerFormat: mask of a sum; empty shows it unformatted
        // The second footer row (shown when any column uses it).
        FooterKind footerKind2 = NoFooter;
        QString footerText2, footerFormat2;
    };

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;
    using QTableView::edit; // beside the override of the protected one below

    void setDataSet(db::DataSet* ds);
    db::DataSet* dataSet() const;

    // Changes made through columns() or columnByField() show after updateColumns()
    // (setFrozenCols and setColumns apply them too).
    QVector<Column>& columns();
    const QVector<Column>& columns() const;
    Column* columnByField(const QString& fieldName);
    int columnIndex(const QString& fieldName) const; // -1 when missing
    void setColumns(const QVector<Column>& columns);
    Column& addColumn(const QString& fieldName, const QString& title = {}, int width = 80);
    void updateColumns();
    // Whether setColumns and addColumn take their widths through defaultColumnWidth (on by
    // default); the generated fields take their one width either way.
    void setScalesDefaultWidths(bool on) { m_scaleWidths = on; }
    // The width the grid gives c's declared width in its font now.
    int fittedWidth(const Column& c) const;

    // Leading visible columns that stay while the rest scrolls.
    int frozenCols() const;
    void setFrozenCols(int n);

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    // Whether the column shows a text field; the most characters its cell takes: the field's
    // size, 0 when open or not text.
    bool isTextColumn(int column) const;
    int textLimit(int column) const;

    // Column order, widths and visibility. A missing or damaged file changes nothing.
    [[nodiscard]] bool saveLayout(const QString& path) const;
    [[nodiscard]] bool loadLayout(const QString& path);

    // Columns carrying a sort marker, in the order they were marked.
    QList<int> sortMarkedColumns() const;
    void clearSortMarkers();
    // What a click on a title does (the header calls this): plain click marks that column
    // alone, Ctrl adds it; a marked column toggles Down/Up. Then titleClick is emitted.
    void clickTitle(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The grid's own search: Ctrl+F opens it where a window enables it.
    void setFindDialogEnabled(bool enabled) { m_findEnabled = enabled; }
    bool findDialogEnabled() const { return m_findEnabled; }
    void showFindDialog();
    // Moves to the next row (after the current one, wrapping round) whose cell in column
    // (-1: any visible column) shows text; false when no row does.
    bool findNext(const QString& text, int column = -1, bool wholeCell = false, bool caseSensitive = false);

    // Text colour of a row (invalid colour: the default). Row is a position of the dataset's view.
    void setRowColorHook(std::function<QColor(const db::DataSet&, int row)> hook);

    void setFooterVisible(bool visible);
    // Sums over no rows show nothing (else the mask's zero); the row count still shows 0.
    void setEmptySumsBlank(bool blank);
    bool footerVisible() const;
    // Footers are bold blue unless set otherwise; an invalid colour is the palette's.
    void setFooterStyle(const QColor& textColor, bool bold);
    QColor footerTextColor() const;
    QFont footerFont() const;
    // Title cells: list and report windows use blue text on sky blue. Invalid colours: the palette's.
    void setTitleStyle(const QColor& background, const QColor& textColor);
    static QColor skyBlue() { return QColor(166, 202, 240); }
    int footerRowCount() const; // rows the footer shows (0 when no column has a footer)
    QString footerValue(int column, int footerRow = 0) const;
    // Sum or count behind a footer cell, for exports; invalid for text or no footer.
    QVariant footerNumber(int column, int footerRow = 0) const;

    // A cell still being typed goes to its row now, as leaving the cell would: for commands
    // whose buttons take no focus. False when the row refused the value (its message shown).
    bool commitEditing();

    // A cell as the grid shows it, by view row and column index.
    QString displayText(int row, int column) const;
    QVariant cellValue(int row, int column) const;

    static QColor currentRowBackground() { return QColor(64, 0, 128); }
    static QColor currentRowText() { return Qt::white; }

    // Used by the model and the header.
    const std::function<QColor(const db::DataSet&, int)>& rowColorHook() const { return m_rowColor; }
    bool twoLevelTitles() const;
    QTableView* frozenView() const;

signals:
    void titleClick(int column);
    void currentRowChanged(int row);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // A double click with the left button anywhere on the cells' area of either part: on a
    // cell, and also beside or below the rows, where doubleClicked says nothing.
    void dblClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void verticalScrollbarValueChanged(int value) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // A cell value the row refused keeps the user in that cell, editing, for Enter, Tab and a
    // click on another cell alike.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // The frozen columns' clicks are held as the grid's own.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class GridModel;
    friend class GridHeader;
    friend class FooterBar;
    void applyColumns();
    bool holdsPress(QEvent* e); // true: a press or release the refused cell keeps from moving on
    void scaleDefaultWidths();  // the widths just given are defaults
    void applyFrozen();
    // Rows refilled under the same columns: false while a cell is being edited (a reset
    // closes the editor); refilled() then puts the current cell on the dataset's row.
    bool refillsInPlace() const;
    void refilled(bool currentStays);
    int firstShownColumn() const;
    bool inFullView(const QModelIndex& index) const; // scrollTo would move nothing
    // Everything inFullView reads for a cell, but the sections' sizes and order, which stand for
    // themselves by m_sections, and which are hidden, which their counts stand for (hiding a
    // section of no width is no resize). False when the cell has no such key (its frozen columns
    // too far).
    struct InViewKey {
        int row = -1, column = -1, vValue = 0, hValue = 0, vOffset = 0, hOffset = 0, vLength = 0, hLength = 0;
        int vHidden = 0, hHidden = 0, footer = 0, modes = 0;
        QSize viewport;
        quint64 frozen = 0, sections = 0; // frozen: the columns the frozen part takes, one bit each
        bool operator==(const InViewKey&) const = default;
    };
    bool inViewKey(const QModelIndex& index, InViewKey* key) const;
    void updateFrozenGeometry();
    int frozenWidth() const;
    int lastFrozenColumn() const; // model column of the last frozen one, -1 when none
    int footerHeight() const;
    void scrollCells(int dx, int dy); // the grid's own part of scrollContentsBy
    void frozenFollows();
    void datasetCurrentChanged(int row);
    // Rows first to last, in the frozen part and, cellsToo, the cells, where they show.
    void repaintRows(int first, int last, bool cellsToo = true);
    void repaintCells(); // all the rows shown, in both parts
    void datasetReset();
    void syncCurrent(int row);
    bool movesQuietly(const QModelIndex& from, const QModelIndex& to) const;
    void moveCurrentQuietly(const QModelIndex& to);
    bool scrollToRowAlone(const QModelIndex& index);
    void fillColumnsFromFields();
    void sectionResized(int logical, int oldSize, int newSize);
    void sectionMoved(int logical, int oldVisual, int newVisual);
    bool editCell(int row, int column, const QVariant& value);
    void footerDirty();
    void computeFooters() const;

    GridModel* m_model = nullptr;
    GridHeader* m_header = nullptr;
    QTableView* m_frozen = nullptr;
    bool m_editRefused = false;     // the last cell edit was refused by the row
    QPersistentModelIndex m_reopen; // the refused cell, edited again once its editor has closed
    // The refused cell was just opened again: the click whose focus change refused it goes nowhere.
    bool m_heldAfterRefusal = false;
    bool m_pressSwallowed = false; // its release goes nowhere either
    GridHeader* m_frozenHeader = nullptr;
    FooterBar* m_footer = nullptr;
    QPointer<db::DataSet> m_ds;
    QVector<Column> m_columns;
    QStringList m_sortOrder; // field names in marking order
    int m_frozenCols = 0;
    bool m_readOnly = true;
    bool m_scaleWidths = true;
    bool m_findEnabled = false;
    bool m_autoColumns = false; // columns made from the dataset's fields, remade when they change
    bool m_footerVisible = true;
    bool m_emptySumsBlank = false;
    bool m_syncing = false;
    bool m_applying = false;
    bool m_pointerCheckInScroll = false; // verticalScrollbarValueChanged is called by scrollContentsBy
    bool m_uncoveredRepainted = false;   // a scroll just repainted every cell the other parts leave shown
    // The key of the current cell when a refill last found it in full view (row -1: none), and
    // the count of changes to the sections' sizes, order, count or hiding.
    InViewKey m_inView;
    quint64 m_sections = 0;
    std::function<QColor(const db::DataSet&, int)> m_rowColor;
    QColor m_footerColor;
    mutable bool m_footerDirty = true;
    mutable QVector<QVariant> m_footerCache[2];
};

// A default column width given for a font with 7-pixel digits, in the font of `fm`: scaled by
// the digit width; a field whose values the program generates (document, product, partner,
// staff and warehouse numbers; dates) has one width everywhere, that of its widest value.
// Saved widths stay as saved.
int defaultColumnWidth(const QString& fieldName, int width, const QFontMetrics& fm);

} // namespace grid
