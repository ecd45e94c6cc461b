-- Transfers between warehouses and stock counts.

create table if not exists sp_spdbb (
  -- Transfers: one row per document; approval moves the lines from ckckbh to rkckbh.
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
  ckckbh TEXT(100) COLLATE NOCASE,
  ckckmc TEXT(100) COLLATE NOCASE,
  rkckbh TEXT(100) COLLATE NOCASE,
  rkckmc TEXT(100) COLLATE NOCASE
);
create index if not exists sp_spdbb_djbh on sp_spdbb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_spdbb_number on sp_spdbb(length(djbh), djbh);
create index if not exists sp_spdbb_ckckbh on sp_spdbb(ckckbh);
create index if not exists sp_spdbb_rkckbh on sp_spdbb(rkckbh);
create index if not exists sp_spdbb_kdrq on sp_spdbb(kdrq);

create table if not exists sp_spdbjlb (
  -- Lines of transfers, in entry order by id.
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  djbh TEXT(100) COLLATE NOCASE,
  spbh TEXT(100) COLLATE NOCASE,
  spmc TEXT(100) COLLATE NOCASE,
  sptxm TEXT(100) COLLATE NOCASE,
  spgg TEXT(100) COLLATE NOCASE,
  spdwmc TEXT(100) COLLATE NOCASE,
  spflbh TEXT(250) COLLATE NOCASE,
  spflmc TEXT(100) COLLATE NOCASE,
  sl REAL,
  dj REAL,
  je REAL,
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_spdbjlb_djbh on sp_spdbjlb(djbh);
create index if not exists sp_spdbjlb_spbh on sp_spdbjlb(spbh);

create table if not exists sp_sppdb (
  -- Stock counts: one row per count of warehouse ckbh; while one is not approved, other documents of
  -- that warehouse cannot be approved.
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
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE
);
create index if not exists sp_sppdb_djbh on sp_sppdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_sppdb_number on sp_sppdb(length(djbh), djbh);
create index if not exists sp_sppdb_ckbh on sp_sppdb(ckbh);
create index if not exists sp_sppdb_kdrq on sp_sppdb(kdrq);

create table if not exists sp_sppdjlb (
  -- Lines of stock counts: book quantity kcsl (opening qcsl), counted pdsl and their difference sysl,
  -- with amounts at price dj.
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  djbh TEXT(100) COLLATE NOCASE,
  spbh TEXT(100) COLLATE NOCASE,
  spmc TEXT(100) COLLATE NOCASE,
  sptxm TEXT(100) COLLATE NOCASE,
  spgg TEXT(100) COLLATE NOCASE,
  spdwmc TEXT(100) COLLATE NOCASE,
  spflbh TEXT(250) COLLATE NOCASE,
  spflmc TEXT(100) COLLATE NOCASE,
  qcsl REAL,
  kcsl REAL,
  pdsl REAL,
  sysl REAL,
  bz TEXT(250) COLLATE NOCASE,
  dj REAL,
  qcje REAL,
  kcje REAL,
  pdje REAL,
  syje REAL,
  -- The running totals the stock row held when the count was approved, given back when it is
  -- taken back.
  rksl REAL,
  cksl REAL
);
create index if not exists sp_sppdjlb_djbh on sp_sppdjlb(djbh);
create index if not exists sp_sppdjlb_spbh on sp_sppdjlb(spbh);
