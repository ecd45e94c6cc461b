#pragma once

#include <QString>

class QWidget;

namespace shell {

// Whether the logged-in operator holds the right of this code. The administrator
// "00000" holds every right. Anyone else holds it when the code occurs in the rights
// text and the character after its first occurrence and the "_" (the state digit) is
// there and is not "1"; a missing code, or one at the very end with no digit, is denied.
bool HasRight(const QString& code);

// The same test on a given operator and rights text.
bool HasRight(const QString& operatorNumber, const QString& rightsText, const QString& code);

// For the command itself, whatever its button showed: true when the right is held (or no
// code guards the command); otherwise tells the user and returns false.
bool RequireRight(const QString& code, QWidget* parent = nullptr);

inline const QString kNoRightMessage = QStringLiteral("您没有此项操作的权限!");

// The rights of the maintenance commands of "系统设置".
inline const QString kSettingsRight = QStringLiteral("09a3f1z"); // 系统初始设置
inline const QString kBackupRight = QStringLiteral("09a4f1z");   // 备份数据库
inline const QString kRestoreRight = QStringLiteral("09a4f2z");  // 恢复数据库
inline const QString kCompactRight = QStringLiteral("09a4f3z");  // 压缩数据库

} // namespace shell
