// The yardstick of bench_startup: a bare dialog with one label, in a process of its own linked
// with Qt alone, ending once what it showed has been handled.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("操作员"), &dialog));
    dialog.show();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    return app.exec();
}
