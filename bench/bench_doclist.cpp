// The receipt list over 100,000 receipts of 10 lines each: "全部&A", moving to the next
// document and the audit of a receipt of 200 lines, which brings stock in; each beside raw
// SQLite doing the same reads and writes.
#include "support/document_list_bench.h"

int main(int argc, char** argv) {
    return benchsupport::runDocumentListBench(
        argc, argv,
        {"sp_cgzhb", "sp_cgzhjlb", "CJ", "主仓", "W1", "Tsp_cgzhgl_frm", false, "BM_Audit200LineReceipt"});
}
