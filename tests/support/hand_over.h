#pragma once

#include "frames/line_target.h"

#include <QObject>

// What an editor handed the picker it opened, for the tests that ask under which caller code
// and with which header a picker was shown.
inline const frames::HandOver* handOverOf(QObject* picker) {
    auto* taker = dynamic_cast<frames::HandOverTaker*>(picker);
    return taker ? &taker->handOver() : nullptr;
}

// The caller code a picker was handed, or -1 when it was handed nothing.
inline int handedCode(QObject* picker) {
    const frames::HandOver* h = handOverOf(picker);
    return h && h->isSet() ? h->code() : -1;
}
