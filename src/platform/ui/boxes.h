#pragma once

class QComboBox;
class QDateTimeEdit;

namespace ui {

// How an editable drop-down offers its items while the user types.
enum class Completion { Inline, Popup };

// An editable drop-down box. A click outside its open list goes where it was aimed, as if no
// list had been open: the box the user clicked takes the focus and the next keys.
void dropDownBox(QComboBox* box, Completion completion = Completion::Popup);

// A date or year box. A digit typed where a date stands replaces the section under the cursor
// (the digits after it go on in that section); a click outside its calendar goes where it was
// aimed.
void dateBox(QDateTimeEdit* box);

} // namespace ui
