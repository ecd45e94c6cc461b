#pragma once

#include <QPushButton>

class QAbstractButton;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace ui {

// The one tool bar button of every window: flat, the command's glyph above its blue caption,
// 50 pixels wide (wider only where the caption needs it), never taking the focus.
// A push button drawn as a raised-on-hover tool button, for bars whose owners hold push buttons.
class BarButton final : public QPushButton {
    Q_OBJECT
public:
    BarButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

BarButton* barButton(QWidget* parent, const QString& objectName, const QString& caption);

// The same look on a tool button.
void styleBarButton(QToolButton* button);

// What every bar button has, whichever class it is (tests check each one with it).
bool isBarButton(const QAbstractButton* button);

constexpr int kBarButtonWidth = 50;
constexpr int kBarButtonHeight = 45;

// The "▼" button beside a box that opens a picker: flat, its thin arrow like the combo boxes'.
void stylePickerButton(QAbstractButton* button);
bool isPickerButton(const QAbstractButton* button);

// A caption (a label, a group's title) in the blue of the bar captions and the query labels.
void paintBlue(QWidget* caption);

// A search box of a tool bar: its label, blue as the bar's captions, above the edit.
QVBoxLayout* searchBox(QWidget* parent, const QString& caption, QLineEdit* edit, int width);

} // namespace ui
