/*
 * Shows a report layout as a page drawn to scale, beside a tree of its bands and a property panel,
 * and edits it. Canvas, tree, panel and buttons call dialog methods, which change m_layout and
 * then call changed() to mark the edit and redraw. The selection is a pair of indexes; select()
 * passes it to canvas, tree and panel, with m_loading set so that filling controls is not taken
 * for editing. After bands or objects are added or removed, rebuildTree() and a new selection must
 * follow, since tree items hold indexes. save() hands the layout to the report.
 */
#include "platform/report/designer.h"

#include "platform/report/report.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace report {

namespace {

constexpr double kScale = 96.0 / 25.4; // screen pixels per millimetre
constexpr int kPageOffset = 12;        // grey border around the page
constexpr int kStrip = 16;             // band title strip above each band

// Rounds to the nearest half millimetre: 12.12 doubles to 24.24, rounds to 24 and gives 12.0.
double snap(double mm) { return std::round(mm * 2.0) / 2.0; }

// The printable area must keep some room, or the saved file could not be read back.
bool leavesRoom(const Layout& l) {
    // Both directions need 20 mm: a paper height of 148 with margins of 70 and 60 leaves 18 and is
    // refused.
    return l.contentWidth() >= 20 && l.paperHeight() - l.marginTop - l.marginBottom >= 20;
}

} // namespace

// The page as the designer draws it: band strips with their titles, objects with their raw
// texts, the selection outlined. Clicking selects, dragging moves the selected object.
class DesignCanvas : public QWidget {
public:
    // Refers to the dialog's own layout, so an edit needs no handing over, just a relayout() to be
    // seen. The canvas does not write to it; clicks, drags and keys leave through the callbacks
    // below.
    explicit DesignCanvas(Layout& layout, QWidget* parent) : QWidget(parent), m_layout(layout) {
        setObjectName(QStringLiteral("DesignCanvas"));
        // Lets a click or the Tab key give the canvas the focus, without which arrows and Delete
        // would not arrive in keyPressEvent().
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        setPalette(pal);
        relayout();
    }

    // The object is -1 when the band itself is meant. The handler must not add or remove bands or
    // objects, because mousePressEvent() reads the object by its index afterwards.
    std::function<void(int band, int object)> onSelect;
    // The wanted top left corner in millimetres, relative to the left margin and the band's top.
    // It is snapped already but may be negative.
    std::function<void(double x, double y)> onMove;
    std::function<void(QKeyEvent*)> onKey;
    // Copies of the dialog's selection, written by its select(); -1 stands for none.
    int selBand = -1;
    int selObject = -1;

    // Has to run after a change of margins, paper or band heights, since the widget's size is
    // fixed here and the scroll area goes by it. The page is drawn as tall as its margins and
    // bands need, not as tall as the paper.
    void relayout() {
        double h = kPageOffset + m_layout.marginTop * kScale;
        for (const Band& b : m_layout.bands)
            h += kStrip + b.height * kScale;
        h += m_layout.marginBottom * kScale + 2 * kPageOffset;
        setFixedSize(int(m_layout.paperWidth() * kScale) + 2 * kPageOffset, int(h));
        update();
    }

    // Top of the band's area (below its strip), in widget pixels.
    double bandTop(int index) const {
        // With a top margin of 10 mm and a first band of 20 mm, band 0 starts at 12 + 37.8 + 16 =
        // 65.8 and band 1 at 65.8 + 75.6 + 16 = 157.4. The sum must match the one in relayout(),
        // or the last bands would run out of the widget.
        double y = kPageOffset + m_layout.marginTop * kScale;
        for (int i = 0; i < index; ++i)
            y += kStrip + m_layout.bands[i].height * kScale;
        return y + kStrip;
    }
    // Objects are placed relative to their band, so they move along when a band above changes its
    // height. The minimum of 2 pixels keeps a line without height visible and clickable. The
    // indexes must be valid.
    QRectF objectRect(int band, int object) const {
        const QRectF g = m_layout.bands[band].objects[object].geometry;
        return QRectF(kPageOffset + (m_layout.marginLeft + g.x()) * kScale, bandTop(band) + g.y() * kScale,
                      std::max(2.0, g.width() * kScale), std::max(2.0, g.height() * kScale));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double pw = m_layout.paperWidth() * kScale;
        p.fillRect(QRectF(kPageOffset, kPageOffset, pw, height() - 2 * kPageOffset), Qt::white);
        const double left = kPageOffset + m_layout.marginLeft * kScale;
        const double cw = m_layout.contentWidth() * kScale;
        QFont stripFont(kDefaultFont);
        stripFont.setPixelSize(11);
        for (int b = 0; b < m_layout.bands.size(); ++b) {
            const Band& band = m_layout.bands[b];
            const double top = bandTop(b);
            const QRectF strip(left, top - kStrip, cw, kStrip);
            // The strip lights up when the band itself is selected, not when one of its objects
            // is.
            p.fillRect(strip, b == selBand && selObject < 0 ? QColor(0xc8, 0xdc, 0xf8) : QColor(0xee, 0xee, 0xee));
            p.setPen(QColor(0x55, 0x55, 0x55));
            p.setFont(stripFont);
            p.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1  (%2 mm)").arg(bandTitle(band.type)).arg(band.height));
            const QRectF area(left, top, cw, band.height * kScale);
            p.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 1, Qt::DotLine));
            p.drawRect(area);
            // Later objects cover earlier ones; mousePressEvent() searches the other way round to
            // match.
            for (int o = 0; o < band.objects.size(); ++o)
                paintObject(p, band.objects[o], objectRect(b, o));
        }
        // Drawn last, so that the outline lies over the objects. The indexes are checked because
        // they are kept apart from the layout and might point past its end.
        if (selBand >= 0 && selObject >= 0 && selBand < m_layout.bands.size() &&
            selObject < m_layout.bands[selBand].objects.size()) {
            p.setPen(QPen(QColor(0x20, 0x60, 0xe0), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(objectRect(selBand, selObject).adjusted(-1, -1, 1, 1));
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        const QPointF pos = e->position();
        // Goes backwards through the painting order, so the object on top is the one hit. Objects
        // are tried before bands because they may reach beyond their band's area. The 2 extra
        // pixels on each side make thin lines easier to catch.
        for (int b = int(m_layout.bands.size()) - 1; b >= 0; --b) {
            const auto& objs = m_layout.bands[b].objects;
            for (int o = int(objs.size()) - 1; o >= 0; --o) {
                if (objectRect(b, o).adjusted(-2, -2, 2, 2).contains(pos)) {
                    if (onSelect) onSelect(b, o);
                    m_dragFrom = pos;
                    // The press point and the object's corner at this moment are the base for the
                    // whole drag.
                    m_dragOrigin = objs[o].geometry.topLeft();
                    m_dragging = true;
                    return;
                }
            }
        }
        // No object was hit. The strip and the area below it both select the band, and just the
        // vertical position counts, so a press in the side margin works too. Outside the bands the
        // selection stays as it is.
        for (int b = 0; b < m_layout.bands.size(); ++b) {
            const double top = bandTop(b);
            if (pos.y() >= top - kStrip && pos.y() < top + m_layout.bands[b].height * kScale) {
                if (onSelect) onSelect(b, -1);
                return;
            }
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (!m_dragging || !(e->buttons() & Qt::LeftButton)) return;
        // Measured from the press and not from the last move, so that rounding does not add up. 8
        // pixels are 2.12 mm: an object that started at 10 goes to 12.0 and stays there until the
        // unrounded position reaches 12.25.
        const QPointF d = (e->position() - m_dragFrom) / kScale;
        if (onMove) onMove(snap(m_dragOrigin.x() + d.x()), snap(m_dragOrigin.y() + d.y()));
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_dragging = false; }

    void keyPressEvent(QKeyEvent* e) override {
        if (onKey) onKey(e);
        // The dialog's handler ignores the keys it has no use for, and those go on to the base
        // class.
        if (!e->isAccepted()) QWidget::keyPressEvent(e);
    }

private:
    static QString bandTitle(Band::Type t) { return bandTypeTitle(t); }

    void paintObject(QPainter& p, const ReportObject& o, const QRectF& r) {
        p.setBrush(Qt::NoBrush);
        switch (o.kind) {
        case ReportObject::Kind::Memo: {
            p.setPen(o.frame ? QPen(Qt::black, 1) : QPen(QColor(0xa0, 0xa0, 0xd0), 1, Qt::DotLine));
            p.drawRect(r);
            QFont f(o.fontFamily.isEmpty() ? kDefaultFont : o.fontFamily);
            // Points to pixels at 96 per inch: 9 pt gives 12. Sizes below 6 pixels are raised, so
            // 4 pt, which rounds to 5, is drawn at 6.
            f.setPixelSize(std::max(6, int(std::round(o.fontSize * 96.0 / 72.0))));
            f.setBold(o.bold);
            f.setItalic(o.italic);
            p.setFont(f);
            p.setPen(Qt::black);
            // Paired with restore() below, which lifts the clip again; otherwise the objects
            // painted later would be cut to this memo's box.
            p.save();
            p.setClipRect(r);
            // Empty memos show their name so the designer can find them; empty table cells stay blank.
            const QString t = o.text.isEmpty() && !o.frame ? o.name : o.text;
            if (o.text.isEmpty()) p.setPen(QColor(0x99, 0x99, 0x99));
            p.drawText(r.adjusted(2, 0, -2, 0), int(o.alignment) | (o.wordWrap ? Qt::TextWordWrap : 0), t);
            p.restore();
            break;
        }
        case ReportObject::Kind::Line:
            p.setPen(QPen(Qt::black, 1));
            // Takes the end point from the true geometry and not from r, whose 2 pixel minimum
            // would tilt a level line.
            p.drawLine(r.topLeft(),
                       QPointF(r.left() + o.geometry.width() * kScale, r.top() + o.geometry.height() * kScale));
            break;
        case ReportObject::Kind::Rect:
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(r);
            break;
        case ReportObject::Kind::Picture: {
            // Decoded from the stored bytes at each painting. Bytes that give no image leave just
            // the dotted box.
            const QImage img = QImage::fromData(o.picture);
            p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DotLine));
            p.drawRect(r);
            if (!img.isNull()) p.drawImage(r, img);
            break;
        }
        }
    }

    Layout& m_layout;
    bool m_dragging = false;
    QPointF m_dragFrom;
    QPointF m_dragOrigin;
};

namespace {

QDoubleSpinBox* mmSpin(const QString& name, QWidget* parent, double max = 1000) {
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(name);
    s->setRange(0, max);
    s->setDecimals(1);
    s->setSingleStep(0.5);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text field
    // would then click one of them.
    b->setAutoDefault(false);
    return b;
}

// Field, title, width and mask of a new data column.
class ColumnDialog : public QDialog {
public:
    // The inputs are public so that addColumn() can read them after the dialog was accepted; they
    // live as long as the dialog does.
    explicit ColumnDialog(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("ColumnDialog"));
        setWindowTitle(QStringLiteral("添加数据列"));
        auto* form = new QFormLayout(this);
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("FieldEdit"));
        title = new QLineEdit(this);
        title->setObjectName(QStringLiteral("TitleEdit"));
        width = new QSpinBox(this);
        width->setObjectName(QStringLiteral("WidthSpin"));
        // The lower end matches addColumnSpec(), which raises smaller widths to 20 as well.
        width->setRange(20, 2000);
        width->setValue(80);
        width->setSuffix(QStringLiteral(" 像素"));
        mask = new QLineEdit(this);
        mask->setObjectName(QStringLiteral("MaskEdit"));
        mask->setPlaceholderText(QStringLiteral("如 0.00 或 #,##0.00"));
        sum = new QCheckBox(QStringLiteral("在汇总中合计"), this);
        sum->setObjectName(QStringLiteral("SumCheck"));
        form->addRow(QStringLiteral("字段名:"), field);
        form->addRow(QStringLiteral("列标题:"), title);
        form->addRow(QStringLiteral("列宽:"), width);
        form->addRow(QStringLiteral("数字格式:"), mask);
        form->addRow(QString(), sum);
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
        box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
        form->addRow(box);
        // OK passes through this check instead of going straight to accept(), so an accepted
        // dialog has a field name that is more than blanks.
        connect(box, &QDialogButtonBox::accepted, this, [this] {
            if (field->text().trimmed().isEmpty()) {
                ui::info(QStringLiteral("字段名不能为空!"), this);
                return;
            }
            accept();
        });
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    QLineEdit* field;
    QLineEdit* title;
    QSpinBox* width;
    QLineEdit* mask;
    QCheckBox* sum;
};

// The position carries the meaning: 0 left, 1 centred, 2 right. loadProperties() and the table in
// applyProperties() use the same order.
const char* kAlignNames[] = {"左对齐", "居中", "右对齐"};

struct Paper {
    const char* name;
    double width, height; // portrait, mm
};
// A row's index is also its index in the paper box, so the two must stay in step. Sizes are
// upright even for a landscape page, since the orientation is a separate flag of the layout.
const Paper kPapers[] = {{"A4 (210×297)", 210, 297},
                         {"A5 (148×210)", 148, 210},
                         {"B5 (176×250)", 176, 250},
                         {"A3 (297×420)", 297, 420},
                         {"Letter (216×279)", 215.9, 279.4}};

} // namespace

// The order in here matters: widgets are built, then connected, then filled by rebuildTree() and
// select(). Those two set m_loading while they fill, so opening the dialog does not mark the
// layout as modified.
DesignerDialog::DesignerDialog(Report* report, QWidget* parent)
    : QDialog(parent), m_report(report), m_layout(report->printedLayout()) {
    setObjectName(QStringLiteral("DesignerDialog"));
    setWindowTitle(QStringLiteral("报表设计 - %1").arg(QFileInfo(report->fileName()).fileName()));
    resize(1320, 860);
    setSizeGripEnabled(true);

    // Tool row
    auto* tools = new QHBoxLayout;
    auto* addMemoB = button(QStringLiteral("添加文本"), QStringLiteral("AddMemoButton"), this);
    auto* addColB = button(QStringLiteral("添加数据列"), QStringLiteral("AddColumnButton"), this);
    auto* delB = button(QStringLiteral("删除对象"), QStringLiteral("DeleteButton"), this);
    auto* delColB = button(QStringLiteral("删除数据列"), QStringLiteral("DeleteColumnButton"), this);
    auto* saveB = button(QStringLiteral("保存"), QStringLiteral("SaveButton"), this);
    auto* closeB = button(QStringLiteral("关闭"), QStringLiteral("CloseButton"), this);
    m_landscape = new QCheckBox(QStringLiteral("横向"), this);
    m_landscape->setObjectName(QStringLiteral("LandscapeCheck"));
    m_landscape->setChecked(m_layout.landscape);
    m_bandType = new QComboBox(this);
    m_bandType->setObjectName(QStringLiteral("BandTypeBox"));
    // The type travels as item data and addBand() reads it from there, so the entries can be put
    // in another order freely.
    for (Band::Type t :
         {Band::Type::ReportTitle, Band::Type::PageHeader, Band::Type::ColumnHeader, Band::Type::MasterData,
          Band::Type::DetailData, Band::Type::Summary, Band::Type::PageFooter})
        m_bandType->addItem(bandTypeTitle(t), int(t));
    auto* addBandB = button(QStringLiteral("添加数据带"), QStringLiteral("AddBandButton"), this);
    auto* delBandB = button(QStringLiteral("删除数据带"), QStringLiteral("DeleteBandButton"), this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusLabel"));
    for (QWidget* w :
         {static_cast<QWidget*>(addMemoB), static_cast<QWidget*>(addColB), static_cast<QWidget*>(delB),
          static_cast<QWidget*>(delColB), static_cast<QWidget*>(m_bandType), static_cast<QWidget*>(addBandB),
          static_cast<QWidget*>(delBandB), static_cast<QWidget*>(m_landscape)})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(m_status);
    tools->addWidget(saveB);
    tools->addWidget(closeB);

    // Tree of bands and objects
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("ObjectTree"));
    m_tree->setHeaderLabels({QStringLiteral("数据带 / 对象"), QStringLiteral("内容")});
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(0, 130);

    // Page
    m_canvas = new DesignCanvas(m_layout, this);
    auto* area = new QScrollArea(this);
    area->setWidget(m_canvas);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setBackgroundRole(QPalette::Dark);

    // Properties
    auto* props = new QWidget(this);
    auto* pl = new QVBoxLayout(props);
    m_objectBox = new QGroupBox(QStringLiteral("对象"), props);
    auto* of = new QFormLayout(m_objectBox);
    m_name = new QLineEdit(m_objectBox);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_text = new QPlainTextEdit(m_objectBox);
    m_text->setObjectName(QStringLiteral("TextEdit"));
    m_text->setFixedHeight(80);
    m_x = mmSpin(QStringLiteral("XSpin"), m_objectBox);
    m_y = mmSpin(QStringLiteral("YSpin"), m_objectBox);
    m_w = mmSpin(QStringLiteral("WidthSpin"), m_objectBox);
    m_h = mmSpin(QStringLiteral("HeightSpin"), m_objectBox);
    m_font = new QComboBox(m_objectBox);
    m_font->setObjectName(QStringLiteral("FontBox"));
    m_font->setEditable(true);
    m_font->addItems({kDefaultFont, QStringLiteral("Noto Serif CJK SC")});
    m_size = new QDoubleSpinBox(m_objectBox);
    m_size->setObjectName(QStringLiteral("SizeSpin"));
    m_size->setRange(4, 72);
    m_size->setDecimals(1);
    m_size->setSuffix(QStringLiteral(" 磅"));
    m_bold = new QCheckBox(QStringLiteral("粗体"), m_objectBox);
    m_bold->setObjectName(QStringLiteral("BoldCheck"));
    m_italic = new QCheckBox(QStringLiteral("斜体"), m_objectBox);
    m_italic->setObjectName(QStringLiteral("ItalicCheck"));
    m_frame = new QCheckBox(QStringLiteral("边框"), m_objectBox);
    m_frame->setObjectName(QStringLiteral("FrameCheck"));
    m_wrap = new QCheckBox(QStringLiteral("自动换行"), m_objectBox);
    m_wrap->setObjectName(QStringLiteral("WrapCheck"));
    m_align = new QComboBox(m_objectBox);
    m_align->setObjectName(QStringLiteral("AlignBox"));
    for (const char* a : kAlignNames)
        m_align->addItem(QString::fromUtf8(a));
    m_mask = new QLineEdit(m_objectBox);
    m_mask->setObjectName(QStringLiteral("MaskEdit"));
    m_mask->setPlaceholderText(QStringLiteral("数字格式, 如 0.00"));
    auto* styleRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_bold), static_cast<QWidget*>(m_italic),
                       static_cast<QWidget*>(m_frame), static_cast<QWidget*>(m_wrap)})
        styleRow->addWidget(w);
    of->addRow(QStringLiteral("名称:"), m_name);
    of->addRow(QStringLiteral("文本:"), m_text);
    of->addRow(QStringLiteral("左:"), m_x);
    of->addRow(QStringLiteral("上:"), m_y);
    of->addRow(QStringLiteral("宽:"), m_w);
    of->addRow(QStringLiteral("高:"), m_h);
    of->addRow(QStringLiteral("字体:"), m_font);
    of->addRow(QStringLiteral("字号:"), m_size);
    of->addRow(styleRow);
    of->addRow(QStringLiteral("对齐:"), m_align);
    of->addRow(QStringLiteral("格式:"), m_mask);
    auto* bandBox = new QGroupBox(QStringLiteral("数据带"), props);
    auto* bf = new QFormLayout(bandBox);
    m_bandHeight = mmSpin(QStringLiteral("BandHeightSpin"), bandBox, 500);
    bf->addRow(QStringLiteral("高度:"), m_bandHeight);
    // Page: paper, margins (orientation sits in the tool row).
    auto* pageBox = new QGroupBox(QStringLiteral("页面"), props);
    auto* pf = new QFormLayout(pageBox);
    m_paper = new QComboBox(pageBox);
    m_paper->setObjectName(QStringLiteral("PaperBox"));
    for (const auto& p : kPapers)
        m_paper->addItem(QString::fromUtf8(p.name));
    // Comes right after the papers, at index 5 for the five rows of kPapers. loadProperties()
    // picks it when no row fits, and the handler further down ignores it.
    m_paper->addItem(QStringLiteral("自定义"));
    pf->addRow(QStringLiteral("纸张:"), m_paper);
    // Left, top, right, bottom: applyPage() and loadProperties() index m_margins in this order.
    const char* marginNames[] = {"LeftMarginSpin", "TopMarginSpin", "RightMarginSpin", "BottomMarginSpin"};
    const char* marginTitles[] = {"左边距:", "上边距:", "右边距:", "下边距:"};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = mmSpin(QString::fromLatin1(marginNames[i]), pageBox, 100);
        pf->addRow(QString::fromUtf8(marginTitles[i]), m_margins[i]);
    }
    auto* hint = new QLabel(
        QStringLiteral("文本中可用 [字段名]、[字段名:0.00]、[SUM(字段名)]、[PAGE#]、[TOTALPAGES]"), props);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #666"));
    pl->addWidget(m_objectBox);
    pl->addWidget(bandBox);
    pl->addWidget(pageBox);
    pl->addWidget(hint);
    pl->addStretch();

    auto* split = new QSplitter(this);
    split->addWidget(m_tree);
    split->addWidget(area);
    split->addWidget(props);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 830, 270});

    auto* main = new QVBoxLayout(this);
    main->addLayout(tools);
    main->addWidget(split, 1);

    // The canvas reports and the dialog acts. Through these callbacks, mouse and keys end in the
    // same methods that the tree and the buttons use.
    m_canvas->onSelect = [this](int b, int o) { select(b, o); };
    m_canvas->onMove = [this](double x, double y) { moveSelected(x, y); };
    m_canvas->onKey = [this](QKeyEvent* e) {
        const ReportObject* o = selectedObject();
        // Half a millimetre for each key press, the grid of snap(), or 5 mm with Shift.
        const double step = e->modifiers() & Qt::ShiftModifier ? 5.0 : 0.5;
        // Accepted first and ignored again in the last branch, so that an unused key, or an arrow
        // without a selected object, goes on to the widget's default handling.
        e->accept();
        if (e->key() == Qt::Key_Delete && o)
            deleteSelected();
        else if (e->key() == Qt::Key_Left && o)
            moveSelected(o->geometry.x() - step, o->geometry.y());
        else if (e->key() == Qt::Key_Right && o)
            moveSelected(o->geometry.x() + step, o->geometry.y());
        else if (e->key() == Qt::Key_Up && o)
            moveSelected(o->geometry.x(), o->geometry.y() - step);
        else if (e->key() == Qt::Key_Down && o)
            moveSelected(o->geometry.x(), o->geometry.y() + step);
        else
            e->ignore();
    };
    // select() sets the current item itself and so comes back here; m_loading breaks that circle.
    // The item is null when the tree has no current one.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_loading || !item) return;
        select(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toInt());
    });
    connect(addMemoB, &QPushButton::clicked, this, &DesignerDialog::addMemo);
    connect(addColB, &QPushButton::clicked, this, &DesignerDialog::addColumn);
    connect(delB, &QPushButton::clicked, this, &DesignerDialog::deleteSelected);
    connect(delColB, &QPushButton::clicked, this, &DesignerDialog::deleteColumn);
    connect(addBandB, &QPushButton::clicked, this, &DesignerDialog::addBand);
    connect(delBandB, &QPushButton::clicked, this, &DesignerDialog::deleteBand);
    connect(saveB, &QPushButton::clicked, this, &DesignerDialog::save);
    connect(closeB, &QPushButton::clicked, this, &DesignerDialog::reject);
    connect(m_landscape, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loading) return;
        // The new orientation is tried on a copy. If too little printable area is left,
        // loadProperties() sets the box back to the layout's state, and the signal from that ends
        // at the m_loading test above.
        Layout l = m_layout;
        l.landscape = on;
        if (!leavesRoom(l)) {
            loadProperties();
            return;
        }
        m_layout.landscape = on;
        changed();
    });
    // textEdited comes from typing alone. textChanged and valueChanged below also fire for values
    // set by code, which is why applyProperties() tests m_loading.
    connect(m_mask, &QLineEdit::textEdited, this, &DesignerDialog::applyProperties);
    // Judged when the name is finished and not at each key, since a half-typed name may clash with
    // an existing one.
    connect(m_name, &QLineEdit::editingFinished, this, &DesignerDialog::applyName);
    connect(m_text, &QPlainTextEdit::textChanged, this, &DesignerDialog::applyProperties);
    for (QDoubleSpinBox* s : {m_x, m_y, m_w, m_h, m_size})
        connect(s, &QDoubleSpinBox::valueChanged, this, &DesignerDialog::applyProperties);
    connect(m_font, &QComboBox::currentTextChanged, this, &DesignerDialog::applyProperties);
    for (QCheckBox* c : {m_bold, m_italic, m_frame, m_wrap})
        connect(c, &QCheckBox::toggled, this, &DesignerDialog::applyProperties);
    connect(m_align, &QComboBox::currentIndexChanged, this, &DesignerDialog::applyProperties);
    connect(m_bandHeight, &QDoubleSpinBox::valueChanged, this, [this](double h) {
        if (m_loading) return;
        // Objects keep their places, even if the band becomes lower than they reach. Without a
        // selected band the value is not used.
        if (Band* b = selectedBand()) {
            b->height = h;
            changed();
        }
    });

    connect(m_paper, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The entry for other sizes lies past the end of kPapers, so choosing it changes nothing.
        if (m_loading || i < 0 || i >= int(std::size(kPapers))) return;
        Layout l = m_layout;
        l.pageWidth = kPapers[i].width;
        l.pageHeight = kPapers[i].height;
        if (!leavesRoom(l)) {
            loadProperties();
            return;
        }
        m_layout.pageWidth = l.pageWidth;
        m_layout.pageHeight = l.pageHeight;
        changed();
    });
    for (QDoubleSpinBox* m : m_margins)
        connect(m, &QDoubleSpinBox::valueChanged, this, &DesignerDialog::applyPage);

    // The tree has to be filled first, as select() marks one of its items. A layout without bands
    // starts with nothing selected.
    rebuildTree();
    select(m_layout.bands.isEmpty() ? -1 : 0, -1);
}

void DesignerDialog::applyPage() {
    if (m_loading) return;
    const double l = m_margins[0]->value(), t = m_margins[1]->value(), r = m_margins[2]->value(),
                 b = m_margins[3]->value();
    // A margin that would leave no printable area is refused.
    Layout page = m_layout;
    page.marginLeft = l;
    page.marginTop = t;
    page.marginRight = r;
    page.marginBottom = b;
    // The four margins are judged as a set, because the room left depends on their sums. m_layout
    // is still untouched here, so on refusal loadProperties() puts the old values back into the
    // boxes.
    if (!leavesRoom(page)) {
        loadProperties();
        return;
    }
    m_layout.marginLeft = l;
    m_layout.marginTop = t;
    m_layout.marginRight = r;
    m_layout.marginBottom = b;
    changed();
}

DesignerDialog::~DesignerDialog() = default;

// Null when just a band is selected (m_object is -1) or when an index is out of range. The pointer
// leads into the band's object list, so it must not be kept once that list changes.
ReportObject* DesignerDialog::selectedObject() {
    Band* b = selectedBand();
    return b && m_object >= 0 && m_object < b->objects.size() ? &b->objects[m_object] : nullptr;
}

// Null without a valid band index, which includes the -1 of an empty layout. Removing or adding
// bands ends the pointer's use.
Band* DesignerDialog::selectedBand() {
    return m_band >= 0 && m_band < m_layout.bands.size() ? &m_layout.bands[m_band] : nullptr;
}

// Case does not matter, and the first match in band order wins. Without a match the selection
// stays and the result is false.
bool DesignerDialog::selectObject(const QString& name) {
    for (int b = 0; b < m_layout.bands.size(); ++b)
        for (int o = 0; o < m_layout.bands[b].objects.size(); ++o)
            if (m_layout.bands[b].objects[o].name.compare(name, Qt::CaseInsensitive) == 0) {
                select(b, o);
                return true;
            }
    return false;
}

// The selection stays as it is when the layout has no band of this type.
void DesignerDialog::selectBand(Band::Type type) {
    for (int b = 0; b < m_layout.bands.size(); ++b)
        if (m_layout.bands[b].type == type) select(b, -1);
}

// Sets the selection for dialog, canvas, tree and panel together, so that they cannot drift apart.
// Band -1 means nothing, object -1 the band itself. The range is not checked here; selectedBand()
// and selectedObject() do that at each use.
void DesignerDialog::select(int band, int object) {
    m_band = band;
    m_object = object;
    m_canvas->selBand = band;
    m_canvas->selObject = object;
    m_canvas->update();
    // setCurrentItem() fires the tree's handler, which would call select() again. The flag is a
    // plain bool and no counter, so it is cleared before loadProperties(), which sets and clears
    // it on its own.
    m_loading = true;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_tree->topLevelItem(i);
        if (i != band) continue;
        // An object index without a tree item falls back to the band's row.
        m_tree->setCurrentItem(object >= 0 && object < top->childCount() ? top->child(object) : top);
    }
    m_loading = false;
    loadProperties();
}

QString DesignerDialog::itemText(const ReportObject& o) const {
    switch (o.kind) {
    case ReportObject::Kind::Memo:
        // Line breaks and runs of blanks become single spaces, so a memo of several lines fits
        // into one tree row.
        return o.text.simplified();
    case ReportObject::Kind::Line:
        return QStringLiteral("(直线)");
    case ReportObject::Kind::Rect:
        return QStringLiteral("(矩形)");
    case ReportObject::Kind::Picture:
        return QStringLiteral("(图片)");
    }
    return {};
}

// Rows carry indexes into the layout and go stale when bands or objects are added or removed.
// clear() also drops the current item, which is why a selection follows each call.
void DesignerDialog::rebuildTree() {
    m_loading = true;
    m_tree->clear();
    for (int b = 0; b < m_layout.bands.size(); ++b) {
        const Band& band = m_layout.bands[b];
        auto* top = new QTreeWidgetItem(m_tree, {bandTypeTitle(band.type), QString()});
        top->setData(0, Qt::UserRole, b);
        // The -1 marks a band's row and has the same meaning as in select().
        top->setData(0, Qt::UserRole + 1, -1);
        for (int o = 0; o < band.objects.size(); ++o) {
            auto* it = new QTreeWidgetItem(top, {band.objects[o].name, itemText(band.objects[o])});
            it->setData(0, Qt::UserRole, b);
            it->setData(0, Qt::UserRole + 1, o);
        }
    }
    m_tree->expandAll();
    m_loading = false;
}

// Copies the layout into the panel, the opposite way of applyProperties(). Without m_loading, the
// first control set would fire its signal and write the others, still holding the previous
// object's values, into the new one.
void DesignerDialog::loadProperties() {
    m_loading = true;
    const ReportObject* o = selectedObject();
    m_objectBox->setEnabled(o != nullptr);
    const bool memo = o && o->kind == ReportObject::Kind::Memo;
    // These inputs belong to memos; for lines, rectangles and pictures just the name and the
    // geometry can be edited.
    for (QWidget* w :
         {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_font), static_cast<QWidget*>(m_size),
          static_cast<QWidget*>(m_bold), static_cast<QWidget*>(m_italic), static_cast<QWidget*>(m_frame),
          static_cast<QWidget*>(m_wrap), static_cast<QWidget*>(m_align), static_cast<QWidget*>(m_mask)})
        w->setEnabled(memo);
    // With no object selected the panel shows the values of a default one, while its box is
    // disabled.
    const ReportObject none;
    const ReportObject& v = o ? *o : none;
    m_name->setText(o ? v.name : QString());
    m_text->setPlainText(o ? v.text : QString());
    m_x->setValue(v.geometry.x());
    m_y->setValue(v.geometry.y());
    m_w->setValue(v.geometry.width());
    m_h->setValue(v.geometry.height());
    m_font->setCurrentText(v.fontFamily);
    m_size->setValue(v.fontSize);
    m_bold->setChecked(v.bold);
    m_italic->setChecked(v.italic);
    m_frame->setChecked(v.frame);
    m_wrap->setChecked(v.wordWrap);
    // Whatever is neither centred nor right counts as left. The vertical flags are not shown here,
    // and applyProperties() preserves them.
    m_align->setCurrentIndex(v.alignment & Qt::AlignHCenter ? 1 : v.alignment & Qt::AlignRight ? 2 : 0);
    m_mask->setText(v.mask);
    const Band* b = selectedBand();
    m_bandHeight->setEnabled(b != nullptr);
    m_bandHeight->setValue(b ? b->height : 0);
    m_landscape->setChecked(m_layout.landscape);
    // Starts at the entry for other sizes, which stays if no row matches in both width and height.
    // The fuzzy comparison suits sizes such as 215.9, which a double cannot hold exactly.
    int paper = int(std::size(kPapers));
    for (int i = 0; i < int(std::size(kPapers)); ++i)
        if (qFuzzyCompare(kPapers[i].width, m_layout.pageWidth) &&
            qFuzzyCompare(kPapers[i].height, m_layout.pageHeight))
            paper = i;
    m_paper->setCurrentIndex(paper);
    const double margins[] = {m_layout.marginLeft, m_layout.marginTop, m_layout.marginRight,
                              m_layout.marginBottom};
    for (int i = 0; i < 4; ++i)
        m_margins[i]->setValue(margins[i]);
    m_loading = false;
}

// Runs for a change in any connected input but writes all the values, which is right as long as
// the panel shows the selected object. select() and moveSelected() therefore reload the panel.
void DesignerDialog::applyProperties() {
    if (m_loading) return;
    ReportObject* o = selectedObject();
    if (!o) return;
    o->geometry = QRectF(m_x->value(), m_y->value(), m_w->value(), m_h->value());
    if (o->kind == ReportObject::Kind::Memo) {
        // literal is dropped just for a text that really differs, so a new position or font leaves
        // it as it was.
        if (o->text != m_text->toPlainText()) {
            o->text = m_text->toPlainText();
            o->literal = false;
        }
        o->fontFamily = m_font->currentText().trimmed().isEmpty() ? kDefaultFont : m_font->currentText().trimmed();
        o->fontSize = m_size->value();
        o->bold = m_bold->isChecked();
        o->italic = m_italic->isChecked();
        o->frame = m_frame->isChecked();
        o->wordWrap = m_wrap->isChecked();
        const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        // Replaces the horizontal part and keeps the vertical one. The bound turns -1, the index
        // of a combo box without a current entry, into left.
        o->alignment = h[qBound(0, m_align->currentIndex(), 2)] | (o->alignment & Qt::AlignVertical_Mask);
        o->mask = m_mask->text().trimmed();
    }
    // Updates the one row in place. A rebuild would drop the tree's current item at each key typed
    // into the text.
    if (QTreeWidgetItem* top = m_tree->topLevelItem(m_band))
        if (QTreeWidgetItem* it = top->child(m_object)) {
            it->setText(0, o->name);
            it->setText(1, itemText(*o));
        }
    changed();
}

void DesignerDialog::applyName() {
    if (m_loading) return;
    ReportObject* o = selectedObject();
    if (!o) return;
    const QString name = m_name->text().trimmed();
    // editingFinished also comes when the focus merely leaves the field, and that must not mark
    // the layout as modified.
    if (name == o->name) return;
    // Names are how the windows find their memos: unique and never empty.
    const ReportObject* other = m_layout.findObject(name);
    if (name.isEmpty() || (other && other != o)) {
        // An empty name is put back silently, a taken one with a notice.
        if (!name.isEmpty()) ui::info(QStringLiteral("对象名称“%1”已被使用!").arg(name), this);
        m_loading = true;
        m_name->setText(o->name);
        m_loading = false;
        return;
    }
    o->name = name;
    if (QTreeWidgetItem* top = m_tree->topLevelItem(m_band))
        if (QTreeWidgetItem* it = top->child(m_object)) it->setText(0, o->name);
    changed();
}

// To be called after m_layout was changed. relayout() both resizes and repaints, which covers
// edits of band heights and margins as well as those of objects. It leaves the tree alone.
void DesignerDialog::changed() {
    m_modified = true;
    m_status->setText(QStringLiteral("已修改"));
    m_canvas->relayout();
}

void DesignerDialog::moveSelected(double x, double y) {
    ReportObject* o = selectedObject();
    if (!o) return;
    // Stops at the left margin and at the band's top: an arrow key that would lead to -0.5 leaves
    // the object at 0. There is no limit to the right or downwards.
    o->geometry.moveTo(std::max(0.0, x), std::max(0.0, y));
    // Brings the new position into the spin boxes. Their signals are muted meanwhile, so the
    // layout keeps the exact value and not the displayed one.
    loadProperties();
    changed();
}

void DesignerDialog::addMemo() {
    // Without a valid band the memo goes into the title band, which is made 20 mm high if it is
    // missing. Its index is then searched for, because the place of a new band is not known here.
    int b = m_band;
    if (b < 0 || b >= m_layout.bands.size()) {
        m_layout.ensureBand(Band::Type::ReportTitle, 20);
        b = 0;
        for (int i = 0; i < m_layout.bands.size(); ++i)
            if (m_layout.bands[i].type == Band::Type::ReportTitle) b = i;
    }
    ReportObject o;
    o.name = m_layout.uniqueName();
    o.text = QStringLiteral("文本");
    // As high as the band, within 3 to 6 mm: a band of 4.5 gives 4.5, one of 20 gives 6 and one of
    // 2 gives 3.
    o.geometry = QRectF(0, 0, 40, std::min(6.0, std::max(3.0, m_layout.bands[b].height)));
    m_layout.bands[b].objects.append(o);
    rebuildTree();
    select(b, int(m_layout.bands[b].objects.size()) - 1);
    changed();
}

void DesignerDialog::addColumn() {
    ColumnDialog dlg(this);
    if (ui::execModal(&dlg) != QDialog::Accepted) return;
    ColumnSpec c;
    c.field = dlg.field->text().trimmed();
    // Without a title of its own, the column is headed by its field name.
    c.title = dlg.title->text().trimmed().isEmpty() ? c.field : dlg.title->text().trimmed();
    c.width = dlg.width->value();
    c.mask = dlg.mask->text().trimmed();
    c.sum = dlg.sum->isChecked();
    addColumnSpec(c);
}

// Adds a cell to the header band and the data band, and one to the summary band when c.sum is set.
// They share their left edge and width, which is what deleteColumn() goes by to find them again.
void DesignerDialog::addColumnSpec(const ColumnSpec& c) {
    if (c.field.trimmed().isEmpty()) return;
    // Pixels at 96 per inch to millimetres: 80 gives 21.17, and the minimum of 20 gives 5.29.
    const double w = std::max(c.width, 20) * 25.4 / 96.0;
    // The bands are made before references to them are taken, because a list that grows may move
    // its elements and leave a reference dangling.
    m_layout.ensureBand(Band::Type::ColumnHeader, 7);
    m_layout.ensureBand(Band::Type::MasterData, 6.5);
    if (c.sum) m_layout.ensureBand(Band::Type::Summary, 7);
    Band& md = *m_layout.band(Band::Type::MasterData);
    // The right end is measured in the data band alone and then used for the other bands too, so
    // the new cells line up. An empty data band starts at 0.
    double x = 0;
    for (const ReportObject& o : md.objects)
        x = std::max(x, o.geometry.right());
    // A mask is taken as the sign of a number, which is set to the right.
    const bool number = !c.mask.isEmpty();
    const Qt::Alignment align = (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    auto cell = [&](const QString& prefix, const QString& text, double h) {
        ReportObject o;
        o.name = m_layout.uniqueName(prefix);
        o.geometry = QRectF(x, 0, w, h);
        o.text = text;
        o.fontSize = 9;
        o.frame = true;
        o.mask = c.mask;
        o.alignment = align;
        return o;
    };
    // A field named qty gives the text [qty] here and [SUM(qty)] in the summary band.
    ReportObject d = cell(QStringLiteral("Data"), QStringLiteral("[%1]").arg(c.field.trimmed()), md.height);
    md.objects.append(d);
    Band& ch = *m_layout.band(Band::Type::ColumnHeader);
    ReportObject h = cell(QStringLiteral("Header"), c.title, ch.height);
    // The header holds a title and no value: it is centred and loses the mask that cell() gave it.
    h.bold = true;
    h.alignment = Qt::AlignCenter;
    h.mask.clear();
    ch.objects.append(h);
    if (c.sum) {
        Band& sb = *m_layout.band(Band::Type::Summary);
        ReportObject s = cell(QStringLiteral("Sum"), QStringLiteral("[SUM(%1)]").arg(c.field.trimmed()),
                              std::max(5.0, sb.height));
        s.bold = true;
        sb.objects.append(s);
    }
    rebuildTree();
    selectObject(d.name);
    changed();
}

void DesignerDialog::deleteSelected() {
    Band* b = selectedBand();
    if (!b || !selectedObject()) return;
    b->objects.removeAt(m_object);
    const int band = m_band;
    rebuildTree();
    select(band, -1);
    changed();
}

void DesignerDialog::deleteColumn() {
    const ReportObject* o = selectedObject();
    const Band* sel = selectedBand();
    // The selected object supplies both the span and the row to delete, so it has to be a cell of
    // one of these three bands.
    if (!o || !sel ||
        (sel->type != Band::Type::MasterData && sel->type != Band::Type::ColumnHeader &&
         sel->type != Band::Type::Summary)) {
        ui::info(QStringLiteral("请先选择要删除的数据列中的一个单元!"), this);
        return;
    }
    // A column is the cells of header, data and summary bands over the same span, each in
    // its band's table row; other memos of those bands (amount in words, operator) stay.
    const ReportObject cell = *o;
    // Read from the copy: the loop removes the object that o points to, while the edges are still
    // needed for the bands after it.
    const double left = cell.geometry.left();
    const double right = cell.geometry.right();
    const double width = cell.geometry.width();
    for (Band::Type t : {Band::Type::ColumnHeader, Band::Type::MasterData, Band::Type::Summary}) {
        Band* b = m_layout.band(t);
        if (!b) continue;
        const ReportObject* anchor = nullptr;
        // In the selected band the cell itself fixes the row. In the others it is the object with
        // the closest edges, by the larger of its two offsets: 20.0 to 45.2 against 20.0 to 45.0
        // is off by 0.2 and matches, while an offset of 0.5 does not.
        if (t == sel->type) {
            anchor = &cell;
        } else {
            double best = 0.5; // mm: cells of one column share their edges
            for (const ReportObject& x : b->objects) {
                const double off = std::max(std::abs(x.geometry.left() - left),
                                            std::abs(x.geometry.right() - right));
                if (off < best) {
                    best = off;
                    anchor = &x;
                }
            }
        }
        // A band without a matching cell stays as it is, and nothing in it moves to the left.
        if (!anchor) continue;
        // Kept as numbers, since anchor may point into the list that removeIf() is about to
        // change. The 0.01 gives an object without height a row to stand for.
        const double top = anchor->geometry.top();
        const double bottom = std::max(anchor->geometry.bottom(), top + 0.01);
        auto inRow = [&](const ReportObject& x) {
            // A shared edge is no overlap: for a row from 0 to 6.5, a memo that begins at 6.5 is
            // outside and stays.
            return x.geometry.top() < bottom - 0.001 &&
                   std::max(x.geometry.bottom(), x.geometry.top() + 0.01) > top + 0.001;
        };
        b->objects.removeIf([&](const ReportObject& x) {
            // The middle decides, so small differences at the edges do not matter and a neighbour
            // that merely touches the span is kept.
            const double mid = x.geometry.center().x();
            return inRow(x) && mid > left && mid < right;
        });
        // Closes the gap: with columns at 0 to 20, 20 to 45 and 45 to 60, deleting the second
        // moves the third by 25, to 20 to 35. Objects outside the row do not move.
        for (ReportObject& x : b->objects)
            if (inRow(x) && x.geometry.left() >= right - 0.01) x.geometry.translate(-width, 0);
    }
    const int band = m_band;
    rebuildTree();
    select(band, -1);
    changed();
}

void DesignerDialog::addBand() {
    const auto type = Band::Type(m_bandType->currentData().toInt());
    // Bands are looked up by type, here and in addColumnSpec(), so a second one of the same type
    // is refused.
    if (m_layout.band(type)) {
        ui::info(QStringLiteral("报表中已有数据带“%1”!").arg(bandTypeTitle(type)), this);
        return;
    }
    m_layout.ensureBand(type, 8);
    rebuildTree();
    selectBand(type);
    changed();
}

void DesignerDialog::deleteBand() {
    const Band* b = selectedBand();
    if (!b) return;
    // A band without objects goes without a question.
    if (!b->objects.isEmpty() && !ui::ask(QStringLiteral("数据带“%1”中有 %2 个对象, 是否一起删除?")
                                              .arg(bandTypeTitle(b->type))
                                              .arg(b->objects.size()),
                                          this))
        return;
    // b points into this list and must not be used after this line.
    m_layout.bands.removeAt(m_band);
    rebuildTree();
    select(m_layout.bands.isEmpty() ? -1 : 0, -1);
    changed();
}

// False when the user declines or the writing fails; reject() then keeps the dialog open.
bool DesignerDialog::save() {
    const QString path = m_report->fileName();
    // Asks before replacing a file that is there but cannot be read. A path without a file is
    // written without this question.
    if (QFileInfo::exists(path) && m_report->isUnreadable(path) &&
        !ui::ask(QStringLiteral("报表格式文件“%1”无法读取, 保存将替换它。是否继续?")
                     .arg(QDir::toNativeSeparators(path)),
                 this))
        return false;
    // saveToFile() gets just the path, so the edited layout has to be set in the report before it.
    // On failure the earlier layout goes back, and m_modified stays set because the edits are
    // still unsaved.
    const Layout before = m_report->layout();
    m_report->setLayout(m_layout);
    if (!m_report->saveToFile(path)) {
        m_report->setLayout(before);
        return false;
    }
    m_modified = false;
    m_status->setText(QStringLiteral("已保存"));
    return true;
}

// Escape and the window's close button end up here too, as QDialog sends both to reject().
// Answering no closes the dialog and drops the edits; after a yes it closes once save() has
// succeeded.
void DesignerDialog::reject() {
    if (m_modified && ui::ask(QStringLiteral("报表格式已修改, 是否保存?"), this) && !save()) return;
    QDialog::reject();
}

} // namespace report
