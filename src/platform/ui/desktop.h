#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// Opening addresses and files and starting programs, through the seam.
class Desktop {
public:
    static bool open(const QString& addressOrFile);
    static bool start(const QString& program, const QStringList& args = {});
    // The first of the names found on the PATH, or "".
    static QString findProgram(const QStringList& names);
    // The desktop calculator and text editor: the ini's [程序] 计算器 / 记事本 when set,
    // else the first common one found. Returns false (and does nothing) when none is found.
    static bool startCalculator();
    static bool startNotepad();
    static QStringList calculatorCandidates();
    static QStringList notepadCandidates();
};

} // namespace ui
