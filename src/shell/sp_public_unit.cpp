/*
 * Holds the records that windows share as globals, and helpers for text, amounts, datasets,
 * network identity and dialog keys. The records carry state from one window to another, such as
 * sp_user, which the password dialogs read for the logged-in operator; resetSharedRecords()
 * returns them to their defaults. The helpers keep no state of their own between calls.
 */
#include "shell/sp_public_unit.h"

#include "platform/db/dataset.h"
#include "platform/log.h"

#include <QDialog>
#include <QKeyEvent>
#include <QSysInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cfenv>
#include <cmath>

Tsp_user sp_user;
Tsp_gsxx sp_gsxx;
Tsp_sz sp_sz;
TDateFormats sp_dateformats;
Tsp_fl fl_select;
Tsp_bm bm_select;
Tsp_dq dq_select;
Tsp_hy hy_select;
Twldw_fl wldwfl_select;
Tsp_ry ry_select;
Twldw wldw_select;
Tsp_ck ck_select;
Tsp PickedProduct;
Tsp_czy sp_czy;
Tsp_cklb sp_cklb;
Tsp_rklb sp_rklb;

// A record added above needs a line here too, or it keeps its old values across a reset.
void resetSharedRecords() {
    sp_user = {};
    sp_gsxx = {};
    sp_sz = {};
    sp_dateformats = {};
    fl_select = {};
    bm_select = {};
    dq_select = {};
    hy_select = {};
    wldwfl_select = {};
    ry_select = {};
    wldw_select = {};
    ck_select = {};
    PickedProduct = {};
    sp_czy = {};
    sp_cklb = {};
    sp_rklb = {};
}

QString DecimalMask(int places) {
    // Two places give "0.##"; 0 or 10 places give plain "0".
    if (places < 1 || places > 9) return QStringLiteral("0");
    return QStringLiteral("0.") + QString(places, QLatin1Char('#'));
}

QString AmountToCapitals(double amount) {
    static const char16_t* const digits[10] = {u"零", u"壹", u"贰", u"叁", u"肆",
                                               u"伍", u"陆", u"柒", u"捌", u"玖"};
    static const char16_t* const units[14] = {u"分", u"角", u"元", u"拾", u"佰", u"仟", u"万",
                                              u"拾", u"佰", u"仟", u"亿", u"拾", u"佰", u"仟"};
    if (amount < 0) return QStringLiteral("输入参数不应小于零。");
    if (QString::number(amount, 'f', 2).toDouble() == 0) return QStringLiteral("零元");

    // Fen rounded half to even.
    const int oldMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // nearbyint() follows the current rounding mode, which is therefore set to nearest and put
    // back afterwards: 0.125 gives 12.5 and rounds to 12.
    const double fen = std::nearbyint(amount * 100.0);
    std::fesetround(oldMode);
    // Half a fen rounds to nothing; without this the text would come out empty.
    if (fen == 0) return QStringLiteral("零元");
    // The unit table ends at 仟亿; a longer amount (or no number at all) has no unit word to take.
    if (!(fen < 1e14)) return QStringLiteral("输入参数超出范围。");

    const QString number = QString::number(qint64(fen));
    const int len = int(number.size());
    QString text;
    for (int i = 0; i < len; ++i) {
        text += QString::fromUtf16(digits[number.at(i).digitValue()]);
        // Units are counted from the right: 10.50 is 1050 fen, four digits, and becomes 壹拾零元伍角零分,
        // which the replacements below shorten to 壹拾元伍角.
        text += QString::fromUtf16(units[len - 1 - i]);
    }
    text.replace(QStringLiteral("零分"), QString());
    text.replace(QStringLiteral("零角"), QString());
    text.replace(QStringLiteral("零元"), QStringLiteral("元"));
    text.replace(QStringLiteral("零拾"), QString());
    text.replace(QStringLiteral("零佰"), QString());
    text.replace(QStringLiteral("零仟"), QString());
    text.replace(QStringLiteral("零万"), QStringLiteral("万"));
    text.replace(QStringLiteral("零亿"), QStringLiteral("亿"));
    // Must follow the 零万 step: 100000000 has by then been reduced to 壹亿万元, and this makes it 壹亿元.
    text.replace(QStringLiteral("亿万"), QStringLiteral("亿"));
    return text;
}

void TrimDataSetRows(int keep, db::DataSet& dataSet) {
    keep = qMax(keep, 0);
    dataSet.first();
    const int surplus = dataSet.recordCount() - keep;
    for (int i = 0; i < surplus; ++i) {
        // Each removal moves the later rows up, so the same position is used again: with 5 rows
        // and keep 3, position 3 is removed twice.
        dataSet.moveTo(keep);
        dataSet.remove();
    }
}

QString SortTextOf(const QList<SortKey>& keys) {
    QString text;
    for (const SortKey& k : keys) {
        text += k.fieldName;
        text += k.descending ? QStringLiteral(" DESC, ") : QStringLiteral(", ");
    }
    // Drops the last separator: a descending and b ascending give "a DESC, b". An empty list stays
    // an empty text.
    text.chop(2);
    return text;
}

QString LocalComputerName() { return QSysInfo::machineHostName(); }

// Through the C library, not a network library: the program loads none for this at start.
QString LocalIpAddress() {
    QString loopback;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) == 0) {
        for (const ifaddrs* i = all; i; i = i->ifa_next) {
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
            const in_addr a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
            char text[INET_ADDRSTRLEN] = {};
            if (!inet_ntop(AF_INET, &a, text, sizeof text)) continue;
            // s_addr is in network byte order, so ntohl() is needed before the top byte is read.
            // The first loopback address is kept as a fallback while the search goes on for
            // another interface.
            if ((ntohl(a.s_addr) >> 24) == 127) {
                if (loopback.isEmpty()) loopback = QString::fromLatin1(text);
                continue;
            }
            freeifaddrs(all);
            return QString::fromLatin1(text);
        }
        freeifaddrs(all);
    }
    return loopback.isEmpty() ? QStringLiteral("127.0.0.1") : loopback;
}

bool CompactJetDatabase(const QString& path, const QString& password, const db::StepHook& hook) {
    Q_UNUSED(password);
    try {
        db::compactDatabaseFile(path, hook);
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcApp) << "compaction of" << path << "failed:" << QString::fromUtf8(e.what());
        return false;
    }
}

int CodePageLength(const QString& text) {
    int n = 0;
    // Working on UCS-4 counts a surrogate pair as one character: "A中" gives 1 + 2 = 3.
    for (const char32_t c : text.toUcs4())
        n += c < 0x80 ? 1 : 2;
    return n;
}

bool OkOrCloseKey(QDialog* dialog, QEvent* event, const std::function<void()>& ok) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ok();
        // True makes the calling event filter swallow the key; otherwise QDialog would handle
        // Enter itself and could press its default button as well.
        return true;
    }
    if (key == Qt::Key_Escape) {
        dialog->reject();
        return true;
    }
    return false;
}
