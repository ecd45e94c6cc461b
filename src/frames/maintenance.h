#pragma once

#include "frames/progressframe.h"

#include "platform/db/connection.h"

#include <QDate>
#include <QString>

class Tsp_main_frm;

// The progress windows of compaction, backup and restore, and the plain one that a caller
// steps itself.
class Tsp_yssjk_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_yssjk_frm(std::function<void()> work, QWidget* parent = nullptr);
};
class Tsp_bfsjk_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_bfsjk_frm(std::function<void()> work, QWidget* parent = nullptr);
};
class Tsp_hfsjk_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_hfsjk_frm(std::function<void()> work, QWidget* parent = nullptr);
};
class Tsp_jd_frm : public frames::ProgressFrame {
    Q_OBJECT
public:
    explicit Tsp_jd_frm(QWidget* parent = nullptr);
};

namespace frames {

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

} // namespace frames
