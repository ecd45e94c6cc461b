#pragma once

#include "platform/ui/inifile.h"

#include <QList>

// The values of VezAR.ini the program reads, each declared once with its section, key and the
// value used while the key is missing.
namespace ui::settings {

inline const IniSetting kDatabasePassword{QStringLiteral("数据库"), QStringLiteral("密码"),
                                          QStringLiteral("qormafelt")};
inline const IniSetting kWebsite{QStringLiteral("系统"), QStringLiteral("网站"), QString()};
inline const IniSetting kInitialAdministratorPassword{QStringLiteral("系统"), QStringLiteral("管理员初始密码"),
                                                      QString()};
inline const IniSetting kCalculator{QStringLiteral("程序"), QStringLiteral("计算器"), QString()};
inline const IniSetting kNotepad{QStringLiteral("程序"), QStringLiteral("记事本"), QString()};
// Every value above, in the order a first start writes them with their defaults.
inline const QList<IniSetting> kAll{kDatabasePassword, kWebsite, kInitialAdministratorPassword, kCalculator,
                                    kNotepad};

// 连续选择 of a picker, kept in the picker's own section; on until the user turns it off.
inline IniFlag continuousChoice(const QString& section) { return {section, QStringLiteral("BS"), true}; }

} // namespace ui::settings
