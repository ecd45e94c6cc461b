// The transfer list over 100,000 transfers of 10 lines each: "全部&A", moving to the next
// document and the audit of a transfer of 200 lines, which moves each line out of one
// warehouse and into another (400 stock upserts); each beside raw SQLite doing the same reads
// and writes.
#include "support/document_list_bench.h"

int main(int argc, char** argv) {
    benchsupport::DocumentListBench b{"sp_spdbb", "sp_spdbjlb",     "KB", "甲仓",
                                      "",         "Tsp_spdbgl_frm", true, "BM_Audit200LineTransfer"};
    b.inWarehouse = "乙仓";
    return benchsupport::runDocumentListBench(argc, argv, b);
}
