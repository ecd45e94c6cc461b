#pragma once

#include "support/env_guard.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace testsupport {

// Sets PATH for a test and puts it back as it was when it goes.
class PathGuard : public EnvGuard {
public:
    explicit PathGuard(const QString& path) : EnvGuard("PATH", path.toUtf8()) {}
};

// The desktop's opener as a test makes it: one that fails as a desktop without a browser does,
// none at all, and one that opens (it writes what it was given to its folder's "opened").
enum class Opener { Fails, Missing, Succeeds };

struct OpenerCase {
    const char* name;
    Opener opener;
    bool opens;
};
inline const OpenerCase kOpenerCases[] = {
    {"fails", Opener::Fails, false},
    {"missing", Opener::Missing, false},
    {"succeeds", Opener::Succeeds, true},
};

// A folder for PATH under dir with that opener in it.
inline QString fakeOpenerFolder(const QString& dir, Opener kind) {
    const QString bin = dir + QStringLiteral("/opener-bin");
    QDir().mkpath(bin);
    if (kind == Opener::Missing) return bin;
    QFile f(bin + QStringLiteral("/xdg-open"));
    if (!f.open(QIODevice::WriteOnly)) return bin;
    if (kind == Opener::Fails)
        f.write("#!/bin/sh\necho 'xdg-open: no method available for opening '\"$1\" >&2\nexit 3\n");
    else
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\nexit 0\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return bin;
}

// What the opener of that folder was given, or "" when it was not run.
inline QString openedBy(const QString& folder) {
    QFile f(folder + QStringLiteral("/opened"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace testsupport
