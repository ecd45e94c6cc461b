/*
 * Gives the administrator's list text, name[code], and reads the initial password from the
 * settings.
 */
#include "shell/sp_userenter.h"

#include "platform/ui/settings.h"

QString Tsp_userenter_frm::administratorText() { return QStringLiteral("管理员[00000]"); }

QString Tsp_userenter_frm::initialAdministratorPassword() {
    return ui::settings::kInitialAdministratorPassword.read();
}
