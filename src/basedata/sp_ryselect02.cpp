/*
 * Turns a chosen staff member into an operator of the permission window. The choice handler passes
 * the row to makeOperator, which tests it, asks for a password and appends the operator; its
 * result decides whether the choice is taken or the picker stays open. The password dialog reports
 * back through pendingPassword and passwordCount.
 */
#include "basedata/sp_ryselect02.h"

#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"
#include "shell/form_registry.h"
#include "shell/sp_mmsrjm.h"
#include "shell/sp_qxsz.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

Tsp_ryselect02_frm* sp_ryselect02_frm = nullptr;

INVFREE_REGISTER_FORM(Tsp_ryselect02_frm, sp_ryselect02_frm)

namespace {

// The staff list of this window opens its own dialog classes.
class StaffList : public Tsp_ry_frm {
public:
    StaffList() : Tsp_ry_frm(Mode::Picker) { setObjectName(QStringLiteral("sp_ryselect02_list")); }

protected:
    // Overrides the staff list's own choice, so add, modify and query opened from here use the
    // three classes declared with this window.
    frames::BaseDataDialog* createDialog(DialogKind kind) override {
        return frames::dialogOf<Tsp_ryselect02add_frm, Tsp_ryselect02update_frm, Tsp_ryselect02find_frm>(this,
                                                                                                         kind);
    }
};

} // namespace

Tsp_ryselect02_frm::Tsp_ryselect02_frm(QWidget* parent) : BaseDataPicker(new StaffList, parent) {
    setObjectName(QStringLiteral("sp_ryselect02_frm"));
    setChoiceHandler([this](const QVariantMap& staff) {
        return makeOperator(staff) ? ChoiceAction::Take : ChoiceAction::Stay;
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize s = screen->availableSize();
        resize(s.width() - 100, s.height() - 100);
    }
}

// The cheap refusals come first, so no password is asked for a stopped staff member, without the
// permission window, or for a number already in sp_czyb. Each failure returns false and leaves the
// picker open.
bool Tsp_ryselect02_frm::makeOperator(const QVariantMap& staff) {
    pendingPassword.clear();
    const QString number = staff.value(QStringLiteral("rybh")).toString();
    const QString name = staff.value(QStringLiteral("ryxm")).toString();
    if (staff.value(QStringLiteral("ryty")).toString() == QLatin1String("Y")) {
        ui::info(QStringLiteral("这个人员信息已经被停用,不能再用!"), this);
        return false;
    }
    Tsp_qxsz_frm* rights = sp_qxsz_frm;
    if (!rights) {
        qCWarning(lcApp) << "staff chosen without the permission window";
        return false;
    }
    try {
        db::Query q;
        q.sql().add(QStringLiteral("select czybh from sp_czyb where czybh=:czybh"));
        q.paramByName(QStringLiteral("czybh")).setAsString(number);
        q.open();
        if (!q.isEmpty()) {
            ui::info(QStringLiteral("已经有这个操作员了!"), this);
            return false;
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "operators not read:" << e.what();
        ui::error(QString::fromUtf8(e.what()), this);
        return false;
    }

    {
        // The inner block destroys the dialog before its results are used.
        auto dialog = std::make_unique<Tsp_mmsrjm_frm>(pendingPassword, passwordCount, this);
        ui::execModal(dialog.get());
    }
    if (passwordCount != 2) return false;
    try {
        rights->appendOperator(number, name, pendingPassword);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "operator not added:" << e.what();
        ui::error(QString::fromUtf8(e.what()), this);
        // The hash is dropped on failure as on success, so it does not linger in this window.
        pendingPassword.clear();
        return false;
    }
    pendingPassword.clear();
    return true;
}
