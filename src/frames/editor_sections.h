#pragma once

#include "frames/line_target.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace db {
class DataSet;
class Query;
}

namespace frames {

class DocumentEditorFrame;
struct DocumentEditorDescriptor;
struct EntrySettings;

// The parts a document header may have. A descriptor lists those of its type; the editor builds
// them in this order, which is also the order of their checks.
enum class HeaderPart {
    Staff,           // 经办人 (Edit1, Edit2)
    Department,      // the document's department (Label13, Edit25 with its picker, bmbh/bmmc)
    Warehouse,       // one warehouse (ComboBox120, ckbh/ckmc)
    TwoWarehouses,   // out and in (ComboBox1, ComboBox2, ckckbh/ckckmc, rkckbh/rkckmc)
    Partner,         // supplier or customer with its address (Edit3, Edit4, Edit50–52)
    PartnerDocument, // the partner's own number (Edit77, wldwdh)
    PartnerStaff,    // the customer's director … department (Edit31–35)
    Contact,         // ComboBox51 with its department and phone (Edit56, Edit58)
    DueDate,         // terms: DateTimePicker3 with its check box (fkqx)
    TaxRate,         // terms: Edit91 (hsl)
    Settlement,      // terms: ComboBox92 (jzfs)
    Payment,         // payment method, account, source number (ComboBox67 zffs, ComboBox68 zhmc, Edit69 ysdh)
                     // and the total of a document without lines (Edit70 ze)
    Remarks,         // Edit10 (bz)
};

// A partner as its row or the partner picker gives it; found false clears the fields.
struct PartnerRow {
    bool found = false;
    QString wldwmc, dz, dh, cz, hsl, jzfs;
    QString staffNumbers[5], staffNames[5]; // zr kfy gdy ywy bm
};

// The header's rows as they show; a section puts its pairs into the rows it names.
enum class HeaderRow { First, Second, Address, PartnerStaff, Contact, Terms };

// The header panel: label-and-box pairs, four a row; the tab order follows the reading order.
class HeaderGrid {
public:
    HeaderGrid(QWidget* panel, DocumentEditorFrame& frame, const QString& table);
    ~HeaderGrid();

    QWidget* panel() const { return m_panel; }
    QLabel* label(const char* objectName, const QString& caption);
    QLineEdit* edit(const char* objectName, bool readOnly = false);
    QPushButton* pickButton(const char* objectName);
    QWidget* withButton(QLineEdit* edit, QPushButton* button);
    QComboBox* combo(const char* objectName);
    QDateEdit* date(const char* objectName);
    // Limits a box to the declared size of its text column, which it writes.
    void limit(QLineEdit* box, const char* column) const;

    // A pair: span counts columns of boxes; fill runs up to the next pair or the row's end.
    // focus: what takes the focus in the box, in order (the box itself when empty).
    void add(HeaderRow row, QWidget* label, QWidget* box, int span = 1, bool fill = false,
             const QList<QWidget*>& focus = {});
    // Lays the rows out; returns the focus chain in reading order.
    QList<QWidget*> finish();

private:
    struct Cell {
        QWidget *label, *box;
        int span;
        bool fill;
        QList<QWidget*> focus;
    };
    QWidget* m_panel;
    DocumentEditorFrame& m_frame;
    QGridLayout* m_grid;
    QMap<int, QList<Cell>> m_rows;
    QMap<QString, int> m_sizes;
};

// One part of the header: its widgets, load, values, checks and messages, clear, enable,
// entry-settings keys and the header fields it hands to pickers.
class HeaderSection {
public:
    explicit HeaderSection(DocumentEditorFrame& frame);
    virtual ~HeaderSection();

    virtual void build(HeaderGrid& grid) = 0;
    virtual void setEntering(bool on) = 0;
    virtual void clear() {}
    virtual void load(db::DataSet&) {}
    virtual void values(QMap<QString, QVariant>&) const {}
    // The fields the settings make required, before the lines are checked.
    virtual bool checkRequired() { return true; }
    // The values against the base data, after the lines; may throw on a database error.
    virtual bool check() { return true; }
    virtual void readSettings(const EntrySettings&, bool /*applyDefaults*/) {}
    // After every section has read its settings.
    virtual void settled(bool /*applyDefaults*/) {}
    // A partner looked up (shown) or chosen anew (applied, with its own defaults).
    virtual void partnerShown(const PartnerRow&) {}
    virtual void partnerApplied(const PartnerRow&) {}
    // The lines now hold some or none; loaded: they were just read with the stored document.
    virtual void linesChanged(bool /*any*/, bool /*loaded*/) {}
    virtual bool headerText(HeaderTarget::Field, QString&) const { return false; }
    virtual bool setHeaderText(HeaderTarget::Field, const QString&) { return false; }

protected:
    bool refuse(const QString& message, QWidget* focus);
    void setRequired(QLabel* label, bool required);
    bool isRequired(const QLabel* label) const;
    const DocumentEditorDescriptor& descriptor() const;
    // The row of a base-data table the section checks by its key ("… where key =:v"), opened;
    // the statement is kept for the next check.
    db::Query& lookUpRow(const QString& sql, const QString& key);

    DocumentEditorFrame& f;

private:
    std::unique_ptr<db::Query> m_row;
};

// The sections a descriptor lists, in building order.
std::vector<std::unique_ptr<HeaderSection>> makeSections(DocumentEditorFrame& frame,
                                                         const DocumentEditorDescriptor& descriptor);

// The sections the frame's own handlers reach.
class StaffSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& grid) override;
    void setEntering(bool on) override;
    void clear() override;
    void load(db::DataSet& header) override;
    void values(QMap<QString, QVariant>& v) const override;
    bool checkRequired() override;
    bool check() override;
    void readSettings(const EntrySettings& s, bool applyDefaults) override;
    void lookUp();
    void pick();
};

class PartnerSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& grid) override;
    void setEntering(bool on) override;
    void clear() override;
    void load(db::DataSet& header) override;
    void values(QMap<QString, QVariant>& v) const override;
    bool checkRequired() override;
    bool check() override;
    void readSettings(const EntrySettings& s, bool applyDefaults) override;
    void settled(bool applyDefaults) override;
    void partnerShown(const PartnerRow& p) override;
    bool headerText(HeaderTarget::Field field, QString& out) const override;
    bool setHeaderText(HeaderTarget::Field field, const QString& text) override;
    void lookUp();
    void pick();

private:
    bool m_lookUpPending = false;
};

class ContactSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& grid) override;
    void setEntering(bool on) override;
    void clear() override;
    void load(db::DataSet& header) override;
    void values(QMap<QString, QVariant>& v) const override;
    bool checkRequired() override;
    bool check() override;
    void readSettings(const EntrySettings& s, bool applyDefaults) override;
    void partnerApplied(const PartnerRow& p) override;
    bool headerText(HeaderTarget::Field field, QString& out) const override;
    bool setHeaderText(HeaderTarget::Field field, const QString& text) override;
    void changed();
    // The box's parts: the name and the id the program appended in the last "【…】".
    QString name() const;
    QString id() const;

private:
    void fill();
};

class PartnerStaffSection : public HeaderSection {
public:
    using HeaderSection::HeaderSection;
    void build(HeaderGrid& grid) override;
    void setEntering(bool) override {}
    void clear() override;
    void load(db::DataSet& header) override;
    void values(QMap<QString, QVariant>& v) const override;
    void partnerShown(const PartnerRow& p) override;
    QStringList numbers() const;

private:
    QLineEdit* edit(int i) const;
    QString m_numbers[5];
};

} // namespace frames
