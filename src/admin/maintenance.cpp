#include "admin/maintenance.h"

#include "shell/form_registry.h"
#include "shell/rights.h"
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
    frames::ProgressSpec descriptor;
    descriptor.work = std::move(work);
    return descriptor;
}

db::StepHook& hook() {
    static db::StepHook h;
    return h;
}

void step(const char* name) {
    if (hook()) hook()(QString::fromLatin1(name));
}

bool endsInBak(const QString& name) {
    return name.right(4).compare(QLatin1String(".BAK"), Qt::CaseInsensitive) == 0;
}


// Moves whatever SQLite left beside the file at from to the same names beside to.
void moveSidecars(const QString& from, const QString& to) {
    for (const QString& suffix : db::sidecarSuffixes()) {
        if (!QFileInfo::exists(from + suffix)) continue;
        QFile::remove(to + suffix);
        db::replaceFile(from + suffix, to + suffix);
    }
}

void removeWithSidecars(const QString& path) {
    for (const QString& suffix : QStringList{QString()} + db::sidecarSuffixes())
        if (QFileInfo::exists(path + suffix) && !QFile::remove(path + suffix))
            qCWarning(lcApp) << "the safety copy" << path + suffix << "stays";
}

// Without its database the program shows nothing it can trust: the user must know.
void reopenOrTell(Tsp_main_frm& main) {
    if (!main.reopenDatabase()) ui::error(QStringLiteral("数据库不能重新打开,请退出后重新启动程序!"), &main);
}

void restoreInto(Tsp_main_frm& main, const QString& safety) {
    main.ExeDir = ui::AppPaths::home();
    const QString database = ui::AppPaths::database();
    bool safe = false, aside = false, replaced = false;
    // Leftovers of a file that no longer exists must not be taken for the safety copy's own.
    for (const QString& suffix : db::sidecarSuffixes())
        if (QFileInfo::exists(safety + suffix) && !QFile::remove(safety + suffix))
            qCWarning(lcApp) << "a stale file stays beside the safety copy:" << safety + suffix;
    try {
        if (QFileInfo::exists(database)) {
            // A journal of a crash goes into the old file now, so its safety copy is whole.
            try {
                db::settleDatabaseFile(database);
            } catch (const db::Error& e) {
                qCWarning(lcApp) << "the current database did not open before the restore:" << e.text();
            }
            db::copyDatabaseFile(database, safety, false);
            safe = true;
        }
        // What still lies beside the old file belongs to it, never to the restored one.
        moveSidecars(database, safety);
        aside = true;
        step("safety");
        db::copyDatabaseFile(main.MaintenanceFile, database);
        replaced = true;
        step("copied");
        main.ADOConnection1->open(database);
        step("opened");
        // The safety copy goes only once the next login would accept the restored file.
        if (!shell::hasProgramIdentity(*main.ADOConnection1))
            throw db::Error(QStringLiteral("the restored database is not of this system and version"));
        if (const QString lacking = shell::columnFault(*main.ADOConnection1); !lacking.isEmpty())
            throw db::Error(lacking);
        step("checked");
        main.MaintenanceResult = QStringLiteral("恢复数据库成功!");
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "restore from" << main.MaintenanceFile << "failed:" << QString::fromUtf8(e.what());
        main.MaintenanceResult = QStringLiteral("恢复数据库失败!");
        main.ADOConnection1->close();
        try {
            if (replaced && safe) db::replaceFile(safety, database);
            if (aside && (safe || !replaced)) moveSidecars(safety, database);
            // The old file never left its place: its copy would only be one more file with every
            // password hash in it.
            if (safe && !replaced) removeWithSidecars(safety);
        } catch (const std::exception& back) {
            qCWarning(lcApp) << "the old database did not come back:" << QString::fromUtf8(back.what());
        }
    }
}

} // namespace

Tsp_yssjk_frm::Tsp_yssjk_frm(Tsp_main_frm& main)
    : ProgressFrame(timed([&main] {
                        const bool ok = CompactJetDatabase(ui::AppPaths::database(),
                                                           Tsp_main_frm::databasePassword(), hook());
                        main.MaintenanceResult = ok ? QStringLiteral("压缩数据库成功!")
                                                    : QStringLiteral("压缩数据库失败!");
                    }),
                    &main) {
    setObjectName(QStringLiteral("sp_yssjk_frm"));
}
Tsp_bfsjk_frm::Tsp_bfsjk_frm(Tsp_main_frm& main)
    : ProgressFrame(timed([&main] {
                        main.ExeDir = ui::AppPaths::home();
                        try {
                            db::backupDatabase(*main.ADOConnection1, main.MaintenanceFile, hook());
                            main.MaintenanceResult = QStringLiteral("备份数据库成功!");
                        } catch (const std::exception& e) {
                            qCWarning(lcApp)
                                << "backup to" << main.MaintenanceFile << "failed:" << QString::fromUtf8(e.what());
                            main.MaintenanceResult = QStringLiteral("备份数据库失败!");
                        }
                    }),
                    &main) {
    setObjectName(QStringLiteral("sp_bfsjk_frm"));
}
Tsp_hfsjk_frm::Tsp_hfsjk_frm(Tsp_main_frm& main, const QString& safety)
    : ProgressFrame(timed([&main, safety] { restoreInto(main, safety); }), &main) {
    setObjectName(QStringLiteral("sp_hfsjk_frm"));
}

namespace admin {

QString defaultBackupName(const QDate& day) {
    return QStringLiteral("invfree") + day.toString(QStringLiteral("yyyyMMdd"));
}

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
    if (!shell::RequireRight(shell::kCompactRight, &main)) return;
    if (!ui::ask(QStringLiteral("压缩数据库将会使数据库占用空间变为最小,节省空间容量,真的要压缩数据库吗?"), &main))
        return;
    if (!main.closeDatabase()) return;
    main.MaintenanceResult.clear();
    {
        Tsp_yssjk_frm window(main);
        window.setLabel(QStringLiteral("正在压缩数据库"));
        ui::execModal(&window);
    }
    if (!main.MaintenanceResult.isEmpty()) ui::info(main.MaintenanceResult, &main);
    reopenOrTell(main);
}

void backupDatabase(Tsp_main_frm& main) {
    // A copy carries every password hash and rights text.
    if (!shell::RequireRight(shell::kBackupRight, &main)) return;
    const QString start = QDir(ui::AppPaths::home()).filePath(defaultBackupName(QDate::currentDate()));
    QString file = ui::saveFileDialog(kBackupFilter, start, QStringLiteral("备份数据库"), &main,
                                      ui::Overwrite::CallerAsks);
    if (file.isEmpty()) return;
    file = withBackupExtension(file);
    if (QFileInfo::exists(file) &&
        ui::message(QMessageBox::Information, QStringLiteral("确认框"),
                    QStringLiteral("这个文件名已经存在,要覆盖吗?"), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::No, &main) != QMessageBox::Yes)
        return;
    main.MaintenanceFile = file;
    main.MaintenanceResult.clear();
    {
        Tsp_bfsjk_frm window(main);
        window.setLabel(QStringLiteral("正在备份数据库"));
        ui::execModal(&window);
    }
    if (!main.MaintenanceResult.isEmpty()) ui::info(main.MaintenanceResult, &main);
}

// The current file is copied aside, never moved: at every step sp_data.pdb is either the
// old database or the whole checked copy of the backup, and the old one comes back when the
// restored one does not open.
void restoreDatabase(Tsp_main_frm& main) {
    if (!shell::RequireRight(shell::kRestoreRight, &main)) return;
    if (!ui::ask(QStringLiteral("恢复数据库前请先备份好数据库,真的要恢复数据库吗?"), &main)) return;
    // The dialog takes a name as typed; restoreSource adds the extension and checks it.
    const QString chosen = ui::openAnyFileDialog(kBackupFilter, QString(), QStringLiteral("恢复数据库"), &main);
    if (chosen.isEmpty()) return;
    const QString source = restoreSource(chosen);
    const auto refuse = [&main] { ui::info(QStringLiteral("不是有效的数据库文件!"), &main); };
    if (source.isEmpty()) return refuse();
    // The login's identity check and the whole schema, before anything is replaced.
    if (const QString fault = shell::databaseFileFault(source); !fault.isEmpty()) {
        qCWarning(lcApp) << "restore of" << source << "refused:" << fault;
        return refuse();
    }
    if (!main.closeDatabase()) return;
    main.ExeDir = ui::AppPaths::home();
    const QString safety = safetyCopyName(main.ExeDir, QDate::currentDate());
    main.MaintenanceFile = source;
    main.MaintenanceResult.clear();
    {
        Tsp_hfsjk_frm window(main, safety);
        window.setLabel(QStringLiteral("正在恢复数据库"));
        ui::execModal(&window);
        if (!window.workDone()) {
            reopenOrTell(main);
            return;
        }
    }
    const bool ok = main.MaintenanceResult == QStringLiteral("恢复数据库成功!");
    if (ok)
        removeWithSidecars(safety);
    else
        reopenOrTell(main);
    ui::info(ok ? main.MaintenanceResult : QStringLiteral("恢复数据库失败!"), &main);
}

} // namespace admin

INVFREE_REGISTER_COMMAND(N804Click, admin::compactDatabase)
INVFREE_REGISTER_COMMAND(N805Click, admin::backupDatabase)
INVFREE_REGISTER_COMMAND(N806Click, admin::restoreDatabase)
