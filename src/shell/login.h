#pragma once

#include <functional>

class Tsp_main_frm;

namespace shell {

// The login runs after the main window is created. On success it fills the login records
// and the status bar and calls main.loginSucceeded(); otherwise it ends the program.
using LoginStarter = std::function<void(Tsp_main_frm& main)>;

// A starter set here replaces the login window (tests); without one the window asks.
void setLoginStarter(LoginStarter starter);
void startLogin(Tsp_main_frm& main);

// Shows the login window. INVFREE_AUTOLOGIN=<code> signs that operator in without typing,
// but only while his password is empty, so scripted runs of a fresh installation need no keyboard.
void windowLogin(Tsp_main_frm& main);

// Logs in the administrator "00000" without asking.
void standInLogin(Tsp_main_frm& main);

} // namespace shell
