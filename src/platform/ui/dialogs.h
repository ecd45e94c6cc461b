#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace ui {

// Shows the dialog modally through the seam; returns QDialog::Accepted or Rejected.
int execModal(QDialog* dialog);

// Filters are given in the "描述|模式|描述|模式" form ("*.BAK|*.BAK|所有文件|*.*").
QString toQtFilter(const QString& pairs);
// Empty result means cancelled.
QString openFileDialog(const QString& filter, const QString& dir = {}, const QString& caption = {},
                       QWidget* parent = nullptr);
// The same, leaving the existence check to the caller: a typed name comes back as it is.
QString openAnyFileDialog(const QString& filter, const QString& dir = {}, const QString& caption = {},
                          QWidget* parent = nullptr);
// Who asks before an existing file is replaced: the dialog, or the caller with its own words.
enum class Overwrite { DialogAsks, CallerAsks };
QString saveFileDialog(const QString& filter, const QString& defaultPath = {}, const QString& caption = {},
                       QWidget* parent = nullptr, Overwrite overwrite = Overwrite::DialogAsks);
QString directoryDialog(const QString& dir = {}, const QString& caption = {}, QWidget* parent = nullptr);

} // namespace ui
