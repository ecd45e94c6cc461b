#pragma once

#include <QObject>
#include <QString>

namespace frames {

// The windows' notice board for documents: an editor says what it saved, and whichever list of
// that type is open shows it by itself, so no window writes into another.
class DocumentEvents : public QObject {
    Q_OBJECT
public:
    static DocumentEvents& instance();

    // The type code of a header table: "sp_cgzhb" gives "cgzh".
    static QString typeOfTable(const QString& headerTable);

signals:
    void documentSaved(const QString& djbh, const QString& type);
};

} // namespace frames
