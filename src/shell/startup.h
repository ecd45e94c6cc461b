#pragma once

class QApplication;

namespace shell {

// The whole run: named lock, splash, main window, login, event loop.
int runProgram(QApplication& app);

} // namespace shell
