#include "platform/ui/translations.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

QTranslator* installToolkitTranslations(QCoreApplication& app) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    // "qt" names the catalogue that pulls in the toolkit's modules.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                          dir) ||
        !QCoreApplication::installTranslator(translator)) {
        qCWarning(lcApp) << "the toolkit's Chinese texts were not found in" << dir;
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace ui
