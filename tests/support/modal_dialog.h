#pragma once

#include "platform/ui/recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

#include <functional>

// Runs the dialog of class D that a click on `button` opens modally: `drive` works it as a user
// would, and the result it leaves is the modal answer.
template <class D>
void withModalDialog(ui::Recorder& rec, QAbstractButton* button, const std::function<void(D&)>& drive) {
    rec.onModal([&](QDialog* d) {
        auto* dialog = qobject_cast<D*>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return int(QDialog::Rejected);
        dialog->show();
        drive(*dialog);
        return dialog->result();
    });
    button->click();
    rec.onModal({});
}

// Answers the warehouse choice an editor may ask first (a count's) with the warehouse named.
inline std::function<int(QDialog*)> chooseWarehouse(const QString& name) {
    return [name](QDialog* d) {
        auto* box = d->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"));
        if (!box || !ok) return int(QDialog::Rejected);
        box->setEditText(name);
        ok->click();
        return d->result();
    };
}
