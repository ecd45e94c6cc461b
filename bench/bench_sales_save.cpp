// The save of a new sales delivery of 200 lines through its editor (the warehouse and
// customer look-ups too), beside raw SQLite inserting the same header and lines in one
// transaction.
#include "support/editor_save_bench.h"

#include <QComboBox>

// Describes one sales delivery save to the shared runner, which does the measuring. The
// description has two halves that must stay alike: the form names, partner rows and header filler
// drive the program's editor, while the SQL texts, line fields and look-ups give raw SQLite the
// same work. The fields are filled before runEditorSaveBench is called, as it takes the finished
// description.
int main(int argc, char** argv) {
    benchsupport::EditorSaveBench bench;
    bench.benchmark = "BM_Save200LineDelivery";
    bench.document = "delivery";
    bench.listForm = "Tsp_xschgl_frm";
    bench.editorForm = "Tsp_xschgladd_frm";
    bench.priceColumn = "spsj";
    bench.basePrice = 2;
    bench.partnerRows = {
        QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,ty) values ('K1','甲客户','北京路1号','N')"),
        QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓')")};
    bench.fillHeader = [](frames::DocumentEditorFrame& e) {
        e.ComboBox120->setEditText(QStringLiteral("总仓"));
        e.Edit3->setText(QStringLiteral("K1"));
    };
    bench.callerCode = 31;
    // The one placeholder is the document number. The literals K1 and C1 with their names repeat
    // partnerRows, so a change there belongs here too.
    bench.rawHeaderSql = "insert into sp_xschb (djbh,kdrq,czrq,jbrbh,jbrxm,wldwbh,wldwmc,dz,dh,cz,czybh,czyxm,"
                         "sfsh,sfzf,bz,ze,ckbh,ckmc,yje,sfone,sftwo) values (?,'2025-12-25 00:00:00',"
                         "'2025-12-25 10:00:00','R1','张三','K1','甲客户','北京路1号','','','00000','管理员',"
                         "'N','N','',100,'C1','总仓',0,'N','N')";
    bench.rawLineSql = "insert into sp_xschjlb (spbh,spmc,spgg,spflmc,spdwmc,sl,dj,bz,je,djbh,sptxm,spflbh) "
                       "values (?,?,?,?,?,?,?,?,?,?,?,?)";
    // One name for each of the twelve placeholders of rawLineSql, in the order of its column list.
    bench.lineFields = {"spbh", "spmc", "spgg", "spflmc", "spdwmc", "sl",
                        "dj",   "bz",   "je",   "djbh",   "sptxm",  "spflbh"};
    bench.headerTable = "sp_xschb";
    bench.lineTable = "sp_xschjlb";
    bench.lookUps = {{"select * from sp_ryb where rybh=?1 limit 1", "R1"},
                     {"select * from sp_ckb where ckmc=?1 limit 1", "总仓"},
                     {"select * from sp_wldwb where wldwbh=?1 limit 1", "K1"}};
    return benchsupport::runEditorSaveBench(argc, argv, bench);
}
