// The purchase receipt and borrow-in summaries, each over 1,000,000 lines of 100,000 documents
// of this month, beside the same statement on raw SQLite and its variants.
#include "support/summary_report_bench.h"

int main(int argc, char** argv) {
    return benchsupport::runSummaryReportBench(
        argc, argv,
        {{"sp_cgzhb", "sp_cgzhjlb", "CJ", "Tsp_cgzhhz_frm", "Tsp_cgzhhzfind_frm"},
         {"sp_jrdb", "sp_jrdjlb", "KJ", "Tsp_jrdhz_frm", "Tsp_jrdhzfind_frm"}});
}
