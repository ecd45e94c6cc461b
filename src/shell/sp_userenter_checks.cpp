/*
 * Fills the login lists, checks operator and password, and loads what the program needs after a
 * login. fillLists leaves ADOQuery1 open on the operators; SpeedButton1Click and autoLogin walk
 * that same set, so it must have run first. SpeedButton1Click then uses ADOQuery_temp for rights,
 * company and settings in turn, storing them in sp_user, sp_gsxx and sp_sz. A failure in one of
 * those steps returns before m_loggedIn is set, leaving the window open for another try.
 */
#include "shell/sp_userenter.h"

#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include "platform/db/query.h"
#include "platform/log.h"
#include "platform/office/password.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool listHas(const QComboBox* box, const QString& text) { return box->findText(text, Qt::MatchExactly) >= 0; }

} // namespace

// Returns false only when the database work throws. A user file that cannot be read brings a
// message but still gives true, since the administrator is already filled in.
bool Tsp_userenter_frm::fillLists() {
    try {
        ComboBox1->clear();
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("select gsmc,lxdh from sp_gsxxb order by gsmc"));
        ADOQuery_temp->open();
        if (ADOQuery_temp->isEmpty()) {
            ADOQuery_temp->append();
            ADOQuery_temp->fieldByName("gsmc").setValue(QStringLiteral("Norvale软件工作室"));
            ADOQuery_temp->post();
        }
        for (ADOQuery_temp->first(); !ADOQuery_temp->eof(); ADOQuery_temp->next())
            ComboBox1->addItem(ADOQuery_temp->fieldByName("gsmc").asString());
        ComboBox1->setCurrentIndex(0);

        username_CB->clear();
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(QStringLiteral("select czyxm,czybh,czymm from sp_czyb order by czyxm,czybh"));
        ADOQuery1->open();
        // An empty operator table gets the entry that administratorText names, so its code and
        // name must stay in step with that text.
        if (ADOQuery1->isEmpty()) {
            ADOQuery1->append();
            ADOQuery1->fieldByName("czybh").setValue(QStringLiteral("00000"));
            ADOQuery1->fieldByName("czyxm").setValue(QStringLiteral("管理员"));
            ADOQuery1->fieldByName("czymm").setValue(office::hashPassword(initialAdministratorPassword()));
            ADOQuery1->post();
        }
        // Builds entries as name[code]; SpeedButton1Click takes them apart by length, so both must
        // keep to this form.
        for (ADOQuery1->first(); !ADOQuery1->eof(); ADOQuery1->next())
            username_CB->addItem(ADOQuery1->fieldByName("czyxm").asString() + QLatin1Char('[') +
                                 ADOQuery1->fieldByName("czybh").asString() + QLatin1Char(']'));
        username_CB->setEditText(administratorText());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "login lists not filled:" << QString::fromUtf8(e.what());
        ui::error(QString::fromUtf8(e.what()), this);
        return false;
    }

    // The user file holds the last operator who logged in. An entry no longer in the list gives
    // way to the administrator.
    QFile last(ui::AppPaths::userFile());
    if (last.exists()) {
        if (last.open(QIODevice::ReadOnly)) {
            QTextStream in(&last);
            username_CB->setEditText(in.readLine());
            if (!listHas(username_CB, username_CB->currentText())) username_CB->setEditText(administratorText());
        } else {
            ui::error(QStringLiteral("无法读取文件%1!").arg(last.fileName()), this);
        }
    }
    return true;
}

// Logs in through SpeedButton1Click, so the chosen company and the later steps apply as after a
// click, and the result is false if one of them fails. The first row with the code decides; a
// password that is not empty ends the search.
bool Tsp_userenter_frm::autoLogin(const QString& czybh) {
    if (!ADOQuery1->active()) return false;
    for (ADOQuery1->first(); !ADOQuery1->eof(); ADOQuery1->next()) {
        if (ADOQuery1->fieldByName("czybh").asString() != czybh) continue;
        if (!office::verifyPassword(QString(), ADOQuery1->fieldByName("czymm").asString())) return false;
        username_CB->setEditText(ADOQuery1->fieldByName("czyxm").asString() + QLatin1Char('[') + czybh +
                                 QLatin1Char(']'));
        password_EDT->clear();
        SpeedButton1Click();
        return m_loggedIn;
    }
    return false;
}

// Checks the entries first, then the password, then loads data and switches to the main window.
// Globals filled before a later step fails keep their new values, and the next successful check
// writes them again.
void Tsp_userenter_frm::SpeedButton1Click() {
    const QString company = ComboBox1->currentText();
    if (company.isEmpty()) {
        ui::info(QStringLiteral("公司名称不能为空!"), this);
        ComboBox1->setFocus();
        return;
    }
    if (!listHas(ComboBox1, company)) {
        ui::info(QStringLiteral("没有这个公司名称,请从下拉框中选择!"), this);
        ComboBox1->setFocus();
        return;
    }
    const QString op = username_CB->currentText();
    if (op.isEmpty()) {
        ui::info(QStringLiteral("操作员不能为空!"), this);
        username_CB->setFocus();
        return;
    }
    if (!listHas(username_CB, op)) {
        ui::info(QStringLiteral("没有这个操作员,请从下拉框中选择!"), this);
        username_CB->setFocus();
        return;
    }

    QString code, name;
    bool matched = false;
    try {
        for (ADOQuery1->first(); !ADOQuery1->eof() && !matched; ADOQuery1->next()) {
            const QString xm = ADOQuery1->fieldByName("czyxm").asString();
            const QString bh = ADOQuery1->fieldByName("czybh").asString();
            // For 管理员[00000], ten characters with a name of three, mid starts at 4 and takes 10 -
            // 3 - 2 = 5, giving 00000. startsWith alone would also accept a name that is only the
            // beginning of another; comparing the rest with the code settles it.
            if (!op.startsWith(xm) || op.mid(xm.size() + 1, op.size() - xm.size() - 2) != bh) continue;
            if (!office::verifyPassword(password_EDT->text(), ADOQuery1->fieldByName("czymm").asString()))
                continue;
            // Code and name are copied now, because the loop's next() runs once more before
            // matched ends it.
            matched = true;
            code = bh;
            name = xm;
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "operators not read:" << QString::fromUtf8(e.what());
    }
    if (!matched) {
        // m_attempts starts at 1, so two failures raise it to 3 and the third one closes the
        // window, which emits programEnds by way of closeEvent.
        if (m_attempts > 2) {
            ++m_attempts;
            ui::info(QStringLiteral("登录错误超过三次,本系统将关闭!"), this);
            close();
            return;
        }
        ++m_attempts;
        ui::info(QStringLiteral("操作员姓名或密码有误!"), this);
        password_EDT->setFocus();
        password_EDT->selectAll();
        return;
    }

    try {
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("select top 1 czyqx from sp_czyb where czybh=:czybh"));
        ADOQuery_temp->paramByName(QStringLiteral("czybh")).setAsString(code);
        ADOQuery_temp->open();
        // Rights are read afresh from the table rather than from the open list; a row gone since
        // then gives empty rights.
        sp_user = {code, name,
                   ADOQuery_temp->isEmpty() ? QString() : ADOQuery_temp->fieldByName("czyqx").asString()};
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "operator rights not read:" << QString::fromUtf8(e.what());
        ui::error(QString::fromUtf8(e.what()), this);
        return;
    }

    try {
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("select top 1 * from sp_gsxxb where gsmc=:gsmc"));
        ADOQuery_temp->paramByName(QStringLiteral("gsmc")).setAsString(company);
        ADOQuery_temp->open();
        if (ADOQuery_temp->isEmpty())
            sp_gsxx = {};
        else
            sp_gsxx = {
                ADOQuery_temp->fieldByName("gsmc").asString(), ADOQuery_temp->fieldByName("gsdz").asString(),
                ADOQuery_temp->fieldByName("lxdh").asString(), ADOQuery_temp->fieldByName("gscz").asString()};
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "company not read:" << QString::fromUtf8(e.what());
        ui::info(QStringLiteral("处理公司信息时出现错误!"), this);
        return;
    }

    int sn = 2, dj = 2, ze = 2, bh = 1;
    if (!readSetting(QStringLiteral("sn"), QStringLiteral("数量"), 2, sn)) {
        ui::info(QStringLiteral("处理数量位数时出现错误!"), this);
        return;
    }
    sp_sz.sn = DecimalMask(sn);
    if (!readSetting(QStringLiteral("dj"), QStringLiteral("单价"), 2, dj)) {
        ui::info(QStringLiteral("处理单价位数时出现错误!"), this);
        return;
    }
    sp_sz.dj = DecimalMask(dj);
    if (!readSetting(QStringLiteral("ze"), QStringLiteral("金额"), 2, ze)) {
        ui::info(QStringLiteral("处理金额位数时出现错误!"), this);
        return;
    }
    sp_sz.ze = DecimalMask(ze);
    if (!readSetting(QStringLiteral("bh"), QStringLiteral("自动生成编号"), 1, bh)) {
        ui::info(QStringLiteral("处理自动生成编号时出现错误!"), this);
        return;
    }
    sp_sz.bh = bh;

    QSaveFile last(ui::AppPaths::userFile());
    // One line with its newline, the form fillLists reads back with readLine(). QSaveFile replaces
    // the old file only at commit(), so a failed write leaves the last name in place.
    const QByteArray line = op.toUtf8() + '\n';
    if (!last.open(QIODevice::WriteOnly) || last.write(line) != line.size() || !last.commit()) {
        ui::error(QStringLiteral("无法写入文件%1!").arg(ui::AppPaths::userFile()), this);
        return;
    }

    // Comes after sp_user is filled, as the log row takes its operator from there.
    writeLoginLog();

    m_main.setStatusPanel(1,
                          QStringLiteral("服务器:") + LocalComputerName() + QStringLiteral("  账套名称:sp_data"));
    m_main.setStatusPanel(0, QStringLiteral("公司名称:") + sp_gsxx.gsmc);
    m_main.setStatusPanel(2, QStringLiteral("操作员:") + sp_user.czyxm);
    m_main.setStatusPanel(3, Tsp_main_frm::clockText(QDateTime::currentDateTime()));
    // Set before the main window takes over, so that a later close of this hidden window does not
    // emit programEnds.
    m_loggedIn = true;
    // The window lives on hidden, so the typed password must not stay in it.
    password_EDT->clear();
    hide();
    m_main.loginSucceeded();
}

// Reads one setting by key. A missing row is added with def and then read like a stored one; value
// changes only on success.
bool Tsp_userenter_frm::readSetting(const QString& key, const QString& name, int def, int& value) {
    try {
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("select top 1 * from sp_szb where gjz=:gjz"));
        ADOQuery_temp->paramByName(QStringLiteral("gjz")).setAsString(key);
        ADOQuery_temp->open();
        if (ADOQuery_temp->isEmpty()) {
            ADOQuery_temp->append();
            ADOQuery_temp->fieldByName("gjz").setValue(key);
            ADOQuery_temp->fieldByName("mc").setValue(name);
            ADOQuery_temp->fieldByName("sz").setValue(def);
            ADOQuery_temp->post();
        }
        value = int(ADOQuery_temp->fieldByName("sz").asInteger());
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "setting" << key << "not read:" << QString::fromUtf8(e.what());
        // A failed post could leave the appended row pending, so cancel() drops it before the
        // query is used again. It has its own try because it may throw too.
        try {
            ADOQuery_temp->cancel();
        } catch (const std::exception& again) {
            qCWarning(lcApp) << "setting row not dropped:" << QString::fromUtf8(again.what());
        }
        return false;
    }
}

// Trims and then writes in two separate tries, so a failed trim does not cost the new entry.
void Tsp_userenter_frm::writeLoginLog() {
    // The log is a record, not a gate: a failure here never keeps anyone out.
    try {
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        ADOQuery_temp->sql().add(QStringLiteral("select count(*) as jns from sp_czrzb"));
        ADOQuery_temp->open();
        // With 2001 rows the 500 lowest ids go, leaving 1501; the row added below makes it 1502.
        // At exactly 2000 nothing is deleted.
        if (ADOQuery_temp->fieldByName("jns").asInteger() > 2000) {
            ADOQuery_temp->close();
            ADOQuery_temp->sql().clear();
            ADOQuery_temp->sql().add(
                QStringLiteral("delete from sp_czrzb where id in(select top 500 id from sp_czrzb order by id)"));
            ADOQuery_temp->execSql();
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "operation log not trimmed:" << QString::fromUtf8(e.what());
    }
    try {
        ADOQuery_temp->close();
        ADOQuery_temp->sql().clear();
        // 1=2 is never true: the query gives the table's columns with no rows, enough for append()
        // without loading the log.
        ADOQuery_temp->sql().add(QStringLiteral("select * from sp_czrzb where 1=2 order by id "));
        ADOQuery_temp->open();
        ADOQuery_temp->append();
        ADOQuery_temp->fieldByName("czrq").setValue(QDateTime::currentDateTime());
        ADOQuery_temp->fieldByName("czybh").setValue(sp_user.czybh);
        ADOQuery_temp->fieldByName("czyxm").setValue(sp_user.czyxm);
        ADOQuery_temp->fieldByName("nrms").setValue(QStringLiteral("登录系统"));
        ADOQuery_temp->fieldByName("jsjmc").setValue(LocalComputerName());
        ADOQuery_temp->fieldByName("ipdz").setValue(LocalIpAddress());
        ADOQuery_temp->post();
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "login not logged:" << QString::fromUtf8(e.what());
        try {
            ADOQuery_temp->cancel();
        } catch (const std::exception& again) {
            qCWarning(lcApp) << "login row not dropped:" << QString::fromUtf8(again.what());
        }
    }
}
