-- Stock documents outside purchasing and sales: other receipts and issues, loss write-offs and surplus write-ons.

create table if not exists sp_qtrkb (
  -- Other receipts: one row per document; approval adds the lines to stock of ckbh. wldwdh, the
  -- partner's own number, is read by the detail reports though no editor writes it.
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
  ckmc TEXT(100) COLLATE NOCASE,
  wldwdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_qtrkb_djbh on sp_qtrkb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_qtrkb_number on sp_qtrkb(length(djbh), djbh);
create index if not exists sp_qtrkb_wldwbh on sp_qtrkb(wldwbh);
create index if not exists sp_qtrkb_kdrq on sp_qtrkb(kdrq);

create table if not exists sp_qtrkjlb (
  -- Lines of other receipts, in entry order by id.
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
create index if not exists sp_qtrkjlb_djbh on sp_qtrkjlb(djbh);
create index if not exists sp_qtrkjlb_spbh on sp_qtrkjlb(spbh);

create table if not exists sp_qtckb (
  -- Other issues: one row per document; approval takes the lines out of stock of ckbh. wldwdh, the
  -- partner's own number, is read by the detail reports though no editor writes it.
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
  ckmc TEXT(100) COLLATE NOCASE,
  wldwdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_qtckb_djbh on sp_qtckb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_qtckb_number on sp_qtckb(length(djbh), djbh);
create index if not exists sp_qtckb_wldwbh on sp_qtckb(wldwbh);
create index if not exists sp_qtckb_kdrq on sp_qtckb(kdrq);

create table if not exists sp_qtckjlb (
  -- Lines of other issues, in entry order by id.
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
create index if not exists sp_qtckjlb_djbh on sp_qtckjlb(djbh);
create index if not exists sp_qtckjlb_spbh on sp_qtckjlb(spbh);

create table if not exists sp_spbsb (
  -- Loss write-offs: one row per document; approval takes the lines out of stock of ckbh.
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
create index if not exists sp_spbsb_djbh on sp_spbsb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_spbsb_number on sp_spbsb(length(djbh), djbh);
create index if not exists sp_spbsb_ckbh on sp_spbsb(ckbh);
create index if not exists sp_spbsb_kdrq on sp_spbsb(kdrq);

create table if not exists sp_spbsjlb (
  -- Lines of loss write-offs, in entry order by id.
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
create index if not exists sp_spbsjlb_djbh on sp_spbsjlb(djbh);
create index if not exists sp_spbsjlb_spbh on sp_spbsjlb(spbh);

create table if not exists sp_spbyb (
  -- Surplus write-ons: one row per document; approval adds the lines to stock of ckbh.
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
create index if not exists sp_spbyb_djbh on sp_spbyb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_spbyb_number on sp_spbyb(length(djbh), djbh);
create index if not exists sp_spbyb_ckbh on sp_spbyb(ckbh);
create index if not exists sp_spbyb_kdrq on sp_spbyb(kdrq);

create table if not exists sp_spbyjlb (
  -- Lines of surplus write-ons, in entry order by id.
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
create index if not exists sp_spbyjlb_djbh on sp_spbyjlb(djbh);
create index if not exists sp_spbyjlb_spbh on sp_spbyjlb(spbh);
