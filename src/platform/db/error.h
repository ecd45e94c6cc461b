#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// A database failure, carrying SQLite's (or our own) text.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// Thrown by a before-hook to cancel the operation silently.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "aborted"; }
};

} // namespace db
