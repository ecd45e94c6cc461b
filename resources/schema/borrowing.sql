-- Borrowing and lending: borrow-in, return of borrowed goods, lend-out and return of lent goods.

create table if not exists sp_jrdb (
  -- Borrow-in documents: goods borrowed from a partner into warehouse ckbh.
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
create index if not exists sp_jrdb_djbh on sp_jrdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_jrdb_number on sp_jrdb(length(djbh), djbh);
create index if not exists sp_jrdb_wldwbh on sp_jrdb(wldwbh);
create index if not exists sp_jrdb_kdrq on sp_jrdb(kdrq);

create table if not exists sp_jrdjlb (
  -- Lines of borrow-in documents, in entry order by id.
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
create index if not exists sp_jrdjlb_djbh on sp_jrdjlb(djbh);
create index if not exists sp_jrdjlb_spbh on sp_jrdjlb(spbh);

create table if not exists sp_jrghdb (
  -- Returns of borrowed goods to the partner, out of warehouse ckbh.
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
create index if not exists sp_jrghdb_djbh on sp_jrghdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_jrghdb_number on sp_jrghdb(length(djbh), djbh);
create index if not exists sp_jrghdb_wldwbh on sp_jrghdb(wldwbh);
create index if not exists sp_jrghdb_kdrq on sp_jrghdb(kdrq);

create table if not exists sp_jrghdjlb (
  -- Lines of returns of borrowed goods, in entry order by id.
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
create index if not exists sp_jrghdjlb_djbh on sp_jrghdjlb(djbh);
create index if not exists sp_jrghdjlb_spbh on sp_jrghdjlb(spbh);

create table if not exists sp_jcdb (
  -- Lend-out documents: goods lent to a partner out of warehouse ckbh.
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
create index if not exists sp_jcdb_djbh on sp_jcdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_jcdb_number on sp_jcdb(length(djbh), djbh);
create index if not exists sp_jcdb_wldwbh on sp_jcdb(wldwbh);
create index if not exists sp_jcdb_kdrq on sp_jcdb(kdrq);

create table if not exists sp_jcdjlb (
  -- Lines of lend-out documents, in entry order by id.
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
create index if not exists sp_jcdjlb_djbh on sp_jcdjlb(djbh);
create index if not exists sp_jcdjlb_spbh on sp_jcdjlb(spbh);

create table if not exists sp_jcghdb (
  -- Returns of lent goods from the partner into warehouse ckbh.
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
create index if not exists sp_jcghdb_djbh on sp_jcghdb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_jcghdb_number on sp_jcghdb(length(djbh), djbh);
create index if not exists sp_jcghdb_wldwbh on sp_jcghdb(wldwbh);
create index if not exists sp_jcghdb_kdrq on sp_jcghdb(kdrq);

create table if not exists sp_jcghdjlb (
  -- Lines of returns of lent goods, in entry order by id.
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
create index if not exists sp_jcghdjlb_djbh on sp_jcghdjlb(djbh);
create index if not exists sp_jcghdjlb_spbh on sp_jcghdjlb(spbh);
