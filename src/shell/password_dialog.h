#pragma once

#include <functional>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace db {
class Query;
}

// The parts the password dialogs share.
namespace shell {

// Echoes "*" for each character typed.
void makePasswordEdit(QLineEdit* edit);

// "确定&Y" and "退出&Q" as SpeedButton1 and SpeedButton2, right-aligned in the returned row;
// neither is a default button, Enter is handled by the dialog's own key filter.
QHBoxLayout* okQuitButtons(QDialog* dialog, QPushButton*& ok, QPushButton*& quit);

// The new password must match its confirmation and fit the 20 bytes the operator table holds;
// otherwise the user is told which and false returned.
bool acceptableNewPassword(const QString& password, const QString& confirmation, QWidget* parent);

// Stores the hash of `password` as operator `code`'s once `checks`, given his row, pass, and
// tells the user how it went: the dialog is accepted when stored, rejected when the operator
// is gone, and stays open when a check refuses or the database fails.
void changeOperatorPassword(QDialog* dialog, const QString& code, const QString& password,
                            const std::function<bool(db::Query& row)>& checks);

} // namespace shell
