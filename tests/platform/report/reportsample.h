/*
 * Supplies report tests with sample layouts, data and columns, and with small helpers for files
 * and processes. reportLines() fills an in-memory table, lineColumns() describes how to print it
 * and listMemos() gives the memos around it; the field names in the first two must agree. Once a
 * report is prepared, pageTexts() collects its texts for comparison.
 */
#pragma once

#include "platform/db/memtable.h"
#include "platform/report/report.h"

#include <QFile>
#include <QProcess>

#include <memory>

// Memos as a window names them: "Memo22:单据编号" is a header memo with its caption; the
// company, title, operator and amount-in-words memos take their places.
inline QList<report::LayoutMemo> listMemos(const QStringList& names) {
    using Place = report::LayoutMemo::Place;
    QList<report::LayoutMemo> out;
    for (const QString& n : names) {
        // Only the first colon separates: "Memo22:a:b" gives the caption "a:b", and a name without
        // a colon an empty one. The four fixed names below ignore a caption given here.
        const QString name = n.section(QLatin1Char(':'), 0, 0);
        const QString caption = n.section(QLatin1Char(':'), 1);
        if (name == QLatin1String("Memo100"))
            out.append({name, {}, Place::Company});
        else if (name == QLatin1String("Memo40"))
            out.append({name, {}, Place::Title});
        else if (name == QLatin1String("Memo18"))
            out.append({name, QStringLiteral("操作员"), Place::BelowRight});
        else if (name == QLatin1String("Memo88"))
            out.append({name, QStringLiteral("金额大写"), Place::Below});
        else
            out.append({name, caption, Place::Header});
    }
    return out;
}

// Document lines: code, name, quantity, amount; n rows, quantity i+1, amount 2.5*(i+1).
inline std::unique_ptr<db::MemTable> reportLines(int n, const QString& namePrefix = QStringLiteral("商品")) {
    auto t = std::make_unique<db::MemTable>();
    t->addField(QStringLiteral("djbh"), db::FieldType::Text, 20, QStringLiteral("单据编号"));
    t->addField(QStringLiteral("spbh"), db::FieldType::Text, 20, QStringLiteral("商品编号"));
    t->addField(QStringLiteral("spmc"), db::FieldType::Text, 50, QStringLiteral("商品名称"));
    t->addField(QStringLiteral("sl"), db::FieldType::Float, 0, QStringLiteral("数量"));
    t->addField(QStringLiteral("je"), db::FieldType::Float, 0, QStringLiteral("金额"));
    t->createDataSet();
    for (int i = 0; i < n; ++i) {
        t->append();
        // The document number cycles through D0, D1 and D2, so equal numbers are never on
        // neighbouring rows. The fourth row is D0, P0004, name 4, quantity 4, amount 10.
        t->fieldByName(QStringLiteral("djbh")).setValue(QStringLiteral("D%1").arg(i % 3));
        t->fieldByName(QStringLiteral("spbh")).setValue(QStringLiteral("P%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        t->fieldByName(QStringLiteral("spmc")).setValue(namePrefix + QString::number(i + 1));
        t->fieldByName(QStringLiteral("sl")).setValue(double(i + 1));
        // Multiples of 2.5 are exact in binary, so totals can be compared without rounding: ten
        // rows add up to 137.5.
        t->fieldByName(QStringLiteral("je")).setValue(2.5 * (i + 1));
        t->post();
    }
    t->mergeChangeLog();
    t->first();
    return t;
}

inline QList<report::ColumnSpec> lineColumns() {
    // The document number djbh is in the table but gets no column. Only the two numeric columns
    // have a display format.
    return {{QStringLiteral("spbh"), QStringLiteral("商品编号"), 90, {}, false},
            {QStringLiteral("spmc"), QStringLiteral("商品名称"), 160, {}, false},
            {QStringLiteral("sl"), QStringLiteral("数量"), 70, QStringLiteral("0.00"), true},
            {QStringLiteral("je"), QStringLiteral("金额"), 90, QStringLiteral("#,##0.00"), true}};
}

// Every text of a prepared page, page numbers put in.
inline QStringList pageTexts(const report::Report& r, int page) {
    QStringList out;
    // The page index counts from 0, while the number put into the text counts from 1. Objects
    // other than memos are passed over.
    for (const auto& o : r.pages().at(page).items)
        if (o.kind == report::ReportObject::Kind::Memo) out << report::pageText(o.text, page + 1, r.pageCount());
    return out;
}

inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Blocks for at most a minute. A tool still running then is killed when the QProcess goes out
    // of scope, and what it printed so far is returned. Error output is not included, and a tool
    // that cannot start gives an empty string.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Opening with WriteOnly truncates, so earlier content is replaced.
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
