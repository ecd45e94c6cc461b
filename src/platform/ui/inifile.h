#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// A value of the file: where it is and what it reads as while the key is missing.
struct IniSetting {
    QString section;
    QString key;
    QString value; // the default
};
// A switch of the file, stored as "1" (on) or "0".
struct IniFlag {
    QString section;
    QString key;
    bool on = false; // the default
};

// A plain ini file: [section] and key=value lines, read with a default and written back at once
// (atomically). UTF-8, or GB18030 when the file is not valid UTF-8 (older setups write that); a
// write changes only the key's own line and keeps the file's encoding and every other byte.
// Keys before the first section belong to the section named "".
class IniFile {
public:
    explicit IniFile(const QString& path);

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def = 0) const;
    bool readBool(const QString& section, const QString& key, bool def = false) const;
    [[nodiscard]] bool writeString(const QString& section, const QString& key, const QString& value);
    [[nodiscard]] bool writeInteger(const QString& section, const QString& key, int value);
    [[nodiscard]] bool writeBool(const QString& section, const QString& key, bool value);
    bool valueExists(const QString& section, const QString& key) const;
    QString read(const IniSetting& setting) const {
        return readString(setting.section, setting.key, setting.value);
    }
    // "1" is on, any other stored text off, a missing key (or file) the default.
    bool read(const IniFlag& flag) const;
    [[nodiscard]] bool write(const IniFlag& flag, bool on);
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    const QString& path() const { return m_path; }

private:
    struct Entry {
        QString key;
        QString value;
        qsizetype line;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
        qsizetype lastLine; // where a new key of this section goes after
    };
    void load();
    [[nodiscard]] bool save() const;
    const Section* find(const QString& section) const;
    QByteArray encode(const QString& text) const;

    QString m_path;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_index; // folded section name -> m_sections
    QList<QByteArray> m_lines;         // the file as read, without line ends
    QByteArray m_eol = "\n";
    bool m_bom = false;
    bool m_gb = false;
    bool m_finalEol = true;
};

} // namespace ui
