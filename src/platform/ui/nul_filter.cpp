/*
 * Installs a validator that accepts every text but first removes the NULs from it; the box owns
 * it.
 */
#include "platform/ui/nul_filter.h"

#include <QLineEdit>
#include <QValidator>

namespace ui {

namespace {

class NulFilter final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        if (!input.contains(QChar(0))) return Acceptable;
        // Counted before the removal: in "a\0b" with the cursor at 3, it moves to 2.
        pos -= int(QStringView(input).left(pos).count(QChar(0)));
        input.remove(QChar(0));
        return Acceptable;
    }
};

} // namespace

void dropNuls(QLineEdit* box) {
    if (box) box->setValidator(new NulFilter(box));
}

} // namespace ui
