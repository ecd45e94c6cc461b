#pragma once

class QCoreApplication;
class QTranslator;

namespace ui {

// Loads the toolkit's own Chinese texts, so its file dialogs, edit-box menus and standard
// buttons speak the language of the program. The translator belongs to app; null, logged,
// when the texts are not installed.
QTranslator* installToolkitTranslations(QCoreApplication& app);

} // namespace ui
