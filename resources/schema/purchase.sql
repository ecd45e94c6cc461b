-- Purchasing: orders, receipts and exchanges, each a header table keyed by djbh and a line table.

create table if not exists sp_cgddb (
  -- Purchase orders: one row per document.
  djbh TEXT(100) COLLATE NOCASE,
  kdrq DATETEXT,
  czrq DATETEXT,
  jbrbh TEXT(100) COLLATE NOCASE,
  jbrxm TEXT(100) COLLATE NOCASE,
  wldwbh TEXT(100) COLLATE NOCASE,
  wldwmc TEXT(100) COLLATE NOCASE,
  dz TEXT(100) COLLATE NOCASE,
  dh TEXT(100) COLLATE NOCASE,
  cz TEXT(100) COLLATE NOCASE,
  lxr_bh TEXT(100) COLLATE NOCASE,
  lxr_xm TEXT(100) COLLATE NOCASE,
  lxr_bm TEXT(100) COLLATE NOCASE,
  lxr_lxdh TEXT(100) COLLATE NOCASE,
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
  hsl REAL,
  jzfs TEXT(100) COLLATE NOCASE,
  fkqx DATETEXT
);
create index if not exists sp_cgddb_djbh on sp_cgddb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_cgddb_number on sp_cgddb(length(djbh), djbh);
create index if not exists sp_cgddb_wldwbh on sp_cgddb(wldwbh);
create index if not exists sp_cgddb_kdrq on sp_cgddb(kdrq);

create table if not exists sp_cgddjlb (
  -- Lines of purchase orders, in entry order by id.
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
  bz TEXT(250) COLLATE NOCASE,
  sqdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_cgddjlb_djbh on sp_cgddjlb(djbh);
create index if not exists sp_cgddjlb_spbh on sp_cgddjlb(spbh);
-- The summaries read only these columns of the lines, so they need not visit the rows.
create index if not exists sp_cgddjlb_djbh_totals on sp_cgddjlb(djbh, spbh, sl, je);

create table if not exists sp_cgzhb (
  -- Purchase receipts: one row per document.
  djbh TEXT(100) COLLATE NOCASE,
  kdrq DATETEXT,
  czrq DATETEXT,
  jbrbh TEXT(100) COLLATE NOCASE,
  jbrxm TEXT(100) COLLATE NOCASE,
  wldwbh TEXT(100) COLLATE NOCASE,
  wldwmc TEXT(100) COLLATE NOCASE,
  dz TEXT(100) COLLATE NOCASE,
  dh TEXT(100) COLLATE NOCASE,
  cz TEXT(100) COLLATE NOCASE,
  lxr_bh TEXT(100) COLLATE NOCASE,
  lxr_xm TEXT(100) COLLATE NOCASE,
  lxr_bm TEXT(100) COLLATE NOCASE,
  lxr_lxdh TEXT(100) COLLATE NOCASE,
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
  hsl REAL,
  jzfs TEXT(100) COLLATE NOCASE,
  fkqx DATETEXT,
  wldwdh TEXT(100) COLLATE NOCASE,
  yje REAL DEFAULT 0,
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE,
  sftwo TEXT(1) COLLATE NOCASE DEFAULT 'N'
);
create index if not exists sp_cgzhb_djbh on sp_cgzhb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_cgzhb_number on sp_cgzhb(length(djbh), djbh);
create index if not exists sp_cgzhb_wldwbh on sp_cgzhb(wldwbh);
create index if not exists sp_cgzhb_kdrq on sp_cgzhb(kdrq);

create table if not exists sp_cgzhjlb (
  -- Lines of purchase receipts, in entry order by id.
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
  bz TEXT(250) COLLATE NOCASE,
  sqdh TEXT(100) COLLATE NOCASE,
  dddh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_cgzhjlb_djbh on sp_cgzhjlb(djbh);
create index if not exists sp_cgzhjlb_spbh on sp_cgzhjlb(spbh);
create index if not exists sp_cgzhjlb_djbh_totals on sp_cgzhjlb(djbh, spbh, sl, je);

create table if not exists sp_cghhb (
  -- Purchase exchanges: one row per document.
  djbh TEXT(100) COLLATE NOCASE,
  kdrq DATETEXT,
  czrq DATETEXT,
  jbrbh TEXT(100) COLLATE NOCASE,
  jbrxm TEXT(100) COLLATE NOCASE,
  wldwbh TEXT(100) COLLATE NOCASE,
  wldwmc TEXT(100) COLLATE NOCASE,
  dz TEXT(100) COLLATE NOCASE,
  dh TEXT(100) COLLATE NOCASE,
  cz TEXT(100) COLLATE NOCASE,
  lxr_bh TEXT(100) COLLATE NOCASE,
  lxr_xm TEXT(100) COLLATE NOCASE,
  lxr_bm TEXT(100) COLLATE NOCASE,
  lxr_lxdh TEXT(100) COLLATE NOCASE,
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
  hsl REAL,
  jzfs TEXT(100) COLLATE NOCASE,
  wldwdh TEXT(100) COLLATE NOCASE,
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE
);
create index if not exists sp_cghhb_djbh on sp_cghhb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_cghhb_number on sp_cghhb(length(djbh), djbh);
create index if not exists sp_cghhb_wldwbh on sp_cghhb(wldwbh);
create index if not exists sp_cghhb_kdrq on sp_cghhb(kdrq);

create table if not exists sp_cghhjlb (
  -- Lines of purchase exchanges, in entry order by id.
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
  bz TEXT(250) COLLATE NOCASE,
  sqdh TEXT(100) COLLATE NOCASE,
  dddh TEXT(100) COLLATE NOCASE,
  zhdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_cghhjlb_djbh on sp_cghhjlb(djbh);
create index if not exists sp_cghhjlb_spbh on sp_cghhjlb(spbh);
create index if not exists sp_cghhjlb_djbh_totals on sp_cghhjlb(djbh, spbh, sl, je);
