#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Tsp_main_frm;
namespace db {
class Query;
}

// The operator login: checks the database's identity, lets the user pick company and
// operator, checks the password and fills the login records. After a login it stays
// alive, hidden, until the program ends.
class Tsp_userenter_frm : public QWidget {
    Q_OBJECT
public:
    explicit Tsp_userenter_frm(Tsp_main_frm& main);
    ~Tsp_userenter_frm() override;

    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* username_CB = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* password_EDT = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    db::Query* ADOQuery1 = nullptr;
    db::Query* ADOQuery_temp = nullptr;

    static QString administratorText(); // "管理员[00000]"

    // The installation's initial administrator password, from the settings file (empty by default).
    static QString initialAdministratorPassword();

    int attempts() const { return m_attempts; }
    bool loggedIn() const { return m_loggedIn; }

    // Logs in the operator of that code without typing, only when his password is empty;
    // false (and nothing tried) otherwise.
    bool autoLogin(const QString& czybh);

signals:
    // The window was closed before a login: the program ends.
    void programEnds();

public slots:
    void FormCreate();
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fillLists();
    bool readSetting(const QString& key, const QString& name, int def, int& value);
    void writeLoginLog();

    Tsp_main_frm& m_main;
    int m_attempts = 0;
    bool m_loggedIn = false;
};

extern Tsp_userenter_frm* sp_userenter_frm;
