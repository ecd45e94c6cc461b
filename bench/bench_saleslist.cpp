// The sales delivery list over 100,000 deliveries of 10 lines each: "全部&A", moving to the
// next document and the audit of a delivery of 200 lines, which takes stock out; each beside
// raw SQLite doing the same reads and writes.
#include "support/document_list_bench.h"

int main(int argc, char** argv) {
    return benchsupport::runDocumentListBench(
        argc, argv,
        {"sp_xschb", "sp_xschjlb", "XC", "甲库", "K1", "Tsp_xschgl_frm", true, "BM_Audit200LineDelivery"});
}
