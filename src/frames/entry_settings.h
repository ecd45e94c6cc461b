#pragma once

#include "frames/price_kind.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace frames {

// One row of sp_kdszb as the editors and the settings dialog read it: the first row of its key
// counts, its texts parsed once.
struct EntrySetting {
    bool exists = false;
    bool required = false; // bt "Y"; any other text is not
    QString value;         // sz: the default's number or name, or the tax rate as typed; "" none
    bool hasDefault() const { return !value.isEmpty(); }
};
// A row that is there, from its stored bt and sz.
EntrySetting entrySettingOf(const QString& bt, const QString& sz);
// Throws db::Error when the table cannot be read.
EntrySetting readEntrySetting(const QString& key);

// The keys of a type's settings; each row's key is the type's prefix and the key's suffix.
// A transfer keeps its two warehouses under OutWarehouse and InWarehouse instead of Warehouse.
enum class EntryKey {
    Handler,
    Warehouse,
    OutWarehouse,
    InWarehouse,
    Partner,
    Contact,
    TaxRate,
    Settlement,
    Price,
    Department,
    PaymentMethod,
    Account
};
// "jbr", "ckmc", "ckck", "rkck", "wldw", "lxr", "hsl", "jzfs", "dj", "sqbm", "zffs", "zhmc".
QString entryKeySuffix(EntryKey key);

// A type's settings as one record: what the editor reads and the settings dialog shows and stores.
struct EntrySettings {
    QString prefix;
    QMap<EntryKey, EntrySetting> rows; // the rows there but the price's
    std::optional<PriceKind> price;    // the price row's kind; none without that row

    // A missing row reads as not existing.
    const EntrySetting& get(EntryKey key) const;
    // Throws db::Error when the table cannot be read.
    static EntrySettings load(const QString& prefix);
};

// One row the settings dialog writes: its caption mc, required flag (bt "Y" or "N") and value sz
// (writeValue false: sz is left as it is; writeFlag false: bt is).
struct EntrySettingRow {
    EntryKey key;
    QString caption;
    bool required = false;
    QString value;
    bool writeValue = true;
    bool writeFlag = true;
};
// Writes the rows in one transaction, each over the first row of its key or as a new one;
// throws on failure, with nothing written.
void storeEntrySettings(const QString& prefix, const QList<EntrySettingRow>& rows);

// Why a typed tax rate is refused, or "" (an empty one is no tax rate).
QString taxRateRefusal(const QString& text);

// What a document type's settings dialog offers. Field codes follow the keys: prefix + "jbr",
// "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj".
struct EntrySettingsDescriptor {
    QString className;      // "Tsp_<code>glsz_frm"
    QString prefix;         // "cgddgl_"
    QString warehouseLabel; // "入库仓库"; empty: no warehouse default
    QString warehouseError; // "没有这个入库仓库,请从下拉框中选择!"
    // Two warehouses: warehouseLabel/Error name the out-warehouse (ComboBox1, key ckck), these
    // the in-warehouse (ComboBox2, key rkck); the two may not be the same one.
    QString inWarehouseLabel, inWarehouseError;
    bool partner = true;               // the partner's required box and default (key wldw)
    bool warehouseIgnoresCase = false; // a typed warehouse matches a listed name whatever its letter case
    bool warehouseFlag = true;         // the warehouse rows get bt "N"; false: their bt is left as it is
    QString partnerLabel = QStringLiteral("供应商"); // check box and key name; "客户" for sales
    QString partnerNotFound = QStringLiteral("供应商信息中没有这个供应商编号!");
    QString partnerDisabled = QStringLiteral("这个供应商编号已经被停用,不能再用!");
    bool contact = true, taxRate = true, settlement = true;
    // Payment method and account after the handler (CheckBox67/ComboBox67, CheckBox68/ComboBox68).
    bool payment = false;
    // A department after the warehouse (key sqbm): its required box CheckBox2 and its default,
    // chosen only in the department tree (Edit25 and SpeedButton11) and stored by number; empty: none.
    QString departmentLabel;
    // No sources: no price choice and no price row.
    QList<PriceKind> priceSources = {PriceKind::Cost,        PriceKind::Purchase,  PriceKind::Quote,
                                     PriceKind::LowestQuote, PriceKind::Wholesale, PriceKind::Retail,
                                     PriceKind::Zero};
    // Stored when no price button is checked, and shown for a missing or unoffered kind.
    PriceKind defaultPrice = PriceKind::Purchase;
};

// The entry settings dialog "设置": required header fields and the defaults of a new document,
// stored as rows of sp_kdszb under the type's key prefix.
class EntrySettingsFrame : public QDialog {
    Q_OBJECT
public:
    explicit EntrySettingsFrame(EntrySettingsDescriptor descriptor, QWidget* parent = nullptr);
    ~EntrySettingsFrame() override;

    const EntrySettingsDescriptor& descriptor() const { return m_spec; }

    QGroupBox* GroupBox1 = nullptr;  // 必填项
    QGroupBox* GroupBox3 = nullptr;  // 默认值
    QCheckBox* CheckBox1 = nullptr;  // handler
    QCheckBox* CheckBox3 = nullptr;  // partner
    QCheckBox* CheckBox4 = nullptr;  // contact
    QCheckBox* CheckBox5 = nullptr;  // tax rate
    QCheckBox* CheckBox6 = nullptr;  // settlement method
    QCheckBox* CheckBox2 = nullptr;  // department
    QCheckBox* CheckBox67 = nullptr; // payment method
    QCheckBox* CheckBox68 = nullptr; // account
    QComboBox* ComboBox67 = nullptr;
    QComboBox* ComboBox68 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QComboBox* ComboBox120 = nullptr;
    QComboBox* ComboBox1 = nullptr;      // out-warehouse of two
    QComboBox* InWarehouseBox = nullptr; // in-warehouse of two, named "ComboBox2"
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QLineEdit* Edit25 = nullptr;          // department name, read-only
    QPushButton* SpeedButton11 = nullptr; // department picker
    QLineEdit* Edit91 = nullptr;
    QComboBox* ComboBox2 = nullptr;      // settlement method
    QList<QRadioButton*> priceButtons;   // RadioButton1..7, those offered
    QPushButton* SpeedButton1 = nullptr; // 确定
    QPushButton* SpeedButton2 = nullptr; // 退出

    // The kind of the checked price button; the descriptor's default when none is.
    PriceKind priceKind() const;
    // The number of the department Edit25 shows; empty when none is chosen.
    QString chosenDepartment() const { return m_department; }

public slots:
    void FormCreate();
    void FormShow();
    void Edit1Exit();
    void Edit3Exit();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton11Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupRequiredChecks(QVBoxLayout* top);
    void setupDefaults(QVBoxLayout* top);
    void addStaffRow(QGridLayout* form, int& row);
    void addPaymentRow(QGridLayout* form, int& row);
    void addWarehouseRow(QGridLayout* form, int& row);
    void addDepartmentRow(QGridLayout* form, int& row);
    void addPartnerRow(QGridLayout* form, int& row);
    void addTaxAndSettlementRow(QGridLayout* form, int& row);
    void addPriceRow(QGridLayout* form, int row);
    void setupButtons(QVBoxLayout* top);
    void connectHandlers();
    QRadioButton* priceButton(PriceKind kind) const;
    void selectPrice(PriceKind kind);
    [[nodiscard]] bool save();
    [[nodiscard]] bool checkDefaults();
    QList<EntrySettingRow> settingRows() const;

    EntrySettingsDescriptor m_spec;
    bool m_loaded = false;
    QString m_department;
};

} // namespace frames
