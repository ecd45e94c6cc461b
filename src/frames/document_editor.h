#pragma once

#include "frames/column.h"
#include "frames/document_types.h"
#include "frames/editor_sections.h"
#include "frames/grid_window.h"
#include "frames/line_target.h"
#include "platform/db/field.h"
#include "shell/sp_public_unit.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace db {
class Connection;
class DataSet;
class MemTable;
} // namespace db
namespace grid {
class DBGrid;
}
namespace report {
class Report;
}

namespace frames {

class LineShapeRule;

enum class EditorMode { New, Modify };

// One field of the editor's lines, in the order of the line buffer: the grid column it shows
// as (a positive width shows it; its footer is the second footer row) and what the line buffer
// and the save need beside it. A text holds what its column of the line table holds.
struct LineField : Column {
    LineField() { width = 0; }
    db::FieldType type = db::FieldType::Text;
    bool newSave = true; // false: a new document's save leaves the column empty (the modify save writes it)
};

// A read-only line column, and an editable figure column, as the descriptors write them.
inline LineField lineField(const char* name, const char* label, int width = 0) {
    LineField f;
    f.field = QString::fromLatin1(name);
    f.title = QString::fromUtf8(label);
    f.width = width;
    return f;
}

// A figure shows the mask's zero when it has no value.
inline LineField lineFigure(const char* name, Mask mask, const char* label, const char* footer = "",
                            Footer sum = Footer::None, int width = 60) {
    LineField f = lineField(name, label, width);
    f.type = db::FieldType::Float;
    f.editable = true;
    f.mask = mask;
    f.footerLabel = QString::fromUtf8(footer);
    f.footer = sum;
    f.zeroWhenNull = true;
    return f;
}

// The catalogue's look of name as a read-only line column (unseen unless shown), and as an
// editable figure.
LineField catalogueLine(const char* name, bool shown = true);
LineField catalogueFigure(const char* name);

// The lines of a priced document in their field order: the grid shows spbh spmc spgg spflmc
// spdwmc sl dj bz je, with the count and the sums in the footers; sptxm, djbh and spflbh ride
// along hidden.
QList<LineField> pricedLineFields();

// The lines of products and quantities alone: the grid shows spbh spmc spgg spflmc spdwmc sl bz
// sptxm, with the count and the quantity sum in the footers; djbh and spflbh ride along hidden.
QList<LineField> quantityLineFields();

// The words of the partner box: supplier for purchasing, customer for sales.
struct PartnerTexts {
    QString number = QStringLiteral("供应商编号"), name = QStringLiteral("供应商名称");
    QString empty = QStringLiteral("供应商编号不能为空!");
    QString notFound = QStringLiteral("供应商信息中没有这个供应商编号!");
    QString disabled = QStringLiteral("这个供应商编号已经被停用,不能再用!");
};
// The words for any business partner ("往来单位").
PartnerTexts anyPartnerTexts();

// An item of the "其它信息&B" menu: a dialog shown for reference; needsPartner items send the
// partner number to it first (LinkedSupplierNumber). No class: the item does nothing.
// stockCaller: the stock picker under that caller code, preset with the header warehouse.
// action: a command of the member's own, which opens dialogClass. The editor frees the
// dialogs of its items when it closes.
// partnerAction: a command of the member's own that takes the partner number, checked first.
// open: a picker of the member's own (link pickers, source-document pickers), handed the
// editor's targets under code of channel; needsPartner checks the partner first.
struct OtherSource {
    QString caption, objectName, dialogClass;
    bool needsPartner = false;
    int stockCaller = 0;
    std::function<void()> action;
    std::function<void(const QString& partner)> partnerAction;
    std::function<void(const HandOver& handOver)> open;
    PickerChannel channel = PickerChannel::Stock;
    int code = 0;
    QString priceFallback; // stockCaller's column for the price kind Other; empty: the editor's
};

// The item "商品库存信息" (N1): the stock picker under the caller code, preset with the header warehouse.
OtherSource stockPickerSource(int callerCode, const QString& caption = QStringLiteral("商品库存信息"));

// The department a document names ("领用部门"): required when its settings say so.
struct DepartmentTexts {
    QString label;                        // "领用部门"; its refusal: label + "不能为空!"
    const char* button = "SpeedButton11"; // the picker button's name
};

// The header warehouse of documents that move stock; always required. No label: no box.
struct WarehouseTexts {
    QString label;           // "入库仓库"
    QString empty, notFound; // "入库仓库不能为空!", "入库仓库不存在!"
    bool red = false;        // the label is red from the start
    bool chosen = false;     // shown only, in the read-only Edit3: the member's own command chooses it
};

// The source documents a line names: the save marks each one as taken, in its transaction.
struct SourceMark {
    QString lineField;   // "zhdh"; empty: nothing is marked
    QString prefix;      // "CJ": only numbers of the source type
    QString table, flag; // "sp_cgzhb", "sftwo"
};

struct DocumentEditorDescriptor {
    QString className; // "Tsp_<code>gladd_frm" or "Tsp_<code>glupdate_frm"
    QString caption;   // "添加采购订单"
    EditorMode mode = EditorMode::New;
    QString listClass;                                // the list whose rows show the saved document
    QString headerTable, lineTable;                   // "sp_cgddb", "sp_cgddjlb"
    QString numberCode, numberName;                   // "CD", "采购订单"
    QString settingsPrefix;                           // "cgddgl_"
    PriceKind defaultPriceKind = PriceKind::Purchase; // the unit price source without its settings row
    QString dateLabel;                                // "订单日期"
    QString dueLabel = QStringLiteral("付款期限");    // of DateTimePicker3; "收款期限" for sales
    // The parts of the header; the document's date and number always come first.
    QList<HeaderPart> header = {HeaderPart::Staff, HeaderPart::Partner, HeaderPart::Remarks};
    PartnerTexts partner;
    WarehouseTexts warehouse;   // the one, or the out-warehouse
    WarehouseTexts inWarehouse; // the in-warehouse of two
    DepartmentTexts department;
    QString partnerDocumentLabel = QStringLiteral("供应商单号"); // "客户单号" for sales
    bool barcode = true, importButton = true;                    // Edit7 "条形码%", SpeedButton34 "导入&R"
    LineShape shape = LineShape::Priced;
    QList<LineField> lines;
    int pickerCaller = 0, barcodeCaller = 0;    // product picker caller codes: button, several bar codes
    LineKind productLines = LineKind::Standard; // what the product picker's codes fill
    LineKind stockLines = LineKind::NoBarcode;  // what the stock picker's code fills
    bool numberBarcode = true; // 增行 copies the bar code where the product picker's lines have one
    QString priceFallback;     // the pickers' column for the price kind Other
    QString applyLinesError;   // modify: "保存采购订单记录时出现错误!"
    QList<OtherSource> otherSources;
    QString otherCaption = QStringLiteral("其它信息&B");
    bool otherDirect = false; // SpeedButton111 runs the first item itself, without the menu
    SourceMark mark;
    QString numberPriceColumn;               // 增行 with the price kind Other; empty: the pickers' column
    QMap<QString, QVariant> newHeaderValues; // further columns a new document's header starts with
    QString reportFile;                      // "report/sp_cgddgl.frf"
    QList<QPair<QString, QString>> memos;    // memo name, header column, as the list prints them
    QList<QPair<QString, QString Tsp_gsxx::*>> companyMemos; // memos of the login's company
    QString amountMemo = QStringLiteral("Memo88");           // the total in capitals; empty: none
    // The line bar: the label of Edit5, and whether 商品信息&A shows.
    QString lineNumberLabel = QStringLiteral("商品编号");
    bool productButton = true;
    // Lines that name documents: 增行 hands the typed number to the member instead of the
    // product look-up.
    std::function<void(DocumentEditorFrame& editor, const QString& number)> addLineByNumber;
    // A failed line of a save names its lineKey after lineFailure.
    QString lineKey = QStringLiteral("spbh");
    QString lineFailure = QStringLiteral("保存商品编号");
    // Without lines the document prints by noLines; askWithoutLines: leaving an unsaved one asks
    // even when it has no lines (its header total stands alone).
    bool askWithoutLines = false;
    NoLinesPrint noLines;
    QString newCaption = QStringLiteral("开新单&N"); // SpeedButton1 of the new mode
    bool startOnShow = true;       // the new mode starts a document when shown; false: at SpeedButton1
    bool saveWithoutLines = false; // a document without lines is saved once saveEmpty() agrees
};

// An editor of a type as far as its row gives it: class, caption "添加…"/"修改…", the list,
// tables, number series, settings prefix, date label, print layout, the words of a partner of
// any kind and of its one warehouse (always required), and its line shape with the lines and
// picks of a priced or a quantity-only shape. The member adds the rest.
DocumentEditorDescriptor documentEditorDescriptor(const DocumentTypeRow& type, EditorMode mode);

// The caller codes of an editor and what they fill: the product picker's two and the stock
// picker's of its 商品库存信息 item.
EditorPicks editorPicks(const DocumentEditorDescriptor& d);

// The document editor in its new and modify modes: the header, the lines in a memory table,
// their rules and totals, the pickers, print, and the save in one transaction.
// Components keep their given names.
class DocumentEditorFrame : public QDialog, public LineTarget, public HeaderTarget {
    Q_OBJECT
public:
    explicit DocumentEditorFrame(DocumentEditorDescriptor descriptor, QWidget* parent = nullptr);
    ~DocumentEditorFrame() override;

    const DocumentEditorDescriptor& descriptor() const { return m_spec; }
    bool isNew() const { return m_spec.mode == EditorMode::New; }

    QPushButton* SpeedButton1 = nullptr; // 开新单 (new mode)
    QPushButton* SpeedButton2 = nullptr; // 保存
    QPushButton* SpeedButton3 = nullptr; // 打印
    QPushButton* SpeedButton4 = nullptr; // 退出
    QDateEdit* DateTimePicker1 = nullptr;
    QDateEdit* DateTimePicker3 = nullptr; // payment due; saved only while its check box is ticked
    QCheckBox* DateTimePicker3Check = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit3 = nullptr; // the partner, or a warehouse that is chosen, not typed
    QLineEdit* Edit4 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QLineEdit* Edit50 = nullptr;
    QLineEdit* Edit51 = nullptr;
    QLineEdit* Edit52 = nullptr;
    QLineEdit* Edit31 = nullptr; // 主任 … 所属部门 (partnerStaff)
    QLineEdit* Edit32 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QComboBox* ComboBox120 = nullptr; // warehouse
    QLabel* Label120 = nullptr;
    QComboBox* ComboBox1 = nullptr; // out of two warehouses
    QComboBox* ComboBox2 = nullptr; // into
    QLabel* Label121 = nullptr;
    QComboBox* ComboBox67 = nullptr; // payment method
    QComboBox* ComboBox68 = nullptr; // account
    QLineEdit* Edit69 = nullptr;     // source document number
    QLineEdit* Edit70 = nullptr;     // the total of a document without lines
    QLabel* Label67 = nullptr;       // 支付方式
    QLabel* Label68 = nullptr;       // 账户名称
    QLabel* Label70 = nullptr;       // 总额
    QLineEdit* Edit77 = nullptr;     // supplier's document number
    QLabel* Label13 = nullptr;       // the department
    QLineEdit* Edit25 = nullptr;
    QPushButton* departmentButton = nullptr;
    QComboBox* ComboBox51 = nullptr;
    QLineEdit* Edit56 = nullptr;
    QLineEdit* Edit58 = nullptr;
    QLineEdit* Edit91 = nullptr;
    QComboBox* ComboBox92 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLabel* Label6 = nullptr;  // 经办人编号
    QLabel* Label1 = nullptr;  // 经办人姓名
    QLabel* Label2 = nullptr;  // partner number
    QLabel* Label3 = nullptr;  // partner name
    QLabel* Label16 = nullptr; // 联系人
    QLabel* Label92 = nullptr; // 税率(%)
    QLabel* Label93 = nullptr; // 结帐方式
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* SpeedButton7 = nullptr;   // 增行
    QPushButton* SpeedButton10 = nullptr;  // 删行
    QPushButton* SpeedButton8 = nullptr;   // 商品信息
    QPushButton* SpeedButton111 = nullptr; // 其它信息
    QPushButton* SpeedButton34 = nullptr;  // 导入
    QMenu* PopupMenu4 = nullptr;
    db::MemTable* ClientDataSet1 = nullptr;
    grid::DBGrid* DBGridEh1 = nullptr;
    report::Report* frReport1 = nullptr;

    // The saving date of the numbers; today unless a test fixes it.
    void setNumberDate(const QDate& day) { m_numberDate = day; }
    // The modify mode's document; taken from the list's current row when not set.
    void setDocument(const QString& djbh) { m_document = djbh; }

    // What the editor hands a picker it opens under a caller code: itself as the lines and the
    // header, and what its descriptor says the code fills.
    HandOver handOver(PickerChannel channel, int code);

    // What the pickers put lines through.
    db::MemTable* lineDataSet() override { return ClientDataSet1; }
    PriceKind priceKind() const override { return m_priceKind; }
    // What a source-document picker fills; a field the editor lacks reads empty and takes nothing.
    QString headerText(HeaderTarget::Field field) const override;
    void setHeaderText(HeaderTarget::Field field, const QString& text) override;
    void lookUpPartner() override { Edit3Exit(); }
    // The header's text boxes by the column they write.
    const QMap<QString, QLineEdit*>& textBoxes() const { return m_textBoxes; }
    // Whether a header field's label is red, that is the save requires it.
    bool isRequired(const QLabel* label) const;
    // The document total: the sum of the line amounts under the amount mask.
    double total() const;
    // The header values the save writes and printing shows, by column.
    QMap<QString, QVariant> headerValues() const;
    // Fills the report's memos; false when it cannot print.
    bool preparePrint();
    // The partner's staff numbers as the save writes them: zrbh kfybh gdybh ywybh bmbh.
    QStringList staffNumbers() const;
    // The contact box's parts: the name and the id the program appended in the last "【…】";
    // the id is empty when the text has no such pair.
    QString contactName() const;
    QString contactId() const;

public slots:
    void FormShow();
    void SpeedButton1Click();
    bool SpeedButton2Click(); // true when saved
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Edit1Exit();
    void SpeedButton6Click();
    void Edit3Exit();
    void ComboBox51Change();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton10Click();
    void SpeedButton111Click();

signals:
    // After a save: the number and the type code ("cgzh") of the document.
    void documentSaved(const QString& djbh, const QString& type);

protected:
    // A member's own steps of a new document: before it starts (false: nothing changes), after
    // it started with its settings read, and before one without lines is saved.
    virtual bool startNew() { return true; }
    virtual void newStarted() {}
    virtual bool saveEmpty() { return true; }

    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class HeaderSection;
    friend class HeaderGrid;
    friend class PartnerSection;
    bool fillPrint();
    void buildHeader(QWidget* panel);
    void buildLineBar(QWidget* bar);
    void buildLines();
    void setEntering(bool entering);
    void updateLineButtons();
    void readSettings(bool applyDefaults);
    void partnerShown(const PartnerRow& partner);
    void partnerApplied(const PartnerRow& partner);
    void runSource(const OtherSource& source);
    void markSources(db::Connection& conn, int row);
    void setRequired(QLabel* label, bool required);
    void beforeLinePost(db::DataSet& ds);
    bool addByNumber(const QString& spbh, QLineEdit* focus);
    void addByBarcode(const QString& pattern);
    bool checkLines();
    bool checkHeader();
    bool saveNew();
    bool saveModify();
    void enterSaved();
    void loadDocument();
    bool askToLeave();

    DocumentEditorDescriptor m_spec;
    std::unique_ptr<LineShapeRule> m_shape;
    QDate m_numberDate;
    QString m_document;
    std::vector<std::unique_ptr<HeaderSection>> m_sections;
    StaffSection* m_staff = nullptr;
    PartnerSection* m_partner = nullptr;
    ContactSection* m_contact = nullptr;
    PartnerStaffSection* m_partnerStaff = nullptr;
    QList<QWidget*> m_tabChain;
    QMap<const QLabel*, bool> m_required;
    QMap<QString, QLineEdit*> m_textBoxes;
    bool m_shown = false;
    bool m_closing = false;
    bool m_lineFiguresChanged = false;
    QVariantList m_editFigures; // the typed figures of the line being edited, as they were
    PriceKind m_priceKind;
};

} // namespace frames
