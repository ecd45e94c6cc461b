#pragma once

class QLineEdit;

namespace ui {

// A NUL typed or pasted into a text box is dropped and the rest of the text kept: stored, it
// would end the text for whatever reads it as a C string.
void dropNuls(QLineEdit* box);

} // namespace ui
