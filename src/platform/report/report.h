#pragma once

#include "platform/report/engine.h"
#include "platform/report/layout.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

namespace db {
class DataSet;
}

namespace report {

class Printer;

// A window's report: one layout, its two datasets ("master", "detail"), the pages prepared
// from them, and the preview and designer windows.
// Pointers from findObject stay valid until the next load or design session.
class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // A missing file takes the built-in layout of the same file name, else an empty list
    // layout (its columns then come from the master dataset). A file that exists but cannot
    // be read shows why and returns false; the current layout stays, and the designer asks
    // before saving it over that file.
    [[nodiscard]] bool loadFromFile(const QString& path);
    // The memos (company line, operator and the like) of that empty list layout.
    // Whether path, or the built-in layout of its name, is there to load.
    static bool layoutAvailable(const QString& path);
    static void setFallbackMemos(const QList<LayoutMemo>& memos);
    static QList<LayoutMemo> fallbackMemos();
    // Written atomically; false with a message when it cannot be written.
    [[nodiscard]] bool saveToFile(const QString& path);
    // Where the designer saves: the loaded path, else report/<name>.frf.
    QString fileName() const;

    const Layout& layout() const { return m_layout; }
    // The layout as it prints: a fallback list gets its columns from the master dataset.
    // The designer starts from it, so it shows what the preview shows.
    Layout printedLayout() const { return effectiveLayout(); }
    void setLayout(const Layout& l);

    ReportObject* findObject(const QString& name);
    // False when the layout has no memo of that name (callers skip it).
    bool setMemoText(const QString& name, const QString& text);
    // Hides an object until the layout is loaded again; false when there is none of that name.
    bool hideObject(const QString& name);
    // Makes the named band lower by mm (not below 0) until the layout is loaded again.
    bool shortenBand(const QString& name, double mm);

    // How the window's grids show their figures, by field; kept over loads (see FieldLook).
    void setFieldLooks(const QHash<QString, FieldLook>& looks);

    // band: "master" or "detail"; the dataset is read when the report is prepared.
    void setDataSet(const QString& band, db::DataSet* ds);
    db::DataSet* dataSet(const QString& band) const;

    [[nodiscard]] bool prepare();
    int pageCount() const { return int(m_pages.size()); }
    const QList<PreparedPage>& pages() const { return m_pages; }
    // 0-based page; a null image when out of range.
    QImage renderPage(int page, int dpi = 96);
    // Paints the prepared pages, or the range chosen, on a chosen printer (page size is set here).
    [[nodiscard]] bool print(Printer& printer);
    [[nodiscard]] bool exportPdf(const QString& path);

    // Through ui::execModal, so tests drive them.
    void showReport(QWidget* parent = nullptr);
    void designReport(QWidget* parent = nullptr);

    // True when the file at path exists but failed to load (the designer asks before replacing it).
    bool isUnreadable(const QString& path) const;

private:
    bool ensurePrepared();
    Layout effectiveLayout() const;

    Layout m_layout;
    QString m_path;
    QPointer<db::DataSet> m_master;
    QPointer<db::DataSet> m_detail;
    QList<PreparedPage> m_pages;
    Layout m_preparedLayout;
    bool m_dirty = true;
    QSet<QString> m_unreadable;
    QHash<QString, FieldLook> m_looks;
    bool m_shipped = false; // the layout is the program's own: a built-in file or the fallback
};

} // namespace report
