#pragma once

namespace ui {

// Qt wants a private runtime folder and complains on every start when the session gives none
// (containers, cron, ssh without a login manager). When XDG_RUNTIME_DIR is unset this points it
// at the folder Qt would pick itself, created owner-only, so Qt finds it fit and stays quiet.
// Call it before the application object exists.
void ensureRuntimeDir();

} // namespace ui
