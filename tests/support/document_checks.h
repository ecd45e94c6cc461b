/*
 * Reads entry settings into a map and checks the refusals a source picker gives. expectRefusals
 * finds each document with locateDocument, clicks the picker's button and compares what the
 * recorder caught.
 */
#pragma once

#include "frames/source_picker.h"
#include "platform/db/query.h"
#include "platform/ui/recorder.h"

#include <QMap>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace support {

// The entry settings in sp_kdszb: gjz -> "mc|bt|sz", with "<null>" for a missing sz.
inline QMap<QString, QString> entrySettingRows() {
    db::Query q;
    q.sql().add(QStringLiteral("select gjz,mc,bt,sz from sp_kdszb order by gjz"));
    q.open();
    QMap<QString, QString> out;
    // Rows sharing a gjz overwrite each other, so the last one read stays.
    for (q.first(); !q.eof(); q.next())
        out[q.fieldByName("gjz").asString()] =
            q.fieldByName("mc").asString() + QLatin1Char('|') + q.fieldByName("bt").asString() + QLatin1Char('|') +
            (q.fieldByName("sz").isNull() ? QStringLiteral("<null>") : q.fieldByName("sz").asString());
    return out;
}

inline bool locateDocument(frames::SourcePickerFrame& p, const char* djbh) {
    return p.ADOQuery1->locate(QStringLiteral("djbh"), QString::fromLatin1(djbh));
}

// Choosing each listed document shows only its refusal, djbh -> message.
template <std::size_t N>
void expectRefusals(frames::SourcePickerFrame& p, ui::Recorder& rec,
                    const std::pair<const char*, const char*> (&refused)[N]) {
    for (const auto& [djbh, message] : refused) {
        // Without this, texts() would still hold the refusal of the document before.
        rec.clear();
        // A document that isn't listed ends the loop here, since clicking would act on whichever
        // row was current.
        ASSERT_TRUE(locateDocument(p, djbh)) << djbh;
        p.SpeedButton55->click();
        EXPECT_EQ(rec.texts(), QStringList{QString::fromUtf8(message)}) << djbh;
    }
}

} // namespace support
