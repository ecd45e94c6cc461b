#pragma once

#include "platform/db/query.h"
#include "shell/sp_public_unit.h"
#include "support/dbfixture.h"

// A fresh database with an operator logged in, as the login leaves the shared records:
// operator number, name and rights text, and the masks of `decimals` places.
class LoggedInTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        login(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    }
    void TearDown() override {
        sp_user = {};
        sp_sz = {};
        sp_gsxx = {};
        DbTest::TearDown();
    }

    void login(const QString& number, const QString& name, const QString& rights, int decimals = 2) {
        run(QStringLiteral("delete from sp_szb where gjz in ('sn','dj','ze')"), {});
        run(QStringLiteral("delete from sp_czyb where czybh=:a"), {number});
        run(QStringLiteral("insert into sp_czyb (czybh,czyxm,czyqx) values (:a,:b,:c)"), {number, name, rights});
        for (const char* key : {"sn", "dj", "ze"})
            run(QStringLiteral("insert into sp_szb (gjz,sz) values (:a,:b)"),
                {QString::fromLatin1(key), decimals});
        const QString mask = DecimalMask(decimals);
        sp_user = {number, name, rights};
        sp_sz = {mask, mask, mask, 1};
    }

    // One statement with its parameters :a, :b, ... bound in order.
    void run(const QString& sql, const QVariantList& values) {
        db::Query q(nullptr, conn.get());
        q.sql().add(sql);
        for (int i = 0; i < values.size(); ++i)
            q.paramByName(QString(QLatin1Char(char('a' + i)))).setValue(values[i]);
        q.execSql();
    }
};
