#pragma once

#include <QString>

namespace frames {

// Whether the logged-in operator holds the right of this code. The administrator
// "00000" holds every right; anyone else holds it when the code occurs in the rights
// text and the state digit after the code and its "_" is not "1".
bool HasRight(const QString& code);

// The same test on a given operator and rights text.
bool HasRight(const QString& operatorNumber, const QString& rightsText, const QString& code);

} // namespace frames
