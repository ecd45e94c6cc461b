#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The borderless splash window shown while the program starts.
class Tsp_startup_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_startup_frm(QWidget* parent = nullptr);
    ~Tsp_startup_frm() override;

    QLabel* Image1 = nullptr;

    // The picture of the product, 379 × 177.
    static QPixmap picture();
    // How long the splash stays: 3000 ms, or INVFREE_SPLASH_MS when set.
    static int durationMs();
    // Shows the splash for durationMs() by the clock while events keep being processed.
    static void showFor(int ms);
};

extern Tsp_startup_frm* sp_startup_frm;
