#pragma once

#include "platform/db/connection.h"
#include "platform/ui/apppaths.h"
#include "shell/schema/program_schema.h"
#include "support/fixture.h"

#include <memory>

// A connection that opens the program's database (schema, seeds, identity check).
inline std::unique_ptr<db::Connection> programConnection() {
    auto c = std::make_unique<db::Connection>();
    c->setSchema(shell::programSchema());
    return c;
}

// A fresh program folder with its database opened as the default connection.
class DbTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        conn = programConnection();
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
