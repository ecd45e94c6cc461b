#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

inline const QString kInfoTitle = QStringLiteral("信息框");

// "信息框" with the information icon and an OK button.
void info(const QString& text, QWidget* parent = nullptr);
// "信息框" with Yes and No; true only on Yes.
bool ask(const QString& text, QWidget* parent = nullptr);
void warning(const QString& text, QWidget* parent = nullptr, const QString& title = QStringLiteral("警告"));
void error(const QString& text, QWidget* parent = nullptr, const QString& title = QStringLiteral("错误"));
// Any other box a window needs.
QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                    QWidget* parent = nullptr);

} // namespace ui
