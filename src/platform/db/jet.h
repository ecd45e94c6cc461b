#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

struct sqlite3;

namespace db::jet {

// Rewrites a statement written for the old desktop engine into what SQLite runs:
// "top N" at any depth becomes "limit N"; left(/right( calls get their registered
// names (the bare words are join keywords to SQLite). Everything else passes as written.
QString translate(const QString& sql);

// Registers the functions the statements use (len, left, right) on a handle.
void registerFunctions(sqlite3* handle);

// The one text form of dates and date-times in the database is "yyyy-MM-dd HH:mm:ss"
// (db::dateTimeText / db::parseDateTime). These are its fast paths.
// Writes that form into out (room for 19 bytes); 0 for an invalid date-time, -1 when
// the year has not four digits.
int writeDateText(const QDateTime& dt, char* out);
// Only that form (or the date alone), from a text or straight from the bytes a statement
// returns; invalid for anything else.
QDateTime readDateText(const QString& text);
QDateTime readDateText(const char* utf8, int bytes);
// The same reading as the moment and the offset readDateText's value carries, without
// making the value.
bool readDateStamp(const char* utf8, int bytes, qint64* utcMsecs, int* offsetSeconds);
// The moment a local date and time name and the local offset then, through the learnt
// offsets: Qt asks the system (with TZ unset, the zone file) for every local value.
void localStamp(const QDate& date, const QTime& time, qint64* utcMsecs, int* offsetSeconds);
// As localStamp right after zoneGeneration() or noticeZoneChange(): the zone is not looked at again.
void localStampInZone(const QDate& date, const QTime& time, qint64* utcMsecs, int* offsetSeconds);
// Local offsets are learnt once; a reader of many dates calls this first, so that a
// process that changed TZ reads with the new zone.
void noticeZoneChange();
// A number that changes whenever the zone does (noticeZoneChange included): what was worked
// out under one number holds while it is the same.
quint64 zoneGeneration();

// A value as it is bound to a statement: dates as text, booleans as 1/0.
QVariant bindable(const QVariant& v);

} // namespace db::jet
