/*
 * Holds an ini file in memory twice: as raw lines, and as sections whose entries point back into
 * those lines by number. load() builds both from disk, and save() joins the raw lines again, so
 * lines the parser skips are written back too. Lookups use the parsed sections; writeString()
 * reloads, changes the raw lines, saves and reloads. IniValue sits on top and turns the stored
 * text into typed values.
 */
#include "platform/ui/inifile.h"

#include "platform/ui/apppaths.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Section names are looked up without regard to case: "[Main]" and "[MAIN]" give the same key.
QString fold(const QString& s) { return s.toCaseFolded(); }

// ASCII bytes read the same in UTF-8 and GB18030, so such a line tells nothing about the file's
// encoding. The cast matters where char is signed: bytes from 0x80 up would be negative there and
// pass as ASCII.
bool isAscii(const QByteArray& line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The decoder remembers an error between calls, so without the reset one bad line would make the
// lines after it look bad too.
bool decodes(QStringDecoder& d, const QByteArray& line, QString* out) {
    d.resetState();
    *out = d(line);
    return !d.hasError();
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path) { load(); }

// Everything is reset before the file is opened, so a missing file reads as an empty UTF-8 one
// with "\n" line ends.
void IniFile::load() {
    m_sections.clear();
    m_index.clear();
    m_lines.clear();
    m_eol = "\n";
    m_bom = false;
    m_gb = false;
    m_finalEol = true;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray data = f.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) {
        m_bom = true;
        data.remove(0, 3);
    }
    if (data.contains("\r\n")) m_eol = "\r\n";
    m_finalEol = data.isEmpty() || data.endsWith('\n');
    m_lines = data.split('\n');
    // Splitting leaves an empty piece behind a closing newline: "a\nb\n" gives "a", "b" and "".
    // That piece is no line and would come back as an extra blank one on saving.
    if (m_finalEol && !m_lines.isEmpty()) m_lines.removeLast();
    for (QByteArray& l : m_lines)
        if (l.endsWith('\r')) l.chop(1);

    // Many short GB18030 texts are valid UTF-8 too and the other way round, so the file is taken
    // as GB18030 when more lines are valid only in it than only in UTF-8. A line not valid in
    // the file's encoding (a stray value) is read in the other one and stays as it is on disk.
    // A file all of whose lines are UTF-8 has none valid only in GB18030: it is read without
    // opening the GB18030 converter, which costs more than reading a small file.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    std::optional<QStringDecoder> gbMade;
    const auto gb = [&gbMade]() -> QStringDecoder& {
        if (!gbMade) gbMade.emplace("GB18030", QStringConverter::Flag::Stateless);
        return *gbMade;
    };
    QString scratch;
    const bool allUtf8 = std::all_of(m_lines.cbegin(), m_lines.cend(), [&](const QByteArray& l) {
        return isAscii(l) || decodes(utf8, l, &scratch);
    });
    qsizetype onlyUtf8 = 0, onlyGb = 0;
    if (!allUtf8) {
        for (const QByteArray& l : std::as_const(m_lines)) {
            if (isAscii(l)) continue;
            // Lines valid in both encodings, or in neither, count for no side.
            const bool u = decodes(utf8, l, &scratch), g = decodes(gb(), l, &scratch);
            if (u && !g) ++onlyUtf8;
            if (g && !u) ++onlyGb;
        }
    }
    // A tie stays UTF-8: GB18030 needs strictly more lines of its own.
    m_gb = onlyGb > onlyUtf8;
    QStringDecoder& first = m_gb ? gb() : utf8;
    qsizetype current = -1;
    auto sectionFor = [this](const QString& name, qsizetype line) {
        const QString key = fold(name);
        auto it = m_index.constFind(key);
        if (it != m_index.constEnd()) return *it;
        m_sections.append({name, {}, line});
        m_index.insert(key, m_sections.size() - 1);
        return m_sections.size() - 1;
    };
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QString line;
        if (isAscii(m_lines[i]))
            line = QString::fromLatin1(m_lines[i]);
        else if (!decodes(first, m_lines[i], &line))
            decodes(m_gb ? utf8 : gb(), m_lines[i], &line);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = sectionFor(line.mid(1, line.size() - 2).trimmed(), i);
            m_sections[current].lastLine = i;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" and lines with nothing before it; they remain in m_lines. Only
        // the first "=" splits, so "a=b=c" is key "a" with value "b=c".
        if (eq <= 0) continue;
        if (current < 0) current = sectionFor(QString(), -1);
        m_sections[current].entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed(), i});
        m_sections[current].lastLine = i;
    }
}

// Depends on the encoding the last load() settled on, so new lines match the rest of the file.
QByteArray IniFile::encode(const QString& text) const {
    if (!m_gb) return text.toUtf8();
    QStringEncoder gb("GB18030");
    return gb(text);
}

// QSaveFile writes to a temporary file and replaces the real one in commit(), so returning early
// leaves the old content in place.
bool IniFile::save() const {
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray out;
    if (m_bom) out += "\xEF\xBB\xBF";
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        // Lines are always separated, but the last one gets an end only if m_finalEol says so.
        if (i + 1 < m_lines.size() || m_finalEol) out += m_eol;
    }
    if (f.write(out) != out.size()) return false;
    return f.commit();
}

const IniFile::Section* IniFile::find(const QString& section) const {
    auto it = m_index.constFind(fold(section));
    return it == m_index.constEnd() ? nullptr : &m_sections[*it];
}

// The first of several equal keys wins. A key stored with nothing after "=" gives an empty string,
// not def.
QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    return def;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // Re-read first so two windows writing different keys do not lose each other's values.
    load();
    QString clean = value;
    // A line break would cut the entry in two and the rest would be parsed as a line of its own.
    // Each one becomes a space, so "a\r\nb" is stored with two spaces.
    clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QByteArray line = encode(key + QLatin1Char('=') + clean);
    // Points into m_sections, so it is valid only until the load() below.
    const Section* target = find(section);
    bool found = false;
    if (target)
        for (const Entry& e : target->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                // No break: each duplicate of the key gets the new value. No line moves here, so
                // the stored line numbers stay right.
                m_lines[e.line] = line;
                found = true;
            }
    if (!found) {
        if (target && target->lastLine >= 0) {
            // This shifts the lines below, so the entries' line numbers are stale until the
            // reload.
            m_lines.insert(target->lastLine + 1, line);
        } else if (section.isEmpty()) {
            // Below a header the key would belong to that section, so it goes on top. The byte
            // order mark is kept apart in m_bom and still comes first.
            m_lines.prepend(line);
        } else {
            // Puts one blank line before a new section, unless the file is empty or already ends
            // in one.
            if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty()) m_lines.append(QByteArray());
            m_lines.append(encode(QLatin1Char('[') + section + QLatin1Char(']')));
            m_lines.append(line);
        }
        // An unterminated last line must not run into the new one.
        m_finalEol = true;
    }
    if (!save()) return false;
    // Rebuilds sections and line numbers from what was just written.
    load();
    return true;
}

QStringList IniFile::sections() const {
    QStringList out;
    for (const Section& s : m_sections)
        out << s.name;
    return out;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            out << e.key;
    return out;
}

namespace {

// The value a stored text stands for; none when the text is not one (the default then holds).
std::optional<QString> parse(const QString& text, const QString*) { return text; }
// The pointer only selects the overload, as functions cannot differ by return type alone.
std::optional<bool> parse(const QString& text, const bool*) { return text == QLatin1String("1"); }
std::optional<int> parse(const QString& text, const int*) {
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString format(const QString& value) { return value; }
QString format(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
QString format(int value) { return QString::number(value); }

} // namespace

template <typename T>
T IniValue<T>::read(const IniFile& ini) const {
    // Without this check a missing bool would arrive as an empty text and read as off, even where
    // the fallback is true. An int stored as "abc" passes the check and gets the fallback from
    // value_or().
    if (!ini.valueExists(section, key)) return fallback;
    return parse(ini.readString(section, key), static_cast<const T*>(nullptr)).value_or(fallback);
}

template <typename T>
T IniValue<T>::read() const {
    // Reads and parses the file afresh on each call; to read many values, pass one IniFile to the
    // other overload.
    return read(IniFile(AppPaths::iniFile()));
}

template <typename T>
bool IniValue<T>::write(IniFile& ini, const T& value) const {
    return ini.writeString(section, key, text(value));
}

template <typename T>
bool IniValue<T>::write(const T& value) const {
    IniFile ini(AppPaths::iniFile());
    return write(ini, value);
}

template <typename T>
QString IniValue<T>::text(const T& value) {
    return format(value);
}

// The template bodies are in this source file, so another type needs its own line here, plus
// parse() and format() overloads.
template struct IniValue<QString>;
template struct IniValue<bool>;
template struct IniValue<int>;

} // namespace ui
