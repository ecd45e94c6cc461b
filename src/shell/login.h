#pragma once

#include <functional>

class Tsp_main_frm;

namespace shell {

// The login runs after the main window is created. On success it fills the login records
// and the status bar and calls main.loginSucceeded(); otherwise it ends the program.
using LoginStarter = std::function<void(Tsp_main_frm& main)>;

// The login window registers itself here; without one the stand-in below signs in.
void setLoginStarter(LoginStarter starter);
void startLogin(Tsp_main_frm& main);

// Logs in the administrator "00000" without asking.
void standInLogin(Tsp_main_frm& main);

} // namespace shell
