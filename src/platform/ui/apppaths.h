#pragma once

#include <QString>

namespace ui {

// The program folder and the files in it. Nothing else builds these paths.
class AppPaths {
public:
    // $INVFREE_HOME when set, else the executable's folder when it already holds the
    // database (a portable copy), else $XDG_DATA_HOME/invfree (~/.local/share/invfree).
    // Created when missing.
    static QString home();
    static QString database();  // sp_data.pdb
    static QString userFile();  // user.txt
    static QString iniFile();   // VezAR.ini
    static QString tableDir();  // table/  (grid layouts)
    static QString reportDir(); // report/ (report layouts)
    static QString excelDir();  // excel/  (import template)
    static QString lockFile();  // invfree.lock, held while the program runs
    // The folder holds every password hash: makes it the user's alone (0700, narrowed when
    // wider, never widened) and has every file and folder the program makes from now on
    // made for the user alone (0600 and 0700). Called once at start.
    static void makePrivate();
    // A path below the home folder; backslashes of the stored texts ("table\\spxx") become '/'.
    static QString file(const QString& relative);
};

} // namespace ui
