// The purchase receipt summary over 1,000,000 lines of 100,000 receipts of this month, beside
// the same statement on raw SQLite and its variants.
#include "support/summary_report_bench.h"

int main(int argc, char** argv) {
    return benchsupport::runSummaryReportBench(
        argc, argv, {"sp_cgzhb", "sp_cgzhjlb", "CJ", "Tsp_cgzhhz_frm", "Tsp_cgzhhzfind_frm"});
}
