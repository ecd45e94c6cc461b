// The sales delivery summary over 1,000,000 lines of 100,000 deliveries of this month, beside
// the same statement on raw SQLite and its variants.
#include "support/summary_report_bench.h"

int main(int argc, char** argv) {
    return benchsupport::runSummaryReportBench(
        argc, argv, {"sp_xschb", "sp_xschjlb", "XC", "Tsp_xschhz_frm", "Tsp_xschhzfind_frm"});
}
