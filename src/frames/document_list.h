#pragma once

#include "frames/column.h"
#include "frames/formwindow.h"
#include "frames/grid_window.h"

#include "frames/report_window.h"
#include "frames/document_command.h"
#include "frames/list_query.h"

#include "shell/sp_public_unit.h"

#include "platform/grid/dbgrid.h"
#include "platform/office/excel.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QVBoxLayout;
namespace db {
class DataSet;
class Query;
}
namespace report {
class Report;
}

namespace frames {

using DocumentListRights = DocumentRights;

struct DocumentListSpec {
    QString className;              // "Tsp_<code>gl_frm"
    QString caption;                // "采购进货管理"
    QString headerTable, lineTable; // "sp_cgzhb", "sp_cgzhjlb"
    QList<ReportColumn> headerColumns, lineColumns;
    QString headerLayout, lineLayout; // "table/cgzhgl1", "table/cgzhgl2"
    QString reportFile;               // "report/sp_cgzhgl.frf"
    QString printCaption, designCaption;
    QString exportHeaderTitle, exportLineTitle; // both empty: no "导出&C" button
    QString loadLinesError;                     // "加载采购进货记录时出现错误!"
    DocumentListRights rights;
    PostingRules posting;
    QList<QPair<QString, QString>> memos; // memo name, header field, filled in this order
    // Memos filled from the company chosen at login (empty when it has no row).
    QList<QPair<QString, QString Tsp_gsxx::*>> companyMemos;
    QString amountMemo = QStringLiteral("Memo88");
    QString amountField = QStringLiteral("je"); // the line column whose sum amountMemo spells
    // A document without lines prints its header ze in amountMemo when the rule applies.
    NoLinesPrint noLines;
    QString auditCaption = QStringLiteral("审核&W");
    QString newEditor, modifyEditor, queryDialog, settingsDialog;
};

// The list of a type as far as its row gives it by rule: names, files, captions, rights,
// posting and the class names of its editors and dialogs. The member adds its columns and memos;
// it exports when its type has an export right.
DocumentListSpec documentListSpec(const DocumentTypeRow& type);

// The document list: headers in the upper grid, the current document's lines in the
// lower one, and every command on a document. Components keep their given names.
class DocumentListFrame : public FormWindow, public StatementTaker {
    Q_OBJECT
public:
    explicit DocumentListFrame(DocumentListSpec descriptor, QWidget* parent = nullptr);
    ~DocumentListFrame() override;

    const DocumentListSpec& descriptor() const { return m_spec; }

    db::Query* ADOQuery1 = nullptr;
    db::Query* ClientDataSet1 = nullptr;
    grid::DBGrid* DBGridEh1 = nullptr;
    grid::DBGrid* DBGridEh2 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // 全部
    QPushButton* SpeedButton2 = nullptr;  // 添加
    QPushButton* SpeedButton3 = nullptr;  // 修改
    QPushButton* SpeedButton4 = nullptr;  // 删除
    QPushButton* SpeedButton5 = nullptr;  // 查询
    QPushButton* SpeedButton6 = nullptr;  // 审核
    QPushButton* SpeedButton7 = nullptr;  // 反审
    QPushButton* SpeedButton8 = nullptr;  // 作废
    QPushButton* SpeedButton9 = nullptr;  // 打印
    QPushButton* SpeedButton10 = nullptr; // 导出, when the type exports
    QPushButton* SpeedButton11 = nullptr; // 网格列
    QPushButton* SpeedButton12 = nullptr; // 设置
    QPushButton* SpeedButton13 = nullptr; // 退出
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N3 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* N4 = nullptr;
    QAction* N6 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* N7 = nullptr;
    QAction* N9 = nullptr;
    report::Report* frReport1 = nullptr;
    office::SaveDialog SaveDialog1;

    QColor DBGridEh1DrawColumnCell(const db::DataSet& ds, int row) const;
    // Fills the report's memos from the current header row; false when nothing to print.
    bool preparePrint();
    bool allowed(const QString& code) const { return frames::allowed(code); }
    // Runs the statement of its query dialog as its header query.
    void takeStatement(const ListStatement& statement) override;

public slots:
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void DataSource1DataChange();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void N1Click();
    void N3Click();
    void N4Click();
    void N6Click();
    void N7Click();
    void N9Click();
    void DBGridEh1DblClick();
    // A document of this list's type was saved: shown, and made the current row.
    void showSavedDocument(const QString& djbh, const QString& type);

private:
    void setupQueries();
    void setupToolButtons(QVBoxLayout* layout);
    void setupGrids(QVBoxLayout* layout);
    void setupMenus();
    void setupReport();
    void configureGrids();
    void connectHandlers();
    bool fillPrint();
    void applyRights();
    void runCommand(DocumentCommand command, const QString& code);
    void openDialog(const QString& className);
    // Re-reads the current document for modify and delete; false (told) when it may not change.
    bool checkEditable(const QString& noData, const QString& audited);
    void refreshHeaders();
    QString currentNumber() const;
    QString currentFlag(const char* field) const;

    DocumentListSpec m_spec;
    QString m_firstRowsSql; // the statement of the newest documents the list opens on
    QString m_linesOf;      // the document whose lines were loaded last
    QString m_linesSql;     // the statement of a document's lines
    bool m_linesAfterReset = false;
};

} // namespace frames
