#include "platform/ui/runtimedir.h"
#include "platform/ui/translations.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    ui::ensureRuntimeDir();
    QApplication app(argc, argv);
    ui::installToolkitTranslations(app);
    return shell::runProgram(app);
}
