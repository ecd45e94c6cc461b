#include "platform/ui/translations.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installToolkitTranslations(app);
    return shell::runProgram(app);
}
