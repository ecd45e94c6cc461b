// The other issue list over 100,000 issues of 10 lines each: "全部&A", moving to the next
// document and the approval of an issue of 200 lines, which takes stock out; each beside raw
// SQLite doing the same reads and writes.
#include "support/document_list_bench.h"

int main(int argc, char** argv) {
    return benchsupport::runDocumentListBench(
        argc, argv,
        {"sp_qtckb", "sp_qtckjlb", "KC", "主仓", "W1", "Tsp_qtckgl_frm", true, "BM_Audit200LineIssue"});
}
