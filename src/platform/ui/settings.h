#pragma once

#include "platform/ui/inifile.h"

#include <QList>

// The values of VezAR.ini the program reads, each declared once with its section, key, type and
// the value used while the key is missing.
namespace ui::settings {

using Text = IniValue<QString>;

inline const Text kDatabasePassword{QStringLiteral("数据库"), QStringLiteral("密码"), QStringLiteral("qormafelt")};
inline const Text kWebsite{QStringLiteral("系统"), QStringLiteral("网站"), QString()};
inline const Text kInitialAdministratorPassword{QStringLiteral("系统"), QStringLiteral("管理员初始密码"),
                                                QString()};
inline const Text kCalculator{QStringLiteral("程序"), QStringLiteral("计算器"), QString()};
inline const Text kNotepad{QStringLiteral("程序"), QStringLiteral("记事本"), QString()};
// Every text above, in the order a first start writes them with their defaults.
inline const QList<Text> kAll{kDatabasePassword, kWebsite, kInitialAdministratorPassword, kCalculator, kNotepad};

// 连续选择 of a picker, kept in the picker's own section; on until the user turns it off.
inline IniValue<bool> continuousChoice(const QString& section) { return {section, QStringLiteral("BS"), true}; }

} // namespace ui::settings
