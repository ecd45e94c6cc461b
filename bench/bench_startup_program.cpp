// The program as main() starts it, built and linked as the program is, ending once its login
// window is up: what bench_startup starts as the program.
#include "shell/login.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv) {
    shell::setLoginStarter([](Tsp_main_frm& main) {
        shell::windowLogin(main);
        // The event loop ends once what was shown has been handled.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
    return shell::programMain(argc, argv);
}
