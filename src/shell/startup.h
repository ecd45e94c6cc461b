#pragma once

#include "platform/ui/inifile.h"

#include <QList>
#include <QString>

class QApplication;

namespace shell {

// The whole run: program-folder lock, settings file, splash, main window, login, event loop.
// Returns 1 without starting when another copy runs on the same program folder.
int runProgram(QApplication& app);
// The program as it starts: the runtime folder, the application with the toolkit's Chinese
// texts, then runProgram, then endProcess.
int programMain(int argc, char** argv);

// Once runProgram has closed the windows, the database and the lock, what the toolkit and the
// libraries still hold is memory, mappings and caches that the system takes back as the process
// ends: the process ends there with rc, its buffered output written. Returns rc instead while the
// toolkit's own end is still needed (toolkitEndNeeded).
int endProcess(int rc);
// A clipboard or selection this program still owns: the toolkit's end hands it to the desktop's
// clipboard keeper, so that what was copied can still be pasted after the program is gone.
bool toolkitEndNeeded();

// One running copy per program folder: two copies writing one database and one ini file
// would overwrite each other's settings and layouts.
class ProgramLock {
public:
    // False while another process holds the folder's lock, or when the lock file cannot be
    // made there; why then gets the text for the user.
    static bool acquire(QString* why = nullptr);
    static void release();
    static bool held();
    // True while the lock is held and was not left behind by a run that did not end: only
    // then is the last run known to have ended cleanly.
    static bool previousRunEndedCleanly();
};

// A key of VezAR.ini that the program reads, with the value it uses when the key is missing.
using SettingDefault = ui::IniValue<QString>;
const QList<SettingDefault>& settingDefaults();
// Adds the missing keys with their defaults, so a user sees what can be set; keeps every
// value that is there.
void writeDefaultSettings();

} // namespace shell
