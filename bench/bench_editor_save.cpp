// The save of a new purchase order of 200 lines through its editor, beside raw SQLite
// inserting the same header and lines in one transaction.
#include "support/editor_save_bench.h"

int main(int argc, char** argv) {
    benchsupport::EditorSaveBench bench;
    bench.benchmark = "BM_Save200LineOrder";
    bench.document = "purchase order";
    bench.listForm = "Tsp_cgddgl_frm";
    bench.editorForm = "Tsp_cgddgladd_frm";
    bench.priceColumn = "spjj";
    bench.basePrice = 1;
    // This partner must exist before the save: fillHeader enters its code G1, the raw header
    // repeats its values, and the second look-up reads it.
    bench.partnerRows = {
        QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,ty) values ('G1','甲供应商','北京路1号','N')")};
    bench.fillHeader = [](frames::DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("G1")); };
    bench.callerCode = 11;
    // Only the document number is bound; the other twelve values are fixed in the text.
    bench.rawHeaderSql = "insert into sp_cgddb (djbh,kdrq,czrq,jbrbh,jbrxm,wldwbh,wldwmc,dz,czybh,czyxm,"
                         "sfsh,sfzf,ze) values (?,'2025-12-25 00:00:00','2025-12-25 10:00:00','R1','张三',"
                         "'G1','甲供应商','北京路1号','00000','管理员','N','N',100)";
    bench.rawLineSql = "insert into sp_cgddjlb (spbh,spmc,spgg,spflmc,spdwmc,sl,dj,bz,je,sptxm,sqdh,djbh,"
                       "spflbh) values (?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // The names stand in the same order as the columns of rawLineSql, thirteen for thirteen
    // placeholders. A column added, dropped or moved in one must change in the other, or values
    // would land in the wrong columns.
    bench.lineFields = {"spbh", "spmc", "spgg",  "spflmc", "spdwmc", "sl",    "dj",
                        "bz",   "je",   "sptxm", "sqdh",   "djbh",   "spflbh"};
    bench.headerTable = "sp_cgddb";
    bench.lineTable = "sp_cgddjlb";
    // Each pair is a statement and the value for its ?1.
    bench.lookUps = {{"select * from sp_ryb where rybh=?1 limit 1", "R1"},
                     {"select * from sp_wldwb where wldwbh=?1 limit 1", "G1"}};
    return benchsupport::runEditorSaveBench(argc, argv, bench);
}
