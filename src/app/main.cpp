#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvale免费进销存"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Norvale免费进销存"));
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
