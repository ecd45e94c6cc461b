#pragma once

#include "platform/db/connection.h"
#include "platform/ui/apppaths.h"
#include "support/fixture.h"

#include <memory>

// A fresh program folder with its database opened as the default connection.
class DbTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        conn = std::make_unique<db::Connection>();
        conn->open(ui::AppPaths::database());
        db::Connection::setDefaultConnection(conn.get());
    }
    void TearDown() override {
        db::Connection::setDefaultConnection(nullptr);
        conn.reset();
        HomeTest::TearDown();
    }

    std::unique_ptr<db::Connection> conn;
};
