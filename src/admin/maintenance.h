#pragma once

#include "frames/progressframe.h"

#include "platform/db/connection.h"

#include <QDate>
#include <QString>

class Tsp_main_frm;

// The progress windows of compaction, backup and restore: each does its command's work on
// activation and leaves the result text in the main window's MaintenanceResult.
class Tsp_yssjk_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_yssjk_frm(Tsp_main_frm& main);
};
// Copies the open database to main.MaintenanceFile.
class Tsp_bfsjk_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_bfsjk_frm(Tsp_main_frm& main);
};
// Puts main.MaintenanceFile in place of the closed database and connects to it; the old
// file waits as safety until the restored one has opened.
class Tsp_hfsjk_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    Tsp_hfsjk_frm(Tsp_main_frm& main, const QString& safety);
};

namespace admin {

inline const QString kBackupFilter = QStringLiteral("*.BAK|*.BAK|所有文件|*.*");

// "invfree20261225"
QString defaultBackupName(const QDate& day);
// Appends ".BAK" unless the name already ends in it (in any case).
QString withBackupExtension(const QString& name);
// The name a restore takes for the chosen one, or "" when there is none.
QString restoreSource(const QString& chosen);
// The first free "sp_data_yyyymmdd_NNNN.pdb" of the day in folder.
QString safetyCopyName(const QString& folder, const QDate& day);

// Hears every finished step of the three commands; what it throws is that step failing.
void setMaintenanceHook(db::StepHook hook);

void compactDatabase(Tsp_main_frm& main);
void backupDatabase(Tsp_main_frm& main);
void restoreDatabase(Tsp_main_frm& main);

} // namespace admin
