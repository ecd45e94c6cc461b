// The approval of a payment received of 200 lines, each raising the open amount of the
// delivery it names, beside raw SQLite doing the same 200 updates prepared once. The paid
// side runs the same service over receipts.
#include "support/document_list_bench.h"

int main(int argc, char** argv) {
    return benchsupport::runSettlementBench(
        argc, argv, {"sp_skdb", "sp_skdjlb", "sp_xschb", "Tsp_skdgl_frm", "BM_Approve200LinePaymentReceived"});
}
