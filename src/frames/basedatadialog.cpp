#include "frames/basedatadialog.h"

#include "frames/namelookup.h"
#include "frames/text_limits.h"

#include "platform/log.h"
#include "platform/db/condition.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <exception>

namespace frames {

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QToolButton* dialogButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setFixedSize(65, 30);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QString saveFailedMessage() { return QStringLiteral("保存数据时出现错误!"); }

bool askAddAnother(QWidget* parent) { return ui::ask(QStringLiteral("还要添加数据吗?"), parent); }

namespace {

bool isEnter(int key) { return isEnterKey(key); }

} // namespace

ListDialog::ListDialog(Kind kind, QWidget* parent) : QDialog(parent), m_kind(kind) {}

ListDialog::~ListDialog() = default;

void ListDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void ListDialog::SpeedButton1Click() {
    switch (m_kind) {
    case Kind::Add:
        add();
        break;
    case Kind::Modify:
        modify();
        break;
    case Kind::Query:
        query();
        break;
    }
}

void ListDialog::SpeedButton2Click() { reject(); }

void ListDialog::setLookup(NameLookup* lookup) {
    m_lookup = lookup;
    DBGridEh1 = lookup ? lookup->grid() : nullptr;
}

void ListDialog::showLookup() {
    if (!m_lookup) return;
    placeLookup();
    m_lookup->show();
}

void ListDialog::hideLookup() {
    if (m_lookup) m_lookup->hide();
}

void ListDialog::takeLookup() {
    if (m_lookup) m_lookup->take();
}

void ListDialog::DBGridEh1DblClick() { takeLookup(); }

void ListDialog::FormClick() { hideLookup(); }

void ListDialog::mousePressEvent(QMouseEvent* e) {
    FormClick();
    QDialog::mousePressEvent(e);
}

BaseDataDialog::BaseDataDialog(BaseDataListFrame* list, Kind kind, QWidget* parent)
    : ListDialog(kind, parent), m_list(list) {
    const BaseDataSpec& s = list->descriptor();
    setWindowTitle(kind == Kind::Add ? s.addCaption : kind == Kind::Modify ? s.modifyCaption : s.queryCaption);
    setFixedSize(kind == Kind::Query ? s.queryDialogSize : s.dialogSize);

    ADOQuery1 = new db::Query(this);
    ADOQuery1->setObjectName(s.duplicateQueryName);
    buildBoxes();

    SpeedButton1 = dialogButton(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = dialogButton(this, "SpeedButton2", QStringLiteral("退出&Q"));
    const int y = height() - 42;
    SpeedButton1->move(width() / 2 - 85, y);
    SpeedButton2->move(width() / 2 + 20, y);
    connect(SpeedButton1, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &BaseDataDialog::SpeedButton2Click);

    if (kind != Kind::Query) {
        const int width = kind == Kind::Modify && s.modifySuggestWidth > 0 ? s.modifySuggestWidth : s.suggestWidth;
        grid::DBGrid::Column c;
        c.fieldName = s.nameField();
        c.title = s.nameLabel();
        c.width = width;
        // The user's % and _ keep their meaning here as in the query dialog.
        setLookup(new NameLookup(this, Edit1, s.table, {c}, QStringLiteral("ADOQuery2"), true));
        ADOQuery2 = nameLookup()->query();
        ADOQuery2->sql().add(QStringLiteral("select %1 from %2").arg(s.nameField(), s.table));
        DBGridEh1->setGeometry(Edit1->x(), Edit1->y() + Edit1->height(), width + 2 * DBGridEh1->frameWidth(),
                               nameLookup()->gridHeight());
    }
    setFocusProxy(Edit1);
}

BaseDataDialog::~BaseDataDialog() = default;

void BaseDataDialog::buildBoxes() {
    const BaseDataSpec& s = m_list->descriptor();
    const bool query = kind() == Kind::Query;
    const bool compact = height() < 200;
    const int step = compact ? 40 : 44;
    const int top = compact ? 6 : 10;
    const int margin = 24;

    QList<const BaseDataField*> lines;
    const BaseDataField* memo = nullptr;
    for (const BaseDataField& f : s.fields) {
        if (f.memo && !(query && s.queryMemoAsLine))
            memo = &f;
        else
            lines << &f;
    }
    const bool single = lines.size() == 1 && !memo;
    auto makeLabel = [&](const BaseDataField& f, bool first) {
        auto* l = new QLabel(f.title + (query && !single ? QStringLiteral("%") : QString()), this);
        l->setObjectName(QStringLiteral("Label%1").arg(labels.size() + 1));
        if (first) l->setStyleSheet(query ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
        labels << l;
        return l;
    };

    if (single) {
        QLabel* l = makeLabel(*lines.first(), true);
        l->setGeometry(48, 40, width() - 96, 18);
        Edit1 = new QLineEdit(this);
        Edit1->setGeometry(48, 60, width() - 96, 24);
        edits << Edit1;
    } else {
        const int colWidth = width() / 2 - margin - 8;
        for (int i = 0; i < lines.size(); ++i) {
            const int x = i % 2 == 0 ? margin : width() / 2 + 8;
            const int y = top + (i / 2) * step;
            makeLabel(*lines[i], i == 0)->setGeometry(x, y, colWidth, 16);
            auto* e = new QLineEdit(this);
            e->setGeometry(x, y + 17, colWidth, 22);
            edits << e;
        }
        Edit1 = edits.first();
        if (memo) {
            const int y = top + ((lines.size() + 1) / 2) * step;
            makeLabel(*memo, false)->setGeometry(margin, y, width() - 2 * margin, 16);
            Memo1 = new QPlainTextEdit(this);
            Memo1->setObjectName(QStringLiteral("Memo1"));
            Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            Memo1->setTabChangesFocus(true); // Tab leaves the remarks as it leaves every other box
            Memo1->setGeometry(margin, y + 17, width() - 2 * margin, height() - 50 - (y + 17));
            Memo1->installEventFilter(this);
        }
    }
    for (int i = 0; i < edits.size(); ++i) {
        edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits[i]->installEventFilter(this);
    }
    QMap<QString, QWidget*> boxes;
    int line = 0;
    for (const BaseDataField& f : s.fields) {
        if (f.memo && Memo1)
            boxes.insert(f.field, Memo1);
        else
            boxes.insert(f.field, edits.value(line++));
    }
    // A query box may hold a pattern longer than any value; add and modify store what is typed.
    if (!query) limitToColumns(s.table, boxes);
}

QString BaseDataDialog::text(const QString& field) const {
    const BaseDataSpec& s = m_list->descriptor();
    int line = 0;
    for (const BaseDataField& f : s.fields) {
        const bool inMemo = f.memo && Memo1;
        if (f.field.compare(field, Qt::CaseInsensitive) == 0)
            return inMemo ? Memo1->toPlainText() : edits.value(line)->text();
        if (!inMemo) ++line;
    }
    return {};
}

void BaseDataDialog::setText(const QString& field, const QString& value) {
    const BaseDataSpec& s = m_list->descriptor();
    int line = 0;
    for (const BaseDataField& f : s.fields) {
        const bool inMemo = f.memo && Memo1;
        if (f.field.compare(field, Qt::CaseInsensitive) == 0) {
            if (inMemo)
                Memo1->setPlainText(value);
            else
                edits.value(line)->setText(value);
            return;
        }
        if (!inMemo) ++line;
    }
}

void BaseDataDialog::FormShow() {
    if (kind() == Kind::Modify) {
        const QVariantMap row = m_list->currentValues();
        for (const BaseDataField& f : m_list->descriptor().fields)
            setText(f.field, row.value(f.field).toString());
        m_oldName = row.value(m_list->descriptor().nameField()).toString();
    }
    focusName();
}

void BaseDataDialog::focusName() { Edit1->setFocus(); }

void BaseDataDialog::clearBoxes() {
    for (QLineEdit* e : edits)
        e->clear();
    if (Memo1) Memo1->clear();
}

bool BaseDataDialog::checkName(const QString&) { return true; }

bool BaseDataDialog::newRowValues(QVariantMap&) { return true; }

bool BaseDataDialog::refuseName() {
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        ui::info(m_list->descriptor().emptyMessage, this);
        focusName();
        return true;
    }
    if (!checkName(name)) {
        focusName();
        return true;
    }
    return false;
}

bool BaseDataDialog::nameTaken(const QString& name) {
    const BaseDataSpec& s = m_list->descriptor();
    db::Condition c;
    c.add(s.nameField() + QStringLiteral("=?"), {name});
    ADOQuery1->close();
    ADOQuery1->sql().clear();
    ADOQuery1->sql().add(QStringLiteral("select top 1 * from ") + s.table + c.where());
    c.bind(*ADOQuery1);
    ADOQuery1->open();
    const bool taken = !ADOQuery1->isEmpty();
    ADOQuery1->close();
    return taken;
}

void BaseDataDialog::add() {
    const BaseDataSpec& s = m_list->descriptor();
    if (refuseName()) return;
    try {
        if (nameTaken(Edit1->text())) {
            ui::info(s.duplicateMessage, this);
            focusName();
            return;
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: duplicate test failed: %s", qPrintable(windowTitle()), e.what());
        ui::info(saveFailedMessage(), this);
        return;
    }
    QVariantMap values;
    if (!newRowValues(values)) return;
    db::Query& ds = *m_list->ADOQuery1;
    try {
        ds.append();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ds.fieldByName(it.key()).setValue(it.value());
        for (const BaseDataField& f : s.fields)
            ds.fieldByName(f.field).setAsString(text(f.field));
        ds.post();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: append failed: %s", qPrintable(windowTitle()), e.what());
        if (ds.state() == db::DataSet::State::Insert) ds.cancel();
        ui::info(saveFailedMessage(), this);
        return;
    }
    if (askAddAnother(this)) {
        clearBoxes();
        hideLookup();
        focusName();
    } else {
        accept();
    }
}

void BaseDataDialog::modify() {
    const BaseDataSpec& s = m_list->descriptor();
    if (refuseName()) return;
    const QString name = Edit1->text();
    const bool changed = name != m_oldName;
    if (!changed && !s.modifyWritesUnchanged) {
        accept();
        return;
    }
    db::Query& ds = *m_list->ADOQuery1;
    db::Connection* conn = ds.connection();
    const bool tx = s.modifyInTransaction && conn;
    bool posted = false;
    try {
        if (tx) conn->beginTrans();
        if (changed && nameTaken(name)) {
            if (tx) conn->rollbackTrans();
            ui::info(s.duplicateMessage, this);
            focusName();
            return;
        }
        ds.edit();
        for (const BaseDataField& f : s.fields)
            ds.fieldByName(f.field).setAsString(text(f.field));
        ds.post();
        posted = true;
        if (tx) conn->commitTrans();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: save failed: %s", qPrintable(windowTitle()), e.what());
        if (ds.state() == db::DataSet::State::Edit) ds.cancel();
        try {
            if (tx && conn->inTransaction()) conn->rollbackTrans();
            // The row on screen showed the rolled-back values: read back what the table holds.
            if (posted) ds.requery();
        } catch (const std::exception& again) {
            qCWarning(lcApp, "%s: rollback failed: %s", qPrintable(windowTitle()), again.what());
        }
        ui::info(saveFailedMessage(), this);
        return;
    }
    accept();
}

void BaseDataDialog::query() {
    const BaseDataSpec& s = m_list->descriptor();
    db::Query& ds = *m_list->ADOQuery1;
    try {
        db::Condition c;
        if (s.query == BaseDataQuery::ExactName) {
            c.equals(s.nameField(), Edit1->text());
        } else {
            // The user's % and _ keep their meaning: these boxes take patterns.
            for (const BaseDataField& f : s.fields)
                c.like(f.field, text(f.field), db::Condition::Like::ContainsWildcards);
        }
        ds.close();
        ds.sql().clear();
        ds.sql().add(QStringLiteral("select * from ") + s.table + c.where() + QStringLiteral(" order by ") +
                     s.nameField());
        c.bind(ds);
        ds.open();
    } catch (const std::exception& e) {
        qCWarning(lcApp, "%s: query failed: %s", qPrintable(windowTitle()), e.what());
        ui::error(QString::fromUtf8(e.what()), this);
    }
}

void BaseDataDialog::Edit1Exit() {
    if (QApplication::focusWidget() != DBGridEh1) hideLookup();
}

bool BaseDataDialog::Edit1KeyDown(QKeyEvent* e) {
    if (nameLookup() && nameLookup()->nameKey(e)) return true;
    if (isEnter(e->key())) {
        SpeedButton1Click();
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

bool BaseDataDialog::fieldKeyDown(QKeyEvent* e, bool memo) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (!memo && isEnter(e->key())) {
        SpeedButton1Click();
        return true;
    }
    return false;
}

bool BaseDataDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (watched == Edit1) return Edit1KeyDown(e);
        if (watched == Memo1) return fieldKeyDown(e, true);
        if (auto* line = qobject_cast<QLineEdit*>(watched); line && edits.contains(line))
            return fieldKeyDown(e, false);
    } else if (event->type() == QEvent::FocusOut && watched == Edit1) {
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) Edit1Exit();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace frames
