#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "关于系统": what the program is and where to find it.
class Tsp_gyxt_frm : public QDialog {
    Q_OBJECT
public:
    explicit Tsp_gyxt_frm(QWidget* parent = nullptr);
    ~Tsp_gyxt_frm() override;

    static QString webAddress();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // developer
    QLabel* Label4 = nullptr; // "网址:"
    QLabel* Label5 = nullptr; // the address, as a link
    QLabel* Label2 = nullptr; // QQ
    QLabel* Label3 = nullptr; // E_mail
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image1Click();
    void Label5Click();

protected:
    void keyPressEvent(QKeyEvent* e) override; // FormKeyDown
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern Tsp_gyxt_frm* sp_gyxt_frm;
