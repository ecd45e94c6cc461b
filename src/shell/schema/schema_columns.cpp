// Writes the header with the columns the schema files declare (db::schema::declaredTables), so
// that the program checks an open database against them without parsing the files at start.
// Arguments: the schema folder and the header to write; a header that would not change is
// left as it is.
#include "platform/db/field.h"
#include "platform/db/schema.h"

#include <QFile>

#include <cstdio>

namespace {

QByteArray literal(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\')
            out += c;
        else
            out += QByteArray::number(u, 8).rightJustified(3, '0').prepend('\\');
    }
    return out + '"';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCHEMA_DIR HEADER\n", argv[0]);
        return 2;
    }
    const QString dir = QFile::decodeName(argv[1]);
    const QString path = QFile::decodeName(argv[2]);
    QByteArray text = "// Made by schema_columns from the schema files.\n#pragma once\n\n"
                      "#include \"platform/db/schema.h\"\n\n"
                      "inline constexpr db::schema::BuiltColumn kBuiltSchemaColumns[] = {\n";
    int count = 0;
    try {
        for (const db::schema::DeclaredTable& t : db::schema::declaredTables(dir)) {
            if (t.columns.isEmpty()) {
                std::fprintf(stderr, "%s: table %s declares no column\n", argv[0], qPrintable(t.table));
                return 1;
            }
            for (int i = 0; i < t.columns.size(); ++i, ++count)
                text += "    {" + literal(t.table) + ", " + literal(t.columns[i]) + ", " + literal(t.types[i]) +
                        ", " + QByteArray::number(int(t.kinds[i])) + "},\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    if (count == 0) {
        std::fprintf(stderr, "%s: no table in %s\n", argv[0], argv[1]);
        return 1;
    }
    text += "};\n";
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == text) return 0;
    old.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size() || !f.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
