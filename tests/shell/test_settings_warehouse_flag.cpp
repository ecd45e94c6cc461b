// Confirming a type's settings dialog writes its warehouse rows' values; their required flag bt
// is "N" for most types, and left as it is for the loss, surplus and transfer settings, whose
// editors never read it (a row those dialogs create has none).
#include "frames/document_types.h"
#include "frames/entry_settings.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using frames::DocumentTypeRow;

// The types whose settings leave the warehouse rows' bt untouched.
const char* const kFlagKept[] = {"spbs", "spby", "spdb"};

// Matches the whole code, so "spbs" gives true and a longer code that merely begins with it gives
// false.
bool keepsFlag(const DocumentTypeRow& t) {
    for (const char* c : kFlagKept)
        if (t.code == QLatin1String(c)) return true;
    return false;
}

class SettingsWarehouseFlag : public LoggedInTest {
protected:
    // Takes keys already quoted and comma-separated, since they are pasted straight into the in
    // (...) list. Each row becomes "key flag value", joined by "|" in key order; a null bt reads
    // "-", which tells it from a written flag.
    QString rows(const QString& keys) {
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("select group_concat(gjz||' '||coalesce(bt,'-')||' '||sz,'|') from "
                                   "(select * from sp_kdszb where gjz in (%1) order by gjz)")
                        .arg(keys));
        q.open();
        return q.value(0, 0).toString();
    }
};

TEST_F(SettingsWarehouseFlag, ConfirmingWritesTheWarehouseAndItsFlagAsTheTypeSays) {
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','甲仓'),('C2','乙仓')"), {});
    QStringList seen;
    for (const DocumentTypeRow& t : frames::documentTypes()) {
        SCOPED_TRACE(t.code.toStdString());
        const shell::FormFactory* f = shell::findForm(t.className(u"glsz"));
        ASSERT_NE(f, nullptr);
        // Each type is tried twice, because confirming must update a row that exists and create
        // one that doesn't.
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(existing ? "rows there" : "no rows");
            run(QStringLiteral("delete from sp_kdszb"), {});
            // The QPointer turns null if confirming destroys the dialog, so the delete at the end
            // of the pass is harmless either way.
            QPointer<frames::EntrySettingsFrame> d = qobject_cast<frames::EntrySettingsFrame*>(f->create());
            ASSERT_NE(d.data(), nullptr);
            QList<std::pair<QComboBox*, QString>> boxes;
            if (d->ComboBox120) boxes << std::pair{d->ComboBox120, t.code + QStringLiteral("gl_ckmc")};
            if (d->ComboBox1)
                boxes << std::pair{d->ComboBox1, t.code + QStringLiteral("gl_ckck")}
                      << std::pair{d->InWarehouseBox, t.code + QStringLiteral("gl_rkck")};
            // A type without warehouse boxes has nothing to compare: both passes are skipped and
            // it never enters seen.
            if (boxes.isEmpty()) {
                delete d.data();
                break;
            }
            QStringList keys, expected;
            for (int i = 0; i < boxes.size(); ++i) {
                const QString& key = boxes[i].second;
                // The row starts with flag Y and an empty value, so a rewritten flag and a saved
                // warehouse both show.
                if (existing)
                    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'仓库','Y','')"), {key});
                keys << QLatin1Char('\'') + key + QLatin1Char('\'');
                // For spbs this gives Y with a row there and "-" without; a type outside kFlagKept
                // gives N in both passes.
                const QString flag = keepsFlag(t) ? (existing ? QStringLiteral("Y") : QStringLiteral("-"))
                                                  : QStringLiteral("N");
                expected << key + QLatin1Char(' ') + flag + QLatin1Char(' ') + (i ? "乙仓" : "甲仓");
            }
            d->show();
            // Lets events pending from show() run before the texts are set, not after.
            QApplication::processEvents();
            for (int i = 0; i < boxes.size(); ++i)
                boxes[i].first->setEditText(i ? QStringLiteral("乙仓") : QStringLiteral("甲仓"));
            rec->clear();
            d->SpeedButton1Click();
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
            // Brings the expected rows into the key order that rows() returns.
            expected.sort();
            EXPECT_EQ(rows(keys.join(u',')), expected.join(u'|'));
            delete d.data();
            seen << t.code;
        }
    }
    // A type is added once per pass, so duplicates must go before types are counted. The checks
    // below fail if the loop skipped too many types or one of kFlagKept.
    seen.removeDuplicates();
    for (const char* c : kFlagKept)
        EXPECT_TRUE(seen.contains(QLatin1String(c))) << c;
    EXPECT_GT(seen.size(), 10);
}

} // namespace
