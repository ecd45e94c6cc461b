-- Payments received from customers and paid to suppliers: headers keyed by djbh and their lines.

create table if not exists sp_skdb (
  -- Payments received: one row per document; approval raises yje of the sales deliveries its lines
  -- name.
  djbh TEXT(100) COLLATE NOCASE,
  kdrq DATETEXT,
  czrq DATETEXT,
  jbrbh TEXT(100) COLLATE NOCASE,
  jbrxm TEXT(100) COLLATE NOCASE,
  czybh TEXT(100) COLLATE NOCASE,
  czyxm TEXT(100) COLLATE NOCASE,
  shrbh TEXT(100) COLLATE NOCASE,
  shrxm TEXT(100) COLLATE NOCASE,
  sfsh TEXT(100) COLLATE NOCASE DEFAULT 'N',
  shrq DATETEXT,
  zfrbh TEXT(100) COLLATE NOCASE,
  zfrxm TEXT(100) COLLATE NOCASE,
  sfzf TEXT(100) COLLATE NOCASE DEFAULT 'N',
  zfrq DATETEXT,
  bz TEXT(250) COLLATE NOCASE,
  ze REAL,
  wldwbh TEXT(100) COLLATE NOCASE,
  wldwmc TEXT(100) COLLATE NOCASE,
  dz TEXT(100) COLLATE NOCASE,
  dh TEXT(100) COLLATE NOCASE,
  cz TEXT(100) COLLATE NOCASE,
  lxr_bh TEXT(100) COLLATE NOCASE,
  lxr_xm TEXT(100) COLLATE NOCASE,
  lxr_bm TEXT(100) COLLATE NOCASE,
  lxr_lxdh TEXT(100) COLLATE NOCASE,
  zffs TEXT(100) COLLATE NOCASE,
  zhmc TEXT(100) COLLATE NOCASE,
  ysdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_skdb_djbh on sp_skdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_skdb_number on sp_skdb(length(djbh), djbh);
create index if not exists sp_skdb_wldwbh on sp_skdb(wldwbh);
create index if not exists sp_skdb_kdrq on sp_skdb(kdrq);

create table if not exists sp_skdjlb (
  -- Lines of payments received, one per sales delivery dh, in entry order by id.
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  djbh TEXT(100) COLLATE NOCASE,
  dh TEXT(250) COLLATE NOCASE,
  rq DATETEXT,
  ze REAL,
  yje REAL DEFAULT 0,
  wje REAL,
  bckje REAL,
  hsje REAL,
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_skdjlb_djbh on sp_skdjlb(djbh);
create index if not exists sp_skdjlb_dh on sp_skdjlb(dh);

create table if not exists sp_fkdb (
  -- Payments made: one row per document; approval raises yje of the purchase receipts its lines
  -- name.
  djbh TEXT(100) COLLATE NOCASE,
  kdrq DATETEXT,
  czrq DATETEXT,
  jbrbh TEXT(100) COLLATE NOCASE,
  jbrxm TEXT(100) COLLATE NOCASE,
  czybh TEXT(100) COLLATE NOCASE,
  czyxm TEXT(100) COLLATE NOCASE,
  shrbh TEXT(100) COLLATE NOCASE,
  shrxm TEXT(100) COLLATE NOCASE,
  sfsh TEXT(100) COLLATE NOCASE DEFAULT 'N',
  shrq DATETEXT,
  zfrbh TEXT(100) COLLATE NOCASE,
  zfrxm TEXT(100) COLLATE NOCASE,
  sfzf TEXT(100) COLLATE NOCASE DEFAULT 'N',
  zfrq DATETEXT,
  bz TEXT(250) COLLATE NOCASE,
  ze REAL,
  wldwbh TEXT(100) COLLATE NOCASE,
  wldwmc TEXT(100) COLLATE NOCASE,
  dz TEXT(100) COLLATE NOCASE,
  dh TEXT(100) COLLATE NOCASE,
  cz TEXT(100) COLLATE NOCASE,
  lxr_bh TEXT(100) COLLATE NOCASE,
  lxr_xm TEXT(100) COLLATE NOCASE,
  lxr_bm TEXT(100) COLLATE NOCASE,
  lxr_lxdh TEXT(100) COLLATE NOCASE,
  zffs TEXT(100) COLLATE NOCASE,
  zhmc TEXT(100) COLLATE NOCASE,
  ysdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_fkdb_djbh on sp_fkdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_fkdb_number on sp_fkdb(length(djbh), djbh);
create index if not exists sp_fkdb_wldwbh on sp_fkdb(wldwbh);
create index if not exists sp_fkdb_kdrq on sp_fkdb(kdrq);

create table if not exists sp_fkdjlb (
  -- Lines of payments made, one per purchase receipt dh, in entry order by id.
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  djbh TEXT(100) COLLATE NOCASE,
  dh TEXT(250) COLLATE NOCASE,
  rq DATETEXT,
  ze REAL,
  yje REAL DEFAULT 0,
  wje REAL,
  bckje REAL,
  hsje REAL,
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_fkdjlb_djbh on sp_fkdjlb(djbh);
create index if not exists sp_fkdjlb_dh on sp_fkdjlb(dh);
