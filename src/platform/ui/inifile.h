#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// A plain ini file: [section] and key=value lines, read with a default and written back at once
// (atomically). UTF-8, or GB18030 when the file is not valid UTF-8 (older setups write that); a
// write changes only the key's own line and keeps the file's encoding and every other byte.
// Keys before the first section belong to the section named "".
class IniFile {
public:
    explicit IniFile(const QString& path);

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    [[nodiscard]] bool writeString(const QString& section, const QString& key, const QString& value);
    bool valueExists(const QString& section, const QString& key) const;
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

// A value of the file declared once: where it is, its type and what it reads as while the key is
// missing. The stored texts: a QString as it is; a bool "1" (on) or "0", any other text reading
// as off; an int in decimal, a text that is no number reading as the default.
template <typename T>
struct IniValue {
    QString section;
    QString key;
    T fallback;

    T read(const IniFile& ini) const;
    // From the program's VezAR.ini.
    T read() const;
    [[nodiscard]] bool write(IniFile& ini, const T& value) const;
    [[nodiscard]] bool write(const T& value) const;
    // The text the file holds for a value.
    static QString text(const T& value);
};

extern template struct IniValue<QString>;
extern template struct IniValue<bool>;
extern template struct IniValue<int>;

} // namespace ui
