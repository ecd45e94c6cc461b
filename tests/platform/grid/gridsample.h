/*
 * Builds a five-field table in memory with three posted rows, a five-column layout that names
 * those fields in the same order, and a fixture that binds a grid to both. Because the orders
 * agree, column n shows field n until a test moves columns, and tests use one number for both. The
 * fixture hands the grid a plain pointer to the table and keeps ownership of both, so the table
 * has to outlive the grid.
 */
#pragma once

#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "support/fixture.h"
#include "support/screen_checks.h"

#include <memory>

// A small line table: product code, name, quantity, amount, voided flag.
inline std::unique_ptr<db::MemTable> sampleLines() {
    auto t = std::make_unique<db::MemTable>();
    t->addField(QStringLiteral("spbh"), db::FieldType::Text, 20, QStringLiteral("商品编号"));
    t->addField(QStringLiteral("spmc"), db::FieldType::Text, 50, QStringLiteral("商品名称"));
    t->addField(QStringLiteral("sl"), db::FieldType::Float, 0, QStringLiteral("数量"));
    t->addField(QStringLiteral("je"), db::FieldType::Float, 0, QStringLiteral("金额"));
    t->addField(QStringLiteral("sfzf"), db::FieldType::Text, 1, QStringLiteral("作废"));
    t->createDataSet();
    struct Row {
        const char* code;
        const char* name;
        double qty, amount;
        const char* voided;
    };
    // Footer tests rest on these numbers: quantities 10 + 2 + 5 = 17 and amounts 25.5 + 60 + 14.25
    // = 99.75. The codes are out of order, so a sort visibly moves rows.
    const Row rows[] = {
        {"P003", "螺丝", 10, 25.5, "N"},
        {"P001", "扳手", 2, 60, "Y"},
        {"P002", "钳子", 5, 14.25, "N"},
    };
    for (const auto& r : rows) {
        t->append();
        t->fieldByName(QStringLiteral("spbh")).setValue(QString::fromUtf8(r.code));
        t->fieldByName(QStringLiteral("spmc")).setValue(QString::fromUtf8(r.name));
        t->fieldByName(QStringLiteral("sl")).setValue(r.qty);
        t->fieldByName(QStringLiteral("je")).setValue(r.amount);
        t->fieldByName(QStringLiteral("sfzf")).setValue(QString::fromUtf8(r.voided));
        t->post();
    }
    // Clears the log of the three appends, so that changes() later holds just what a test itself
    // edits.
    t->mergeChangeLog();
    t->first();
    return t;
}

// The columns a document list's line grid has: a record count under the code, sums under
// quantity and amount.
inline QVector<grid::DBGrid::Column> sampleColumns() {
    using C = grid::DBGrid::Column;
    QVector<C> cols(5);
    cols[0].fieldName = QStringLiteral("spbh");
    cols[0].title = QStringLiteral("商品编号");
    cols[0].footerKind = C::Text;
    cols[0].footerText = QStringLiteral("记录数");
    cols[0].footerKind2 = C::Count;
    cols[1].fieldName = QStringLiteral("spmc");
    cols[1].title = QStringLiteral("商品名称");
    cols[1].width = 120;
    cols[2].fieldName = QStringLiteral("sl");
    cols[2].title = QStringLiteral("数量");
    cols[2].displayFormat = QStringLiteral("0.00");
    cols[2].footerKind = C::Text;
    cols[2].footerText = QStringLiteral("总计");
    cols[2].footerKind2 = C::Sum;
    cols[3].fieldName = QStringLiteral("je");
    cols[3].title = QStringLiteral("金额");
    cols[3].displayFormat = QStringLiteral("0.00");
    cols[3].footerKind = C::Text;
    cols[3].footerText = QStringLiteral("总额");
    cols[3].footerKind2 = C::Sum;
    cols[4].fieldName = QStringLiteral("sfzf");
    cols[4].title = QStringLiteral("作废");
    return cols;
}

// A fresh program folder with the sample lines shown in a grid of the sample columns.
class SampleGridTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        table = sampleLines();
        grid = std::make_unique<grid::DBGrid>();
        grid->setColumns(sampleColumns());
        grid->setDataSet(table.get());
    }
    void TearDown() override {
        // The grid goes first: it still holds the pointer given to setDataSet, which would dangle
        // if the table went before it.
        grid.reset();
        table.reset();
        HomeTest::TearDown();
    }
    std::unique_ptr<db::MemTable> table;
    std::unique_ptr<grid::DBGrid> grid;
};
