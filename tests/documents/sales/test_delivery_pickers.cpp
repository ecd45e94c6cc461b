/*
 * Drives the two pickers through which a user chooses sales deliveries, one serving return and
 * exchange editors and one serving payments, against a logged-in test database. A test seeds
 * delivery rows, usually registers a small editor under a form's class name, and opens the picker
 * through whileUp, whose modal hook runs the test body while the dialog is up. Clicks in the
 * picker write to the editor's line table and header map, which the test compares together with
 * the messages that rec collected. The editor pointers and the saved form factories outlive a
 * single test, so TearDown has to delete the editors and put the registrations back.
 */
#include "documents/sales/sales_pickers.h"
#include "documents/sales/sp_xschglselect.h"
#include "documents/sales/sp_xschglselect02.h"
#include "frames/document_editor.h"
#include "frames/line_target.h"
#include "frames/list_query.h"
#include "platform/db/error.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"
#include "support/document_checks.h"
#include "support/logintest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using frames::HeaderTarget;
using frames::SourcePickerFrame;

// A return or exchange editor as the delivery picker sees it: the header boxes, a customer
// look-up over sp_wldwb with the editor's default tax rate, and the line buffer.
class ReturnStandIn : public QWidget, public frames::LineTarget, public HeaderTarget {
public:
    // The names here are the columns the picker fills, so a column it starts to copy must be
    // declared before createDataSet runs.
    ReturnStandIn() {
        for (const char* f :
             {"djbh", "spbh", "spmc", "sptxm", "spgg", "spdwmc", "spflbh", "spflmc", "bz", "dddh", "chdh"})
            lines.addField(QString::fromLatin1(f), db::FieldType::Text, 100);
        for (const char* f : {"sl", "dj", "je"})
            lines.addField(QString::fromLatin1(f), db::FieldType::Float);
        lines.createDataSet();
    }
    db::MemTable* lineDataSet() override { return &lines; }
    frames::PriceKind priceKind() const override { return frames::PriceKind::Retail; }
    // A box that was never set reads as an empty string, which is how the picker recognises a
    // header it may fill.
    QString headerText(Field f) const override { return header.count(f) ? header.at(f) : QString(); }
    void setHeaderText(Field f, const QString& text) override { header[f] = text; }
    // Overwrites tax rate and settlement together. An unknown customer, or one without hsl, gets
    // rate 17; the customer row K001 with 13 and 月结 gives exactly those two values. The picker
    // must therefore call this before it writes a delivery's own terms, or the customer's would
    // replace them.
    void lookUpPartner() override {
        ++lookUps;
        db::Query q;
        q.sql().add(QStringLiteral("select hsl,jzfs from sp_wldwb where wldwbh=:a"));
        q.paramByName(QStringLiteral("a")).setValue(headerText(Field::Partner));
        q.open();
        const QString hsl = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("hsl")).asString();
        const QString jzfs = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("jzfs")).asString();
        header[Field::TaxRate] = hsl.isEmpty() ? QStringLiteral("17") : hsl;
        header[Field::Settlement] = jzfs;
    }

    db::MemTable lines;
    std::map<Field, QString> header;
    // Counts calls, so a test can tell a header that was never looked up from one that was looked
    // up and came back blank.
    int lookUps = 0;
};

// A payment-received editor: only its lines.
class PaymentStandIn : public QWidget, public frames::LineTarget {
public:
    // rq is a real date column because a test reads it back as a date; the amounts are floats so
    // that open sums can be compared as numbers.
    PaymentStandIn() {
        for (const char* f : {"dh", "bz"})
            lines.addField(QString::fromLatin1(f), db::FieldType::Text, 100);
        lines.addField(QStringLiteral("rq"), db::FieldType::DateTime);
        for (const char* f : {"ze", "yje", "wje", "bckje", "hsje"})
            lines.addField(QString::fromLatin1(f), db::FieldType::Float);
        lines.createDataSet();
    }
    db::MemTable* lineDataSet() override { return &lines; }
    frames::PriceKind priceKind() const override { return frames::PriceKind::Other; }
    db::MemTable lines;
};

// The payment document's header as the picker reads it: its customer.
struct CustomerHeader : HeaderTarget {
    QString customer;
    QString headerText(Field f) const override { return f == Field::Partner ? customer : QString(); }
    // Writes are dropped, so the customer stays the one paymentHandOver set, whatever the picker
    // does.
    void setHeaderText(Field, const QString&) override {}
    void lookUpPartner() override {}
};

// openEditor passes these by reference to the form registration. The tests delete through them and
// never assign null, so they rely on the pointer being cleared when its widget is destroyed.
ReturnStandIn* returnEditor = nullptr;
ReturnStandIn* exchangeEditor = nullptr;
PaymentStandIn* paymentEditor = nullptr;

// Fixture that seeds deliveries, swaps editors in and opens the pickers. GoogleTest builds a new
// instance for each test, so anything that must last longer is static or global.
class DeliveryPickers : public LoggedInTest {
protected:
    // The pickers go first because they outlive their closing and still hold a hand-over that
    // points at an editor's lines and header. The base class is torn down last, after the forms
    // are gone.
    void TearDown() override {
        delete sp_xschglselect_frm;
        delete sp_xschglselect02_frm;
        delete returnEditor;
        delete exchangeEditor;
        delete paymentEditor;
        // A name with a saved factory gets it back; one without is unregistered. Tsp_xshhgladd_frm
        // is not in the list because no test replaces it, and the exchange editor test opens the
        // form registered under that name.
        for (const char* c : {"Tsp_xsthgladd_frm", "Tsp_xshhglupdate_frm", "Tsp_skdgladd_frm"}) {
            const QString name = QString::fromLatin1(c);
            if (real().contains(name))
                shell::registerForm(name, real().value(name));
            else
                shell::unregisterForm(name);
        }
        LoggedInTest::TearDown();
    }

    // One sp_xschb row. The defaults describe a delivery that may be chosen: audited (sfsh Y), not
    // voided (sfzf N), nothing received (yje 0) and not yet taken by a return (sfone N). Keep the
    // member order, since the tests use designated initializers, which must follow it.
    struct Delivery {
        const char* djbh;
        const char* sfsh = "Y";
        const char* sfzf = "N";
        double ze = 20, yje = 0;
        const char* wldwbh = "K001";
        const char* ckmc = "甲库";
        const char* kdrq = "2026-03-01 00:00:00";
        const char* sfone = "N";
        // An unset QVariant is stored as NULL, which means the delivery has no tax rate of its
        // own.
        QVariant hsl = QVariant();
        const char* jzfs = "";
    };
    // The warehouse number is derived from the name: 甲库 gives CK1 and any other name gives CK2.
    // sftwo is fixed at N, so no seeded delivery counts as exchanged, and the contact columns are
    // the same for every row.
    void delivery(const Delivery& d) {
        run(QStringLiteral(
                "insert into sp_xschb (djbh,kdrq,wldwbh,wldwmc,ckbh,ckmc,sfsh,sfzf,ze,yje,sfone,sftwo,"
                "hsl,jzfs,lxr_bh,lxr_xm,lxr_bm,lxr_lxdh,wldwdh) values (:a,:b,:c,'甲客户',:d,:e,:f,:g,:h,"
                ":i,:j,'N',:k,:l,'7','李四','采购部','021-777','KD-9')"),
            {QString::fromUtf8(d.djbh), QString::fromLatin1(d.kdrq), QString::fromLatin1(d.wldwbh),
             QString::fromUtf8(d.ckmc) == QStringLiteral("甲库") ? QStringLiteral("CK1") : QStringLiteral("CK2"),
             QString::fromUtf8(d.ckmc), QString::fromLatin1(d.sfsh), QString::fromLatin1(d.sfzf), d.ze, d.yje,
             QString::fromLatin1(d.sfone), d.hsl, QString::fromUtf8(d.jzfs)});
    }
    // The amount is computed, so 2 at 10.5 stores je 21, and the product name is the number
    // followed by 名, so A becomes A名. The order number dddh is empty unless given.
    void line(const char* djbh, const char* spbh, double sl, double dj, const char* dddh = "") {
        run(QStringLiteral(
                "insert into sp_xschjlb (djbh,spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,sl,dj,je,bz,dddh) "
                "values (:a,:b,:c,'6901','大号','个','F1','饮料',:d,:e,:f,'行备注',:g)"),
            {QString::fromLatin1(djbh), QString::fromLatin1(spbh),
             QString::fromLatin1(spbh) + QStringLiteral("名"), sl, dj, sl * dj, QString::fromLatin1(dddh)});
    }
    // Supplies the two columns that ReturnStandIn::lookUpPartner reads; a null hsl leads it to its
    // rate of 17.
    void customer(const char* wldwbh, const QVariant& hsl, const char* jzfs) {
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,hsl,jzfs) values (:a,'甲客户',:b,:c)"),
            {QString::fromLatin1(wldwbh), hsl, QString::fromUtf8(jzfs)});
    }

    // The windows the stand-ins replace, registered again afterwards.
    static QMap<QString, shell::FormFactory>& real() {
        // A function-local static keeps the factories across fixture instances, so what one test
        // saved is still there when a later one tears down.
        static QMap<QString, shell::FormFactory> saved;
        return saved;
    }
    // T must be the class registered here, because the created form is cast to it without a check.
    template <class T>
    static T* openEditor(const char* className, T*& variable) {
        const QString name = QString::fromLatin1(className);
        // The factory is saved only the first time. A second opening in the same test, as in the
        // header terms cases, would otherwise find the replacement registered and store that as
        // the one to restore.
        if (!real().contains(name))
            if (const shell::FormFactory* f = shell::findForm(name)) real().insert(name, *f);
        shell::registerFormClass<T>(QString::fromLatin1(className), variable);
        return static_cast<T*>(shell::findForm(QString::fromLatin1(className))->create());
    }

    // Opens a picker as its caller does and runs body while it is up.
    void whileUp(const std::function<void()>& open, const std::function<void(SourcePickerFrame&)>& body) {
        // The hook takes the place of the dialog's own event loop, so it has to show the picker
        // itself before body can click in it or ask whether it is visible.
        rec->onModal([&](QDialog* d) {
            auto* p = qobject_cast<SourcePickerFrame*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            p->show();
            body(*p);
            // body may already have closed the picker, for example by choosing a line with the
            // continuous box unticked, so it is closed here only if it is still up.
            if (p->isVisible()) p->SpeedButton13Click();
            return p->result();
        });
        open();
        // The handler captured body by reference, which ends with this call, so it must not stay
        // installed.
        rec->onModal({});
    }
    // What the return or exchange editor of a caller code hands the picker (1, 2 returns, 3, 4
    // exchanges, new before modify); without its stand-in open, no editor hands anything.
    static frames::HandOver returnHandOver(int code) {
        // Indexed by code - 1: code 1 is the new return and code 4 the exchange being modified. A
        // code outside 1 to 4, such as 7, never reaches the array.
        static const char* const editors[] = {"Tsp_xsthgladd_frm", "Tsp_xsthglupdate_frm", "Tsp_xshhgladd_frm",
                                              "Tsp_xshhglupdate_frm"};
        const shell::FormFactory* f = code >= 1 && code <= 4
                                          ? shell::findForm(QString::fromLatin1(editors[code - 1]))
                                          : nullptr;
        // current is tested before it is called because a factory may have no such function. The
        // cast gives null when nothing is open or when the open form is of another class.
        auto* e = dynamic_cast<ReturnStandIn*>(f && f->current ? f->current() : nullptr);
        frames::LineRoute r;
        r.code = code;
        // The editor is passed three times, as opener, as line target and as header target.
        // Without one, the hand-over carries just the channel and the code.
        return e ? frames::HandOver(e, e, e, r) : frames::HandOver::mode(frames::PickerChannel::Stock, code);
    }
    // What a new payment received hands the picker: its customer and its lines (if open).
    frames::HandOver paymentHandOver(const QString& customer) {
        // The hand-over takes the header's address, and a test reads the customer through the
        // picker after it has closed, so the header is a fixture member and not a local.
        paymentHeader.customer = customer;
        frames::LineRoute r;
        r.code = 1;
        // Without a payment editor, a plain QObject is the opener and the line target is null. The
        // cast gives both branches of the conditional the same pointer type.
        QObject* editor = paymentEditor ? static_cast<QObject*>(paymentEditor) : &paymentOpener;
        return frames::HandOver(editor, paymentEditor, &paymentHeader, r);
    }
    void withReturnPicker(int code, const std::function<void(SourcePickerFrame&)>& body) {
        whileUp([code] { sales::showDeliveryPicker(returnHandOver(code)); }, body);
    }
    void withPaymentPicker(const char* customer, const std::function<void(SourcePickerFrame&)>& body) {
        whileUp(
            [this, customer] { sales::showPaymentDeliveryPicker(paymentHandOver(QString::fromLatin1(customer))); },
            body);
    }
    CustomerHeader paymentHeader;
    QObject paymentOpener;
    // Runs the picker's query dialog: fill sets its boxes before each run.
    void withQuery(SourcePickerFrame& p, const std::function<void(frames::ListQueryFrame&)>& body) {
        // Installed from inside a picker's body, so it replaces the hook that opened the picker.
        // It is left in place afterwards and whileUp clears it at the end.
        rec->onModal([&](QDialog* d) {
            auto* q = qobject_cast<frames::ListQueryFrame*>(d);
            EXPECT_NE(q, nullptr);
            if (!q) return int(QDialog::Rejected);
            q->show();
            body(*q);
            // The rejected result discards nothing, because body has already run its queries
            // through SpeedButton1Click and compared the list behind the dialog.
            return int(QDialog::Rejected);
        });
        p.SpeedButton5->click();
    }

    // Returns the values as text in list order, so one comparison checks both which rows are
    // listed and how they are sorted. A data set that is not open gives an empty list.
    static QStringList column(db::DataSet* q, const char* field) {
        QStringList out;
        if (!q->active()) return out;
        const int c = q->fieldIndex(field);
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
    static bool locate(SourcePickerFrame& p, const char* djbh) { return support::locateDocument(p, djbh); }
    static QString scalar(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QString() : q.value(0, 0).toString();
    }
};

TEST_F(DeliveryPickers, ReturnsAndExchangesFirstSeeTheDeliveriesNotYetTakenAndOnlyAuditedOnesGoIn) {
    // One delivery for each state: XC1 may go in, XC2 is unaudited, XC3 voided, XC4 already
    // returned, and XC5 is audited but has no lines.
    delivery({.djbh = "XC1"});
    delivery({.djbh = "XC2", .sfsh = "N"});
    delivery({.djbh = "XC3", .sfzf = "Y"});
    delivery({.djbh = "XC4", .sfone = "Y"});
    delivery({.djbh = "XC5"});
    line("XC1", "A", 2, 10);
    line("XC2", "A", 1, 10);
    line("XC3", "A", 1, 10);
    ReturnStandIn* editor = openEditor("Tsp_xsthgladd_frm", returnEditor);
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("销售出货管理"));
        EXPECT_EQ(p.SpeedButton6->text(), QStringLiteral("审核&D"));
        // The first list leaves out the voided XC3 and the returned XC4 but keeps the unaudited
        // XC2, which is refused only when chosen. The highest number comes first.
        EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC5", "XC2", "XC1"}));
        // This button drops the first filter, which the voided XC3 needs in order to be located
        // below.
        p.SpeedButton1->click();
        EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC5", "XC4", "XC3", "XC2", "XC1"}));
        const std::pair<const char*, const char*> refused[] = {
            {"XC3", "此单据已经被作废!"}, {"XC2", "此单据还没有审核!"}, {"XC5", "没有选中数据!"}, // no lines
        };
        // Choosing one line and choosing all must refuse in the same words, so both buttons are
        // tried on each delivery.
        for (const auto& [djbh, message] : refused)
            for (QPushButton* b : {p.SpeedButton55, p.SpeedButton2}) {
                // Cleared before every click, so the comparison also proves that exactly one
                // message appeared.
                rec->clear();
                ASSERT_TRUE(locate(p, djbh));
                b->click();
                EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(message)}) << djbh;
            }
        EXPECT_EQ(editor->lines.recordCount(), 0);
        // "最近&U" drops the filter as well.
        p.SpeedButton3->click();
        EXPECT_EQ(p.ADOQuery1->recordCount(), 5);
    });
    // An exchange sees the deliveries no exchange names.
    withReturnPicker(3, [&](SourcePickerFrame& p) {
        // XC4 is listed here although sfone is Y, because that flag concerns returns alone. The
        // voided XC3 stays out of this list as well.
        EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC5", "XC4", "XC2", "XC1"}));
    });
    // The picker object still exists after closing and keeps the hand-over of its last opening,
    // here the exchange's code 3.
    ASSERT_NE(sp_xschglselect_frm, nullptr);
    EXPECT_EQ(sp_xschglselect_frm->handOver().code(), 3);
}

TEST_F(DeliveryPickers, ALineGoesInAsDeliveredAndAnEmptyHeaderTakesTheDelivery) {
    customer("K001", 13, "月结");
    delivery({.djbh = "XC1"});
    line("XC1", "A", 2, 10.5, "XD7");
    ReturnStandIn* editor = openEditor("Tsp_xsthgladd_frm", returnEditor);
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        ASSERT_TRUE(locate(p, "XC1"));
        p.SpeedButton55->click();
        EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join(QLatin1Char('|')).toStdString();
        // Choosing leaves the picker open because the continuous box is ticked while no settings
        // file exists.
        EXPECT_TRUE(p.isVisible());
    });
    ASSERT_EQ(editor->lines.recordCount(), 1);
    // fieldByName reads the current record, so the cursor is placed on the added line first.
    editor->lines.first();
    // The values are what line() stored, with je 2 × 10.5 = 21. dddh is carried over from the
    // delivery line, while chdh is the number of the delivery itself.
    const std::pair<const char*, const char*> fields[] = {
        {"spbh", "A"},    {"spmc", "A名"},    {"sptxm", "6901"}, {"spgg", "大号"}, {"spdwmc", "个"},
        {"spflbh", "F1"}, {"spflmc", "饮料"}, {"sl", "2"},       {"dj", "10.5"},   {"je", "21"},
        {"bz", "行备注"}, {"dddh", "XD7"},    {"chdh", "XC1"},
    };
    for (const auto& [f, v] : fields)
        EXPECT_EQ(editor->lines.fieldByName(QString::fromLatin1(f)).asString(), QString::fromUtf8(v)) << f;
    using F = HeaderTarget::Field;
    EXPECT_EQ(editor->headerText(F::Partner), QStringLiteral("K001"));
    EXPECT_EQ(editor->headerText(F::Warehouse), QStringLiteral("甲库"));
    // The contact box joins two columns, the name 李四 from lxr_xm and the number 7 from lxr_bh in
    // brackets.
    EXPECT_EQ(editor->headerText(F::Contact), QStringLiteral("李四【7】"));
    EXPECT_EQ(editor->headerText(F::ContactDepartment), QStringLiteral("采购部"));
    EXPECT_EQ(editor->headerText(F::ContactPhone), QStringLiteral("021-777"));
    EXPECT_EQ(editor->headerText(F::PartnerDocument), QStringLiteral("KD-9"));
    EXPECT_EQ(editor->lookUps, 1);
}

TEST_F(DeliveryPickers, HeaderTermsAreTheDeliverysOnlyWhereItHoldsThem) {
    customer("K001", 13, "月结");
    struct Case {
        const char* what;
        QVariant hsl;
        const char* jzfs;
        const char* taxRate;
        const char* settlement;
    };
    // The customer's terms are 13 and 月结 in both cases. With NULL and an empty text they survive;
    // with 6 and 现金 the delivery wins, which holds only if its terms are written after the
    // look-up.
    const Case cases[] = {
        {"the delivery holds none: the customer's stay", QVariant(), "", "13", "月结"},
        {"the delivery's own overwrite them", 6.0, "现金", "6", "现金"},
    };
    for (const Case& c : cases) {
        // Both cases use the number XC1, so the rows of the previous one are removed first.
        run(QStringLiteral("delete from sp_xschb"), {});
        run(QStringLiteral("delete from sp_xschjlb"), {});
        delivery({.djbh = "XC1", .hsl = c.hsl, .jzfs = c.jzfs});
        line("XC1", "A", 1, 1);
        // A new editor starts with an empty header. The old one already holds a customer, and the
        // picker leaves such a header alone.
        delete returnEditor;
        ReturnStandIn* editor = openEditor("Tsp_xsthgladd_frm", returnEditor);
        withReturnPicker(1, [&](SourcePickerFrame& p) { p.SpeedButton55->click(); });
        EXPECT_EQ(editor->headerText(HeaderTarget::Field::TaxRate), QString::fromLatin1(c.taxRate)) << c.what;
        EXPECT_EQ(editor->headerText(HeaderTarget::Field::Settlement), QString::fromUtf8(c.settlement)) << c.what;
    }
}

TEST_F(DeliveryPickers, AnEditorWithACustomerKeepsItsHeaderAndIsAskedAboutAProductItHolds) {
    // The delivery belongs to K002 while the editor holds K001, so a header that was overwritten
    // would show.
    delivery({.djbh = "XC1", .wldwbh = "K002"});
    line("XC1", "a", 2, 10);
    line("XC1", "B", 1, 5);
    ReturnStandIn* editor = openEditor("Tsp_xshhglupdate_frm", exchangeEditor);
    using F = HeaderTarget::Field;
    editor->setHeaderText(F::Partner, QStringLiteral("K001"));
    editor->setHeaderText(F::TaxRate, QStringLiteral("17"));
    editor->lines.append();
    // The editor holds A and the delivery line is a. The question below appears only if product
    // numbers are compared without regard to case.
    editor->lines.fieldByName(QStringLiteral("spbh")).setAsString(QStringLiteral("A"));
    editor->lines.post();
    withReturnPicker(4, [&](SourcePickerFrame& p) {
        ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("a")));
        rec->answerNo();
        p.SpeedButton55->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("销售换货中已经添加了这个商品编号,是否还要添加?")});
        EXPECT_EQ(editor->lines.recordCount(), 1);
        // The same line is chosen again, now with Yes, and goes in beside the held one: two lines,
        // A and a.
        rec->answerYes();
        p.SpeedButton55->click();
        EXPECT_EQ(column(&editor->lines, "spbh"), (QStringList{"A", "a"}));
        // "选中全部&C" takes every line, the held ones too, without asking.
        rec->clear();
        p.SpeedButton2->click();
        EXPECT_TRUE(rec->texts().isEmpty());
        // Two lines before plus both delivery lines make four.
        EXPECT_EQ(column(&editor->lines, "spbh"), (QStringList{"A", "a", "a", "B"}));
        // A double click on a line chooses it; on the header it does not.
        emit p.DBGridEh1->doubleClicked(p.DBGridEh1->model()->index(0, 0));
        // Still four lines: DBGridEh1 lists the deliveries, and a double click there must not
        // choose anything in this picker.
        EXPECT_EQ(editor->lines.recordCount(), 4);
        ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("B")));
        rec->answerYes(); // B is held since 选中全部
        // Row 1 is the delivery's second line, B. The cursor is moved there first so that the
        // current record and the clicked row agree.
        emit p.DBGridEh2->doubleClicked(p.DBGridEh2->model()->index(1, 0));
        EXPECT_EQ(editor->lines.recordCount(), 5);
    });
    EXPECT_EQ(editor->headerText(F::Partner), QStringLiteral("K001"));
    EXPECT_EQ(editor->headerText(F::TaxRate), QStringLiteral("17"));
    EXPECT_EQ(editor->headerText(F::Warehouse), QString());
    // No look-up took place, so the editor's tax rate of 17 could not be replaced by a customer's.
    EXPECT_EQ(editor->lookUps, 0);
    // The first line was typed in the editor and names no delivery; the four that came through the
    // picker carry XC1.
    EXPECT_EQ(column(&editor->lines, "chdh"), (QStringList{"", "XC1", "XC1", "XC1", "XC1"}));
}

TEST_F(DeliveryPickers, AnEmptyHeaderTakesTheDeliveryOnlyOnceItsLinesAreIn) {
    customer("K001", 13, "月结");
    delivery({.djbh = "XC1"});
    line("XC1", "A", 2, 10);
    line("XC1", "B", 1, 5);
    using F = HeaderTarget::Field;
    // choose acts on the open picker; headerFilled says whether at least one line went in, which
    // is the condition for the header to be taken.
    struct Case {
        const char* what;
        std::function<void(SourcePickerFrame&)> choose;
        QStringList lines; // spbh of the editor's lines afterwards
        bool headerFilled;
    };
    // In the last case A is accepted before B is refused, yet only the line held before may
    // remain, so choosing all must take A out again. In the three cases where nothing is added the
    // header must stay empty too.
    const Case cases[] = {
        {"a held product, answered No",
         [this](SourcePickerFrame& p) {
             ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("A")));
             rec->answerNo();
             p.SpeedButton55->click();
         },
         {"a"},
         false},
        {"a held product, answered Yes",
         [this](SourcePickerFrame& p) {
             ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("A")));
             rec->answerYes();
             p.SpeedButton55->click();
         },
         {"a", "A"},
         true},
        {"the editor refuses the line",
         [](SourcePickerFrame& p) {
             ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("B")));
             p.SpeedButton55->click();
         },
         {"a"},
         false},
        {"选中全部, the editor refuses the second line",
         [](SourcePickerFrame& p) { p.SpeedButton2->click(); },
         {"a"},
         false},
    };
    for (const Case& c : cases) {
        // Each case needs an empty header and a single held line, so the previous editor is
        // deleted and a new one opened.
        delete returnEditor;
        ReturnStandIn* editor = openEditor("Tsp_xsthgladd_frm", returnEditor);
        editor->lines.append();
        editor->lines.fieldByName(QStringLiteral("spbh")).setAsString(QStringLiteral("a"));
        editor->lines.post();
        // Makes the editor reject product B at the moment the line is posted. Product A passes,
        // though it counts as already held because of the a above.
        editor->lines.beforePost = [](db::DataSet& ds) {
            if (ds.fieldByName(QStringLiteral("spbh")).asString() == QLatin1String("B")) throw db::Abort();
        };
        withReturnPicker(1, [&](SourcePickerFrame& p) {
            ASSERT_TRUE(locate(p, "XC1"));
            c.choose(p);
            EXPECT_TRUE(p.isVisible()) << c.what;
        });
        EXPECT_EQ(column(&editor->lines, "spbh"), c.lines) << c.what;
        EXPECT_EQ(editor->lookUps, c.headerFilled ? 1 : 0) << c.what;
        // Checks several boxes and not just the customer, so a header that was filled in part
        // fails as well.
        for (F f : {F::Partner, F::Warehouse, F::Contact, F::TaxRate, F::PartnerDocument})
            EXPECT_EQ(editor->headerText(f).isEmpty(), !c.headerFilled) << c.what << " field " << int(f);
        if (c.headerFilled) {
            EXPECT_EQ(editor->headerText(F::Partner), QStringLiteral("K001")) << c.what;
            // The delivery has no rate of its own, so 13 comes from the customer look-up.
            EXPECT_EQ(editor->headerText(F::TaxRate), QStringLiteral("13")) << c.what;
        }
        editor->lines.beforePost = {};
    }
}

TEST_F(DeliveryPickers, ALineTheEditorsChecksRefuseIsNamedAndNothingChanges) {
    delivery({.djbh = "XC1"});
    line("XC1", "A", 1, 5);
    line("XC1", "B", -1, 5);
    ReturnStandIn* editor = openEditor("Tsp_xsthgladd_frm", returnEditor);
    // Here the editor throws an error with a text, and the picker must show that text as it
    // stands. Only B, with quantity -1, triggers it.
    editor->lines.beforePost = [](db::DataSet& ds) {
        if (ds.fieldByName(QStringLiteral("sl")).asFloat() < 0)
            throw db::Error(QStringLiteral("必须为不能小于零的小数类型的数量!"));
    };
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        ASSERT_TRUE(locate(p, "XC1"));
        // With all set, A is accepted before B fails, so a count of 0 shows that A was removed
        // again.
        for (bool all : {false, true}) {
            rec->clear();
            // Choosing one line acts on the current record, so B is located again in each round.
            ASSERT_TRUE(p.ClientDataSet1->locate(QStringLiteral("spbh"), QStringLiteral("B")));
            (all ? p.SpeedButton2 : p.SpeedButton55)->click();
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("必须为不能小于零的小数类型的数量!")}) << all;
            EXPECT_EQ(editor->lines.recordCount(), 0) << all;
        }
    });
    EXPECT_EQ(editor->lookUps, 0);
    EXPECT_TRUE(editor->headerText(HeaderTarget::Field::Partner).isEmpty());
    editor->lines.beforePost = {};
}

TEST_F(DeliveryPickers, WithoutTheCallersEditorOpenChoosingAddsNothing) {
    delivery({.djbh = "XC1"});
    line("XC1", "A", 1, 1);
    // Code 1 names an editor that is not open and code 7 names none at all. In both,
    // returnHandOver supplies no line target, and the two buttons must do nothing without a
    // message.
    for (int code : {1, 7}) {
        withReturnPicker(code, [&](SourcePickerFrame& p) {
            p.SpeedButton55->click();
            p.SpeedButton2->click();
            EXPECT_TRUE(p.isVisible());
        });
    }
    EXPECT_TRUE(rec->texts().isEmpty());
}

TEST_F(DeliveryPickers, AContinuousBoxThatCannotBeSavedCostsOnlyTheBox) {
    delivery({.djbh = "XC1"});
    line("XC1", "A", 1, 1);
    openEditor("Tsp_xsthgladd_frm", returnEditor);
    // The settings file's place taken by a folder: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(ui::AppPaths::iniFile()));
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        // Messages from opening the picker are dropped, so only what closing it says is checked.
        rec->clear();
        p.close();
        // As the form does, the failure is logged, not told; the picker still closes.
        EXPECT_TRUE(rec->texts().isEmpty());
    });
    // The folder must go, or a later test could not write its settings file. The assertion also
    // fails if the path is no longer a removable folder.
    ASSERT_TRUE(QDir(ui::AppPaths::iniFile()).removeRecursively());
}

TEST_F(DeliveryPickers, ContinuousChoiceClosesWhenUntickedAndBothPickersShareIt) {
    delivery({.djbh = "XC1"});
    line("XC1", "A", 1, 1);
    ReturnStandIn* editor = openEditor("Tsp_xsthgladd_frm", returnEditor);
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        EXPECT_TRUE(p.CheckBox1->isChecked()) << "no settings file yet";
        // Unticking alone closes nothing; the picker closes on the next successful choice.
        p.CheckBox1->setChecked(false);
        p.SpeedButton55->click();
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(editor->lines.recordCount(), 1);
    // The box is stored as 0 under XSCHGL and BS, the key the payment picker reads too.
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString(QStringLiteral("XSCHGL"), QStringLiteral("BS")),
              QStringLiteral("0"));
    // Deleting the kept picker forces a new one, so the unticked box seen next must come from the
    // settings file and not from the old widget.
    delete sp_xschglselect_frm; // as after the editor closed
    withReturnPicker(1, [](SourcePickerFrame& p) { EXPECT_FALSE(p.CheckBox1->isChecked()); });
    openEditor("Tsp_skdgladd_frm", paymentEditor);
    withPaymentPicker("K001", [](SourcePickerFrame& p) {
        EXPECT_FALSE(p.CheckBox1->isChecked());
        p.SpeedButton2->click();
        EXPECT_FALSE(p.isVisible()) << "选中全部 closes as well";
    });
    EXPECT_EQ(column(&paymentEditor->lines, "dh"), QStringList{"XC1"});
}

TEST_F(DeliveryPickers, QueryRefusesAMalformedWarehouseListAndFiltersByWarehouse) {
    delivery({.djbh = "XC1"});
    // Named 乙库, so the warehouse filter below can single it out.
    delivery({.djbh = "XC2", .wldwbh = "K002", .ckmc = "乙库"});
    delivery({.djbh = "XC3", .sfzf = "Y"});
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        withQuery(p, [&](frames::ListQueryFrame& q) {
            EXPECT_EQ(q.windowTitle(), QStringLiteral("查询"));
            auto* warehouse = q.findChild<QComboBox*>(QStringLiteral("ComboBox120"));
            ASSERT_NE(warehouse, nullptr);
            // A list with a closing slash but no opening one is refused, and the deliveries shown
            // stay as they were. The next input, /乙库/, has a slash on both sides and is accepted.
            warehouse->setEditText(QStringLiteral("甲库/"));
            q.SpeedButton1Click();
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("出库仓库不规范!")});
            EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC2", "XC1"}));
            warehouse->setEditText(QStringLiteral("/乙库/"));
            q.SpeedButton1Click();
            EXPECT_EQ(column(p.ADOQuery1, "djbh"), QStringList{"XC2"});
            // The warehouse is emptied first, otherwise both conditions would apply and K001 has
            // no delivery from 乙库.
            warehouse->setEditText(QString());
            q.findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("K001"));
            q.SpeedButton1Click();
            // The voided XC3 was absent from the first list, so a query replaces that list's
            // filter and does not narrow it further.
            EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC3", "XC1"})) << "voided ones too";
        });
    });
}

TEST_F(DeliveryPickers, AuditOnTheSpotTakesTheStoredLinesOutOfStockAndNeedsTheRight) {
    delivery({.djbh = "XC1", .sfsh = "N"});
    line("XC1", "A", 2, 10);
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        EXPECT_TRUE(p.SpeedButton6->isEnabled());
        ASSERT_TRUE(locate(p, "XC1"));
        // The audit asks before it acts, so the answer is set before the click.
        rec->answerYes();
        p.SpeedButton6->click();
        EXPECT_EQ(p.ADOQuery1->fieldByName(QStringLiteral("sfsh")).asString(), QStringLiteral("Y"));
        // The second click must refuse the delivery that was just audited; its message is checked
        // without those of the first click.
        rec->clear();
        p.SpeedButton6->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("此单据已经审核!")});
    });
    // The test puts no stock in beforehand, so sending out 2 takes the stock kcsl to -2 and the
    // outgoing count cksl to 2.
    EXPECT_EQ(scalar(QStringLiteral("select kcsl from sp_spkcb where spbh='A' and ckbh='CK1'")).toDouble(), -2);
    EXPECT_EQ(scalar(QStringLiteral("select cksl from sp_spkcb where spbh='A' and ckbh='CK1'")).toDouble(), 2);

    // The payment side has no line grid: it posts what the database holds as well.
    delivery({.djbh = "XC2", .sfsh = "N"});
    line("XC2", "A", 3, 10);
    withPaymentPicker("K001", [&](SourcePickerFrame& p) {
        ASSERT_TRUE(locate(p, "XC2"));
        rec->answerYes();
        p.SpeedButton6->click();
    });
    // 3 more leave the same warehouse, so -2 becomes -5.
    EXPECT_EQ(scalar(QStringLiteral("select kcsl from sp_spkcb where spbh='A' and ckbh='CK1'")).toDouble(), -5);

    // Another user logs in with each rights string in turn, so the audit button must follow the
    // current login and not the one the test began with. Both pickers must agree.
    for (const auto& [rights, enabled] : {std::pair{"04a3f1k5z_0", false}, std::pair{"05a2f1k5z_0", true}}) {
        login(QStringLiteral("00002"), QStringLiteral("王五"), QString::fromLatin1(rights));
        withReturnPicker(1, [enabled](SourcePickerFrame& p) { EXPECT_EQ(p.SpeedButton6->isEnabled(), enabled); });
        withPaymentPicker("K001",
                          [enabled](SourcePickerFrame& p) { EXPECT_EQ(p.SpeedButton6->isEnabled(), enabled); });
    }
}

TEST_F(DeliveryPickers, PaymentListKeepsToTheCustomerAndTakesDeliveriesWithTheirOpenAmounts) {
    // The total has a fraction beyond two decimals to show rounding: the line must hold 100, and
    // 100 - 30 leaves 70 open.
    delivery({.djbh = "XC1", .ze = 100.004, .yje = 30});
    delivery({.djbh = "XC2", .ze = 20, .yje = 25}); // received beyond its total
    delivery({.djbh = "XC3", .ze = 50, .yje = 50}); // fully received
    delivery({.djbh = "XC4", .wldwbh = "K002"});
    delivery({.djbh = "XC5", .sfzf = "Y"});
    delivery({.djbh = "XC6", .sfsh = "N"});
    // Without a customer the call returns false and gives a message before any dialog opens, which
    // the modal count of 0 confirms.
    EXPECT_FALSE(sales::showPaymentDeliveryPicker(paymentHandOver(QString())));
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("往来单位编号不能为空!")});
    EXPECT_EQ(rec->modalCount(), 0);
    rec->clear();
    PaymentStandIn* editor = openEditor("Tsp_skdgladd_frm", paymentEditor);
    withPaymentPicker("K001", [&](SourcePickerFrame& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("销售出货列表"));
        EXPECT_EQ(p.DBGridEh2, nullptr);
        // XC2 and XC3 have nothing left to receive, XC4 is another customer's and XC5 is voided,
        // so they are left out. The unaudited XC6 is listed but cannot be chosen.
        EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC6", "XC1"}));
        p.SpeedButton1->click();
        // Showing everything still keeps to the customer, so XC4 of K002 does not appear.
        EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC6", "XC5", "XC3", "XC2", "XC1"}));
        p.SpeedButton3->click();
        EXPECT_EQ(p.ADOQuery1->recordCount(), 5);
        struct Case {
            const char* djbh;
            double wje, bckje;
        };
        // wje is the total less what was received and may be negative: 20 - 25 gives -5 for XC2.
        // The amount proposed for this payment, bckje, stops at 0, so XC2 and XC3 propose nothing.
        for (const Case& c : {Case{"XC1", 70, 70}, Case{"XC2", -5, 0}, Case{"XC3", 0, 0}}) {
            ASSERT_TRUE(locate(p, c.djbh));
            // recNo counts from 1 and model rows from 0, hence the subtraction. In this picker a
            // double click on a delivery chooses it.
            emit p.DBGridEh1->doubleClicked(p.DBGridEh1->model()->index(p.ADOQuery1->recNo() - 1, 0));
            ASSERT_TRUE(editor->lines.locate(QStringLiteral("dh"), QString::fromLatin1(c.djbh))) << c.djbh;
            EXPECT_DOUBLE_EQ(editor->lines.fieldByName(QStringLiteral("wje")).asFloat(), c.wje) << c.djbh;
            EXPECT_DOUBLE_EQ(editor->lines.fieldByName(QStringLiteral("bckje")).asFloat(), c.bckje) << c.djbh;
            EXPECT_DOUBLE_EQ(editor->lines.fieldByName(QStringLiteral("hsje")).asFloat(), 0) << c.djbh;
        }
        // The loop left the cursor on XC3, so it goes back to XC1 to check the rounded total and
        // the date.
        editor->lines.locate(QStringLiteral("dh"), QStringLiteral("XC1"));
        EXPECT_DOUBLE_EQ(editor->lines.fieldByName(QStringLiteral("ze")).asFloat(), 100);
        EXPECT_EQ(editor->lines.fieldByName(QStringLiteral("rq")).asDateTime().date(), QDate(2026, 3, 1));
        // XC1 went in during the loop, so choosing it again is a duplicate. XC5 and XC6 are
        // refused for being voided and unaudited.
        const std::pair<const char*, const char*> refused[] = {
            {"XC1", "收款单中已经添加了这个出货单号:XC1,不能重复添加!"},
            {"XC5", "此单据已经被作废!"},
            {"XC6", "此单据还没有审核!"},
        };
        support::expectRefusals(p, *rec, refused);
    });
    EXPECT_EQ(editor->lines.recordCount(), 3);
    ASSERT_NE(sp_xschglselect02_frm, nullptr);
    EXPECT_EQ(sp_xschglselect02_frm->handOver().headerText(HeaderTarget::Field::Partner), QStringLiteral("K001"));
    EXPECT_EQ(sp_xschglselect02_frm->handOver().code(), 1);
}

TEST_F(DeliveryPickers, ChoosingEveryListedDeliveryIsAllOrNothing) {
    PaymentStandIn* editor = openEditor("Tsp_skdgladd_frm", paymentEditor);
    // A line from before the choice shows that a failed choice removes only what it added itself.
    editor->lines.append();
    editor->lines.fieldByName(QStringLiteral("dh")).setAsString(QStringLiteral("EARLIER"));
    editor->lines.post();
    struct Case {
        const char* what;
        std::vector<Delivery> deliveries; // listed by number, highest first
        const char* message;
        QStringList lines;
    };
    // In the refused cases the deliveries listed ahead of the bad one pass the checks, so they
    // would remain if lines were added one by one and kept. The message names the number because
    // many rows are handled at once.
    const Case cases[] = {
        {"the third is unaudited",
         {{.djbh = "XC4"}, {.djbh = "XC3"}, {.djbh = "XC2", .sfsh = "N"}, {.djbh = "XC1"}},
         "单据编号:XC2还没有审核!",
         {"EARLIER"}},
        {"the last is voided",
         {{.djbh = "XC2"}, {.djbh = "XC1", .sfzf = "Y"}},
         "单据编号:XC1已经作废!",
         {"EARLIER"}},
        {"one is in the payment",
         {{.djbh = "XC2"}, {.djbh = "EARLIER"}},
         "收款单中已经添加了这个出货单号:EARLIER,不能重复添加!",
         {"EARLIER"}},
        {"all may go in", {{.djbh = "XC2"}, {.djbh = "XC1"}}, "", {"EARLIER", "XC2", "XC1"}},
    };
    for (const Case& c : cases) {
        // Numbers recur between the cases, so the earlier deliveries are removed before new ones
        // are inserted.
        run(QStringLiteral("delete from sp_xschb"), {});
        TrimDataSetRows(1, editor->lines);
        for (const Delivery& d : c.deliveries)
            delivery(d);
        rec->clear();
        withPaymentPicker("K001", [&](SourcePickerFrame& p) {
            // Everything has to be listed first, since a voided delivery is absent from the first
            // list and would never be reached by choosing all.
            p.SpeedButton1->click();
            p.SpeedButton2->click();
            EXPECT_TRUE(p.isVisible()) << c.what;
        });
        // An empty message in the case means that no text at all may appear.
        EXPECT_EQ(rec->texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.what;
        EXPECT_EQ(column(&editor->lines, "dh"), c.lines) << c.what;
    }
}

TEST_F(DeliveryPickers, PaymentQueryKeepsToTheCustomerAndChoosesByReceivedState) {
    delivery({.djbh = "XC1", .ze = 100, .yje = 30});
    delivery({.djbh = "XC2", .ze = 50, .yje = 50});
    delivery({.djbh = "XC3", .ze = 20, .yje = 25});
    delivery({.djbh = "XC4", .wldwbh = "K002"});
    withPaymentPicker("K001", [&](SourcePickerFrame& p) {
        withQuery(p, [&](frames::ListQueryFrame& q) {
            // The customer is fixed by the payment, so the dialog has no box for it, and XC4 of
            // K002 turns up under none of the states.
            EXPECT_EQ(q.findChild<QLineEdit*>(QStringLiteral("Edit3")), nullptr);
            // The first state lists all of the customer's deliveries. The second takes those
            // received in full or beyond, so 50 of 50 and 25 of 20 both count, and the third those
            // with something still open, 30 of 100.
            const std::pair<const char*, QStringList> states[] = {
                {"RadioButton1", {"XC3", "XC2", "XC1"}},
                {"RadioButton2", {"XC3", "XC2"}},
                {"RadioButton3", {"XC1"}},
            };
            for (const auto& [radio, expected] : states) {
                auto* r = q.findChild<QRadioButton*>(QString::fromLatin1(radio));
                ASSERT_NE(r, nullptr) << radio;
                r->setChecked(true);
                q.SpeedButton1Click();
                EXPECT_EQ(column(p.ADOQuery1, "djbh"), expected) << radio;
            }
            EXPECT_EQ(q.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->text(),
                      QStringLiteral("已收款"));
            // Relies on the loop ending with the third state, which leaves XC1 alone in the list
            // with 100 - 30 = 70.
            EXPECT_EQ(column(p.ADOQuery1, "wje"), QStringList{"70"});
        });
    });
}

// The delivery editor saves yje 0 with every new delivery; a row without it takes the default.
TEST_F(DeliveryPickers, ADeliveryJustSavedIsListedWithItsWholeTotalOpen) {
    run(QStringLiteral("insert into sp_xschb (djbh,kdrq,wldwbh,ckbh,ckmc,sfsh,sfzf,ze,yje,sfone,sftwo) values "
                       "('XC1','2026-03-01 00:00:00','K001','CK1','甲库','N','N',42.5,0,'N','N')"),
        {});
    // Leaves out yje, sfone and sftwo. In SQL a NULL yje would make the open amount NULL and the
    // row would fall out of the list, so the column default has to count as nothing received.
    run(QStringLiteral("insert into sp_xschb (djbh,kdrq,wldwbh,ckbh,ckmc,sfsh,sfzf,ze) values "
                       "('XC2','2026-03-01 00:00:00','K001','CK1','甲库','N','N',8)"),
        {});
    withPaymentPicker("K001", [&](SourcePickerFrame& p) {
        EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC2", "XC1"}));
        EXPECT_EQ(column(p.ADOQuery1, "wje"), (QStringList{"8", "42.5"}));
    });
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        // XC2 was stored without sfone, so its default must also count as not yet returned.
        EXPECT_EQ(column(p.ADOQuery1, "djbh"), (QStringList{"XC2", "XC1"}));
    });
}

// Pictures of the pickers for a person to look at (INVFREE_SHOTS=<folder>).
// The real new-exchange editor: its "销售出货" opens the picker, the delivery fills it, and its
// save marks the delivery exchanged, which takes it off the next first list.
TEST_F(DeliveryPickers, TheExchangeEditorTakesADeliveryAndItsSaveMarksIt) {
    // The editor opened here does its own look-ups, so the customer, warehouse, settlement and
    // contact rows must exist; contact 7 is the one delivery() writes.
    customer("K001", 13, "月结");
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','甲库')"), {});
    run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('月结')"), {});
    run(QStringLiteral(
            "insert into sp_wldw_lxrb (id,wldwbh,xm,bm,lxdh) values (7,'K001','李四','采购部','021-777')"),
        {});
    delivery({.djbh = "XC1", .hsl = 13, .jzfs = "月结"});
    delivery({.djbh = "XC2"});
    line("XC1", "A", 2, 10.5, "XD7");
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_xshhgladd_frm"));
    ASSERT_NE(f, nullptr);
    // The form comes from its registered factory and the test owns it. The hand-over is therefore
    // built by the editor's N1 action and not by returnHandOver.
    std::unique_ptr<frames::DocumentEditorFrame> editor(qobject_cast<frames::DocumentEditorFrame*>(f->create()));
    ASSERT_NE(editor, nullptr);
    editor->show();
    QAction* n1 = editor->findChild<QAction*>(QStringLiteral("N1"));
    ASSERT_NE(n1, nullptr);
    // Filled while the picker is up and compared after it has closed, for both openings.
    QStringList first;
    whileUp([n1] { n1->trigger(); },
            [&](SourcePickerFrame& p) {
                first = column(p.ADOQuery1, "djbh");
                ASSERT_TRUE(locate(p, "XC1"));
                p.SpeedButton2->click();
            });
    EXPECT_EQ(first, (QStringList{QStringLiteral("XC2"), QStringLiteral("XC1")}));
    EXPECT_EQ(editor->Edit3->text(), QStringLiteral("K001"));
    EXPECT_EQ(editor->ComboBox120->currentText(), QStringLiteral("甲库"));
    ASSERT_EQ(editor->ClientDataSet1->recordCount(), 1);
    ASSERT_TRUE(editor->SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    // The two flags are joined as exchanged, then returned: YN means that the save marked the
    // exchange and left the return flag alone.
    EXPECT_EQ(scalar(QStringLiteral("select sftwo||sfone from sp_xschb where djbh='XC1'")), QStringLiteral("YN"));
    // The saved line keeps the delivery number XC1 and the order number XD7, read here as one
    // string.
    EXPECT_EQ(scalar(QStringLiteral("select chdh||dddh from sp_xshhjlb")), QStringLiteral("XC1XD7"));
    editor->SpeedButton1Click();
    whileUp([n1] { n1->trigger(); }, [&](SourcePickerFrame& p) { first = column(p.ADOQuery1, "djbh"); });
    // XC1 is gone from the exchange list because its sftwo is now Y.
    EXPECT_EQ(first, QStringList{QStringLiteral("XC2")});
}

TEST_F(DeliveryPickers, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without a target folder there is nothing to save, so the test counts as skipped rather than
    // passed.
    if (dir.isEmpty()) GTEST_SKIP();
    delivery({.djbh = "XC202603010001", .ze = 120, .yje = 20, .hsl = 13.0, .jzfs = "月结"});
    line("XC202603010001", "SP001", 2, 35, "XD202602280003");
    line("XC202603010001", "SP002", 5, 10);
    delivery({.djbh = "XC202603020002", .sfsh = "N", .ze = 80, .kdrq = "2026-03-02 00:00:00"});
    line("XC202603020002", "SP003", 8, 10);
    delivery({.djbh = "XC202603030003", .sfzf = "Y", .ze = 60, .kdrq = "2026-03-03 00:00:00"});
    // Pending events are processed between resizing and grabbing, so that the picture shows the
    // layout at the new size.
    auto shot = [&dir](QWidget& w, const char* name) {
        w.resize(1100, 560);
        QApplication::processEvents();
        w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    };
    withReturnPicker(1, [&](SourcePickerFrame& p) {
        // The first list would leave out the voided delivery, so everything is shown to get all
        // three states into the picture.
        p.SpeedButton1->click();
        locate(p, "XC202603010001");
        shot(p, "Tsp_xschglselect_frm");
        withQuery(p, [&](frames::ListQueryFrame& q) {
            QApplication::processEvents();
            q.grab().save(dir + QStringLiteral("/Tsp_xschglselectfind_frm.png"));
        });
    });
    withPaymentPicker("K001", [&](SourcePickerFrame& p) {
        p.SpeedButton1->click();
        shot(p, "Tsp_xschglselect02_frm");
        withQuery(p, [&](frames::ListQueryFrame& q) {
            QApplication::processEvents();
            q.grab().save(dir + QStringLiteral("/Tsp_xschglselect02find_frm.png"));
        });
    });
}

} // namespace
