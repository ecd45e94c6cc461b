-- Gifts received and given, requisitions by departments and their returns.

create table if not exists sp_hzdb (
  -- Gifts received: goods a partner gives into warehouse ckbh.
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
  hsl REAL,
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
create index if not exists sp_hzdb_djbh on sp_hzdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_hzdb_number on sp_hzdb(length(djbh), djbh);
create index if not exists sp_hzdb_wldwbh on sp_hzdb(wldwbh);
create index if not exists sp_hzdb_kdrq on sp_hzdb(kdrq);

create table if not exists sp_hzdjlb (
  -- Lines of gifts received, in entry order by id.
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
create index if not exists sp_hzdjlb_djbh on sp_hzdjlb(djbh);
create index if not exists sp_hzdjlb_spbh on sp_hzdjlb(spbh);

create table if not exists sp_zsdb (
  -- Gifts given: goods given to a partner out of warehouse ckbh.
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
  hsl REAL,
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
create index if not exists sp_zsdb_djbh on sp_zsdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_zsdb_number on sp_zsdb(length(djbh), djbh);
create index if not exists sp_zsdb_wldwbh on sp_zsdb(wldwbh);
create index if not exists sp_zsdb_kdrq on sp_zsdb(kdrq);

create table if not exists sp_zsdjlb (
  -- Lines of gifts given, in entry order by id.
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
create index if not exists sp_zsdjlb_djbh on sp_zsdjlb(djbh);
create index if not exists sp_zsdjlb_spbh on sp_zsdjlb(spbh);

create table if not exists sp_lydb (
  -- Requisitions: goods department bmbh takes out of warehouse ckbh.
  djbh TEXT(100) COLLATE NOCASE,
  kdrq DATETEXT,
  czrq DATETEXT,
  jbrbh TEXT(100) COLLATE NOCASE,
  jbrxm TEXT(100) COLLATE NOCASE,
  bmbh TEXT(250) COLLATE NOCASE,
  bmmc TEXT(100) COLLATE NOCASE,
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE,
  czybh TEXT(100) COLLATE NOCASE,
  czyxm TEXT(100) COLLATE NOCASE,
  sfsh TEXT(100) COLLATE NOCASE DEFAULT 'N',
  shrbh TEXT(100) COLLATE NOCASE,
  shrxm TEXT(100) COLLATE NOCASE,
  shrq DATETEXT,
  sfzf TEXT(100) COLLATE NOCASE DEFAULT 'N',
  zfrbh TEXT(100) COLLATE NOCASE,
  zfrxm TEXT(100) COLLATE NOCASE,
  zfrq DATETEXT,
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_lydb_djbh on sp_lydb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_lydb_number on sp_lydb(length(djbh), djbh);
create index if not exists sp_lydb_bmbh on sp_lydb(bmbh);
create index if not exists sp_lydb_kdrq on sp_lydb(kdrq);

create table if not exists sp_lydjlb (
  -- Lines of requisitions, quantities only, in entry order by id.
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
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_lydjlb_djbh on sp_lydjlb(djbh);
create index if not exists sp_lydjlb_spbh on sp_lydjlb(spbh);

create table if not exists sp_lyghdb (
  -- Requisition returns: goods department bmbh brings back into warehouse ckbh.
  djbh TEXT(100) COLLATE NOCASE,
  kdrq DATETEXT,
  czrq DATETEXT,
  jbrbh TEXT(100) COLLATE NOCASE,
  jbrxm TEXT(100) COLLATE NOCASE,
  bmbh TEXT(250) COLLATE NOCASE,
  bmmc TEXT(100) COLLATE NOCASE,
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE,
  czybh TEXT(100) COLLATE NOCASE,
  czyxm TEXT(100) COLLATE NOCASE,
  sfsh TEXT(100) COLLATE NOCASE DEFAULT 'N',
  shrbh TEXT(100) COLLATE NOCASE,
  shrxm TEXT(100) COLLATE NOCASE,
  shrq DATETEXT,
  sfzf TEXT(100) COLLATE NOCASE DEFAULT 'N',
  zfrbh TEXT(100) COLLATE NOCASE,
  zfrxm TEXT(100) COLLATE NOCASE,
  zfrq DATETEXT,
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_lyghdb_djbh on sp_lyghdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_lyghdb_number on sp_lyghdb(length(djbh), djbh);
create index if not exists sp_lyghdb_bmbh on sp_lyghdb(bmbh);
create index if not exists sp_lyghdb_kdrq on sp_lyghdb(kdrq);

create table if not exists sp_lyghdjlb (
  -- Lines of requisition returns, quantities only, in entry order by id.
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
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_lyghdjlb_djbh on sp_lyghdjlb(djbh);
create index if not exists sp_lyghdjlb_spbh on sp_lyghdjlb(spbh);
