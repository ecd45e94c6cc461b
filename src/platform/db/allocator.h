#pragma once

namespace db {

// Datasets and statements free and take blocks of several megabytes again and again. Left to
// itself, glibc raises its thresholds only once large blocks have been freed, so until then
// each such block comes from pages faulted in afresh; fixing them where that adjustment ends
// up gives every run the reused pages a program that has run a while has. Call once, first.
void settleAllocator();

} // namespace db
