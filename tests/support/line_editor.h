#pragma once

#include "frames/line_target.h"
#include "platform/db/memtable.h"
#include "shell/form_registry.h"
#include "support/line_routes.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

// A stand-in document editor for the pickers: the line dataset of the given kind, a header
// warehouse and partner, a price kind; it hands itself to the pickers it opens. Tests
// register it under editor class names.
class TestLineEditor : public QWidget, public frames::LineTarget, public frames::HeaderTarget {
public:
    explicit TestLineEditor(frames::LineKind kind = frames::LineKind::Standard) {
        using db::FieldType;
        for (const char* f : {"djbh", "spbh", "spmc", "sptxm", "spgg", "spdwmc", "spflbh", "spflmc", "bz"})
            lines.addField(QString::fromLatin1(f), FieldType::Text, 100);
        if (kind == frames::LineKind::StockCount)
            for (const char* f : {"qcsl", "kcsl", "pdsl", "sysl", "qcje", "kcje", "pdje", "syje"})
                lines.addField(QString::fromLatin1(f), FieldType::Float);
        else
            lines.addField(QStringLiteral("sl"), FieldType::Float);
        if (kind != frames::LineKind::Requisition) {
            lines.addField(QStringLiteral("dj"), FieldType::Float);
            if (kind != frames::LineKind::StockCount) lines.addField(QStringLiteral("je"), FieldType::Float);
        }
        lines.createDataSet();
    }

    db::MemTable* lineDataSet() override { return &lines; }
    frames::PriceKind priceKind() const override { return frames::priceKindOf(price); }
    QString headerText(Field field) const override {
        return field == Field::Warehouse ? warehouse : field == Field::Partner ? partner : QString();
    }
    void setHeaderText(Field field, const QString& text) override {
        if (field == Field::Warehouse) warehouse = text;
        if (field == Field::Partner) partner = text;
    }
    void lookUpPartner() override {}

    // What an editor hands a picker under a caller code that fills as route says.
    frames::HandOver handOver(const frames::LineRoute& route) { return frames::HandOver(this, this, this, route); }
    // What the editor of an expected caller code hands over; a code that fills nothing hands
    // over the picker's own mode, without lines.
    frames::HandOver handOver(frames::PickerChannel channel, int code) {
        const expected::ExpectedRoute* e = expected::expectedRoute(channel, code);
        return e ? handOver(expected::lineRoute(*e)) : frames::HandOver::mode(channel, code);
    }

    db::MemTable lines;
    QString warehouse, partner, price;
};

// Registers TestLineEditor under a class name with its own form variable; the editor made
// by create() is left to the caller (its variable clears when it is deleted).
inline TestLineEditor* openTestEditor(const QString& className,
                                      frames::LineKind kind = frames::LineKind::Standard) {
    static std::map<QString, TestLineEditor*> variables; // stable addresses for the form variables
    TestLineEditor*& variable = variables[className];
    shell::registerFormClass<TestLineEditor>(className, variable, [kind] { return new TestLineEditor(kind); });
    return static_cast<TestLineEditor*>(shell::findForm(className)->create());
}
