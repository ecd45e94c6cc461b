#pragma once

#include "platform/db/connection.h"

#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QEvent;

namespace db {
class DataSet;
}
namespace grid {
class DBGrid;
}

// The records through which the login hands the operator, company and settings to
// every window, and through which the pickers hand their results back.

struct Tsp_user {
    QString czybh; // operator code ("00000" is the administrator)
    QString czyxm; // operator name
    QString czyqx; // rights text
};

struct Tsp_gsxx {
    QString gsmc; // company name
    QString gsdz; // address
    QString lxdh; // telephone
    QString gscz; // fax
};

// The program's own date and time display formats; empty means the system's.
struct TDateFormats {
    QString longDate;
    QString shortDate;
    QString time;
};

struct Tsp_sz {
    QString sn; // quantity display mask
    QString dj; // unit-price display mask
    QString ze; // amount display mask
    int bh = 0; // automatic numbering, 1 on
};

// Code-tree pickers (categories, departments, regions, industries, partner categories).
struct Tsp_fl {
    QString code;
    QString name;
    int close_count = 0;
};
using Tsp_bm = Tsp_fl;
using Tsp_dq = Tsp_fl;
using Tsp_hy = Tsp_fl;
using Twldw_fl = Tsp_fl;

struct Tsp_ry {
    QString rybh; // staff number
    QString ryxm; // name
    QString rybm; // department name
    QString ryzw; // position
    int close_count = 0;
};

struct Twldw {
    QString wldwbh, wldwmc, dz, dh, cz, hsl, jzfs;
    QString zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, ywybh, ywyxm;
    QString bmbh, bmmc;
    int close_count = 0;
};

struct Tsp_ck {
    QString name; // list text of the chosen warehouses
    int close_count = 0;
};

// Result of the product picker: 2 in counter means a product was chosen.
struct Tsp {
    QString code;
    QString name;
    int counter = 0;
};

struct Tsp_czy {
    QString text1, text2, text3, text4, text5, text6;
    int count = 0;
};

struct Tsp_cklb {
    QString text;
    int count = 0;
};
using Tsp_rklb = Tsp_cklb;

extern Tsp_user sp_user;
extern Tsp_gsxx sp_gsxx;
extern Tsp_sz sp_sz;
// The masks under the names the purchasing windows use.
inline const QString& QuantityMask() { return sp_sz.sn; }
inline const QString& PriceMask() { return sp_sz.dj; }
inline const QString& AmountMask() { return sp_sz.ze; }
extern TDateFormats sp_dateformats;
extern Tsp_fl fl_select;
extern Tsp_bm bm_select;
extern Tsp_dq dq_select;
extern Tsp_hy hy_select;
extern Twldw_fl wldwfl_select;
extern Tsp_ry ry_select;
extern Twldw wldw_select;
extern Tsp_ck ck_select;
extern Tsp PickedProduct;
extern Tsp_czy sp_czy;
extern Tsp_cklb sp_cklb;
extern Tsp_rklb sp_rklb;

// Empties every record above, as at start-up (each test starts from this).
void resetSharedRecords();

// Display mask for a number of decimal places: "0", "0.#" … "0.#########".
QString DecimalMask(int places);

// The amount in Chinese capital numerals, as printed documents show it.
QString AmountToCapitals(double amount);

// Keeps the first keep rows of the dataset and deletes the rest.
void TrimDataSetRows(int keep, db::DataSet& dataSet);

// One column of a grid's sort marking: its field and whether it sorts descending.
struct SortKey {
    QString fieldName;
    bool descending = false;
};
// "a DESC, b" from the marked columns in marking order; "" for none.
QString SortTextOf(const QList<SortKey>& keys);

// Sorts the grid's dataset by its sort-marked titles (the title-click handler calls it).
void SortGridByTitle(grid::DBGrid& grid);

// The local computer's name and its IPv4 address, as the log rows record them.
QString LocalComputerName();
QString LocalIpAddress();

// Compacts the closed database file in place; true when the compacted copy replaced it.
// The SQLite file has no password; the argument is kept for the callers that pass one.
[[nodiscard]] bool CompactJetDatabase(const QString& path, const QString& password, const db::StepHook& hook = {});

// Length of a text in the older code page: one byte for ASCII, two for anything else.
int CodePageLength(const QString& text);

// The keys of the small settings dialogs: Enter runs their OK handler, Escape closes them.
// True when the key was taken.
bool OkOrCloseKey(QDialog* dialog, QEvent* event, const std::function<void()>& ok);
