#include "frames/maintenance.h"

#include "shell/form_registry.h"
#include "shell/schema/program_schema.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include "platform/log.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

namespace {

frames::ProgressSpec timed(std::function<void()> work) {
    frames::ProgressSpec spec;
    spec.work = std::move(work);
    return spec;
}

db::StepHook& hook() {
    static db::StepHook h;
    return h;
}

void step(const char* name) {
    if (hook()) hook()(QString::fromLatin1(name));
}

bool endsInBak(const QString& name) { return name.right(4).compare(QLatin1String(".BAK"), Qt::CaseInsensitive) == 0; }


} // namespace

Tsp_yssjk_frm::Tsp_yssjk_frm(std::function<void()> work, QWidget* parent)
    : ProgressFrame(timed(std::move(work)), parent) {
    setObjectName(QStringLiteral("sp_yssjk_frm"));
}
Tsp_bfsjk_frm::Tsp_bfsjk_frm(std::function<void()> work, QWidget* parent)
    : ProgressFrame(timed(std::move(work)), parent) {
    setObjectName(QStringLiteral("sp_bfsjk_frm"));
}
Tsp_hfsjk_frm::Tsp_hfsjk_frm(std::function<void()> work, QWidget* parent)
    : ProgressFrame(timed(std::move(work)), parent) {
    setObjectName(QStringLiteral("sp_hfsjk_frm"));
}
Tsp_jd_frm::Tsp_jd_frm(QWidget* parent) : ProgressFrame(frames::ProgressSpec{{}, false, 70}, parent) {
    setObjectName(QStringLiteral("sp_jd_frm"));
}

namespace frames {

QString defaultBackupName(const QDate& day) { return QStringLiteral("invfree") + day.toString(QStringLiteral("yyyyMMdd")); }

QString withBackupExtension(const QString& name) { return endsInBak(name) ? name : name + QStringLiteral(".BAK"); }

QString restoreSource(const QString& chosen) {
    if (endsInBak(chosen)) return chosen;
    const QString withExt = chosen + QStringLiteral(".BAK");
    return QFileInfo::exists(withExt) ? withExt : QString();
}

QString safetyCopyName(const QString& folder, const QDate& day) {
    const QDir dir(folder);
    for (int counter = 1;; ++counter) {
        const QString name = QStringLiteral("sp_data_%1_%2.pdb")
                                 .arg(day.toString(QStringLiteral("yyyyMMdd")))
                                 .arg(counter, 4, 10, QLatin1Char('0'));
        if (!dir.exists(name)) return dir.filePath(name);
    }
}

void setMaintenanceHook(db::StepHook h) { hook() = std::move(h); }

void compactDatabase(Tsp_main_frm& main) {
    if (!ui::ask(QStringLiteral("压缩数据库将会使数据库占用空间变为最小,节省空间容量,真的要压缩数据库吗?"), &main))
        return;
    if (!main.closeDatabase()) return;
    QString result;
    {
        Tsp_yssjk_frm window(
            [&] {
                const bool ok = CompactJetDatabase(ui::AppPaths::database(), Tsp_main_frm::databasePassword(), hook());
                result = ok ? QStringLiteral("压缩数据库成功!") : QStringLiteral("压缩数据库失败!");
            },
            &main);
        window.setLabel(QStringLiteral("正在压缩数据库"));
        ui::execModal(&window);
    }
    if (!result.isEmpty()) ui::info(result, &main);
    main.reopenDatabase();
}

void backupDatabase(Tsp_main_frm& main) {
    const QString start = QDir(ui::AppPaths::home()).filePath(defaultBackupName(QDate::currentDate()));
    QString file = ui::saveFileDialog(kBackupFilter, start, QStringLiteral("备份数据库"), &main);
    if (file.isEmpty()) return;
    file = withBackupExtension(file);
    if (QFileInfo::exists(file) &&
        ui::message(QMessageBox::Information, QStringLiteral("确认框"), QStringLiteral("这个文件名已经存在,要覆盖吗?"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No, &main) != QMessageBox::Yes)
        return;
    QString result;
    {
        Tsp_bfsjk_frm window(
            [&] {
                try {
                    db::backupDatabase(*main.ADOConnection1, file, hook());
                    result = QStringLiteral("备份数据库成功!");
                } catch (const std::exception& e) {
                    qCWarning(lcApp) << "backup to" << file << "failed:" << QString::fromUtf8(e.what());
                    result = QStringLiteral("备份数据库失败!");
                }
            },
            &main);
        window.setLabel(QStringLiteral("正在备份数据库"));
        ui::execModal(&window);
    }
    if (!result.isEmpty()) ui::info(result, &main);
}

// The current file is copied aside, never moved: at every step sp_data.pdb is either the
// old database or the whole checked copy of the backup, and the old one comes back when the
// restored one does not open.
void restoreDatabase(Tsp_main_frm& main) {
    if (!ui::ask(QStringLiteral("恢复数据库前请先备份好数据库,真的要恢复数据库吗?"), &main)) return;
    const QString chosen = ui::openFileDialog(kBackupFilter, QString(), QStringLiteral("恢复数据库"), &main);
    if (chosen.isEmpty()) return;
    const QString source = restoreSource(chosen);
    const auto refuse = [&main] { ui::info(QStringLiteral("不是有效的数据库文件!"), &main); };
    if (source.isEmpty()) return refuse();
    try {
        db::verifyDatabaseFile(source, shell::programSchema().identityTable);
    } catch (const db::Error& e) {
        qCWarning(lcApp) << "restore refused:" << e.text();
        return refuse();
    }
    if (!main.closeDatabase()) return;

    const QString database = ui::AppPaths::database();
    const QString safety = safetyCopyName(ui::AppPaths::home(), QDate::currentDate());
    bool ok = false;
    {
        Tsp_hfsjk_frm window(
            [&] {
                bool safe = false, replaced = false;
                try {
                    if (QFileInfo::exists(database)) {
                        db::copyDatabaseFile(database, safety, false);
                        safe = true;
                    }
                    step("safety");
                    db::copyDatabaseFile(source, database);
                    replaced = true;
                    step("copied");
                    main.ADOConnection1->open(database);
                    step("opened");
                    ok = true;
                } catch (const std::exception& e) {
                    qCWarning(lcApp) << "restore from" << source << "failed:" << QString::fromUtf8(e.what());
                    main.ADOConnection1->close();
                    if (replaced && safe) {
                        try {
                            db::replaceFile(safety, database);
                        } catch (const db::Error& back) {
                            qCWarning(lcApp) << "the old database did not come back:" << back.text();
                        }
                    }
                }
            },
            &main);
        window.setLabel(QStringLiteral("正在恢复数据库"));
        ui::execModal(&window);
        if (!window.workDone()) {
            main.reopenDatabase();
            return;
        }
    }
    if (ok) {
        if (QFileInfo::exists(safety) && !QFile::remove(safety))
            qCWarning(lcApp) << "the safety copy" << safety << "stays";
    } else {
        main.reopenDatabase();
    }
    ui::info(ok ? QStringLiteral("恢复数据库成功!") : QStringLiteral("恢复数据库失败!"), &main);
}

} // namespace frames

INVFREE_REGISTER_COMMAND(N804Click, frames::compactDatabase)
INVFREE_REGISTER_COMMAND(N805Click, frames::backupDatabase)
INVFREE_REGISTER_COMMAND(N806Click, frames::restoreDatabase)
