#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ui {

// A plain UTF-8 ini file: [section] and key=value lines, read with a default and
// written back at once (atomically), so section and key names stay readable Chinese.
class IniFile {
public:
    explicit IniFile(const QString& path);

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def = 0) const;
    bool readBool(const QString& section, const QString& key, bool def = false) const;
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    const QString& path() const { return m_path; }

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    void load();
    bool save() const;
    const Section* find(const QString& section) const;

    QString m_path;
    QList<Section> m_sections;
};

} // namespace ui
