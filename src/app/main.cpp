#include "platform/ui/runtimedir.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    ui::ensureRuntimeDir();
    QApplication app(argc, argv);
    return shell::runProgram(app);
}
