#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace report {

inline const QString kDefaultFont = QStringLiteral("Noto Sans CJK SC");

// One named thing on a band. Geometry is in millimetres from the band's top-left corner.
struct ReportObject {
    enum class Kind { Memo, Line, Rect, Picture };

    Kind kind = Kind::Memo;
    QString name;
    QRectF geometry;
    // Memo text: fixed text with [field], [field:mask], [SUM(field)], [PAGE#] and [TOTALPAGES].
    QString text;
    // Mask for numbers of [field] references without a mask of their own ("0.00", "#,##0.00").
    QString mask;
    QString fontFamily = kDefaultFont;
    double fontSize = 10; // points
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool frame = false;     // memo border
    double lineWidth = 0.2; // mm, lines, rectangles and frames
    QByteArray picture;     // PNG bytes
    // Set by Report::setMemoText and not saved: the text is data and prints as it stands,
    // brackets included.
    bool literal = false;
    bool visible = true; // a hidden object is kept but prints nothing
    // Set from the report's field looks and not saved: fields whose empty value prints as the
    // zero of the memo's mask, as the program's grids show them.
    QStringList zeroFields;

    QString memoText() const { return text; }
    void setText(const QString& t) { text = t; }
};

struct Band {
    enum class Type { ReportTitle, PageHeader, ColumnHeader, MasterData, DetailData, Summary, PageFooter };

    Type type = Type::MasterData;
    QString name;      // "Band500": how a program finds the band; may be empty
    double height = 8; // mm
    // Detail rows belong to a master row when both link fields are set; otherwise the
    // detail band lists all rows of its dataset once, after the master rows.
    QString masterField;
    QString detailField;
    QList<ReportObject> objects;
};

// The file format: XML, root <report version="1">; see layout.cpp for the element names.
struct Layout {
    static constexpr int kVersion = 1;

    QString name;
    double pageWidth = 210; // mm, portrait sizes; landscape swaps them
    double pageHeight = 297;
    bool landscape = false;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    // Set on the fallback layout: with an empty master band, columns come from the dataset.
    bool autoColumns = false;
    QList<Band> bands; // kept in print order by type

    double paperWidth() const { return landscape ? pageHeight : pageWidth; }
    double paperHeight() const { return landscape ? pageWidth : pageHeight; }
    double contentWidth() const { return paperWidth() - marginLeft - marginRight; }

    Band* band(Band::Type t);
    const Band* band(Band::Type t) const;
    Band& ensureBand(Band::Type t, double height = 8); // inserted in print order
    ReportObject* findObject(const QString& name);
    const ReportObject* findObject(const QString& name) const;
    // The band of that name (ignoring case), or null.
    Band* findBand(const QString& name);
    QStringList objectNames() const;
    // prefix + "1", prefix + "2", ...: the first such name not yet used.
    QString uniqueName(const QString& prefix = QStringLiteral("Memo")) const;

    QByteArray toXml() const;
    // Empty error on success; a Chinese description otherwise (the layout is then untouched).
    static Layout fromXml(const QByteArray& xml, QString* error);
};

QString bandTypeKey(Band::Type t);   // "masterData"
QString bandTypeTitle(Band::Type t); // "主数据"

// How the program's grids show a field: the memos of the layouts the program ships print it in
// the grid's mask (as do memos without a mask of their own), and an empty value as that mask's
// zero when the grid shows one.
struct FieldLook {
    QString mask;
    bool zeroWhenNull = false;
};

// The fields a memo's text shows, [field] and [SUM(field)], but for those with a mask of their
// own ([field:mask]) and the page tokens.
QStringList referencedFields(const QString& text);

// A grid column as a list layout prints it. Width is in screen pixels, as grids keep it.
struct ColumnSpec {
    QString field;
    QString title;
    int width = 80;
    QString mask;
    bool sum = false; // adds [SUM(field)] under the column
};

// A memo that a list layout places by its role; its name and caption come from the caller.
struct LayoutMemo {
    enum class Place {
        Company,    // the line above the title
        Title,      // the title line, filled with the layout's title
        Header,     // two to a line under the title
        Below,      // a full line under the table
        BelowRight, // the right half of a line under the table
    };
    QString name;
    QString caption; // printed before the memo as "caption:"; empty for none
    Place place = Place::Header;
};

// A plain list layout: company and title on top, header memos, a framed table of the
// columns, sums and the memos below it, page numbers in the footer. The company and title
// lines get generated names when no memo of that place is given.
Layout defaultListLayout(const QString& title, const QList<ColumnSpec>& columns,
                         const QList<LayoutMemo>& memos = {});

} // namespace report
