/*
 * Decides whether an operator may use a command by finding its code in his rights text, and tells
 * him when he may not.
 */
#include "shell/rights.h"

#include "shell/sp_public_unit.h"

#include "platform/ui/messages.h"

namespace shell {

bool HasRight(const QString& operatorNumber, const QString& rightsText, const QString& code) {
    if (operatorNumber == QLatin1String("00000")) return true;
    if (code.isEmpty()) return false;
    const qsizetype at = rightsText.indexOf(code);
    if (at < 0) return false;
    // With "09a4f1z_2/" the code is at 0 and 7 long, so the digit is at 8, past the "_".
    const qsizetype digit = at + code.size() + 1;
    if (digit >= rightsText.size()) return false;
    return rightsText.at(digit) != QLatin1Char('1');
}

bool HasRight(const QString& code) { return HasRight(sp_user.czybh, sp_user.czyqx, code); }

bool RequireRight(const QString& code, QWidget* parent) {
    // An empty code passes here, although HasRight denies it to ordinary operators.
    if (code.isEmpty() || HasRight(code)) return true;
    ui::info(kNoRightMessage, parent);
    return false;
}

} // namespace shell
