/*
 * Derives the text limits of input boxes from the database. limitToColumns reads the column sizes
 * once per call through textSizes and hands each box to limitText. A column that is not text or
 * was not read yields 0, which leaves its box open.
 */
#include "frames/text_limits.h"

#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/nul_filter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace frames {

QMap<QString, int> textSizes(const QString& table) {
    QMap<QString, int> sizes;
    try {
        db::Query q;
        // The condition is false for every row, so the open brings field definitions and no data.
        q.sql().add(QStringLiteral("select * from %1 where 1=0").arg(table));
        q.open();
        for (int i = 0; i < q.fieldCount(); ++i)
            if (q.fieldDef(i).type == db::FieldType::Text && q.fieldDef(i).size > 0)
                sizes.insert(q.fieldDef(i).name.toLower(), q.fieldDef(i).size);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "column sizes not read:" << table << e.what();
    }
    return sizes;
}

void limitText(QWidget* box, int size) {
    // Text past a column's size would be cut by the database or refused.
    if (!box || size <= 0) return;
    // A combo that is not editable has no line edit; box becomes null and both casts below fail.
    if (auto* c = qobject_cast<QComboBox*>(box)) box = c->lineEdit();
    if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->setMaxLength(size);
        ui::dropNuls(e);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(box)) {
        // A memo has no length of its own: cut what a typing or a paste put past the size.
        QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, size] {
            const QString was = m->toPlainText();
            QString t = was;
            t.remove(QChar(0));
            t.truncate(size);
            // setPlainText below fires textChanged again; this return ends that second pass.
            if (t == was) return;
            QTextCursor c = m->textCursor();
            // NULs before the cursor vanish from the text: in "a", NUL, "b" with the cursor at 3,
            // it moves to 2.
            const int at = c.position() - int(QStringView(was).left(c.position()).count(QChar(0)));
            m->setPlainText(t);
            c = m->textCursor();
            c.setPosition(std::min(at, int(t.size())));
            m->setTextCursor(c);
        });
    }
}

void limitToColumns(const QString& table, const QMap<QString, QWidget*>& boxes) {
    const QMap<QString, int> sizes = textSizes(table);
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        limitText(it.value(), sizes.value(it.key().toLower()));
}

} // namespace frames
