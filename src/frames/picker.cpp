#include "frames/picker.h"

#include "frames/line_target.h"

#include "platform/log.h"
#include "platform/ui/dialogs.h"
#include "shell/form_registry.h"

#include <QDialog>
#include <QtDebug>

namespace frames {

bool runPicker(const QString& className, int& pickCounter, const HandOver* handOver) {
    const shell::FormFactory* f = shell::findForm(className);
    if (!f) {
        qCWarning(lcApp) << "picker not available:" << className;
        return false;
    }
    try {
        QWidget* w = f->current ? f->current() : nullptr;
        if (!w) w = f->create();
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog) {
            qCWarning(lcApp) << "picker is not a dialog:" << className;
            return false;
        }
        if (handOver)
            if (auto* taker = dynamic_cast<HandOverTaker*>(w)) taker->takeHandOver(*handOver);
        pickCounter = 0;
        ui::execModal(dialog);
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "picker failed:" << className << e.what();
        return false;
    }
    return pickCounter == 2;
}

bool runPicker(Picker kind, int& pickCounter, const HandOver* handOver) {
    return runPicker(shell::pickerWindow(kind), pickCounter, handOver);
}

void freePickers(const QList<Picker>& kinds) {
    QStringList names;
    for (Picker kind : kinds)
        names << shell::pickerWindow(kind);
    freePickers(names);
}

void freePickers(const QStringList& classNames) {
    for (const QString& name : classNames)
        if (const shell::FormFactory* f = shell::findForm(name))
            if (f->current) delete f->current();
}

} // namespace frames
