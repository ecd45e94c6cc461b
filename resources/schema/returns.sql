-- Sales returns and exchanges: headers keyed by djbh and their lines; chdh of a line names the delivery it comes from.

create table if not exists sp_xsthb (
  -- Sales returns: one row per document; approval puts the lines back into stock of ckbh.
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
  kfybh TEXT(100) COLLATE NOCASE,
  kfyxm TEXT(100) COLLATE NOCASE,
  zrbh TEXT(100) COLLATE NOCASE,
  zrxm TEXT(100) COLLATE NOCASE,
  gdybh TEXT(100) COLLATE NOCASE,
  gdyxm TEXT(100) COLLATE NOCASE,
  ywybh TEXT(100) COLLATE NOCASE,
  ywyxm TEXT(100) COLLATE NOCASE,
  bmbh TEXT(250) COLLATE NOCASE,
  bmmc TEXT(100) COLLATE NOCASE,
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE
);
create index if not exists sp_xsthb_djbh on sp_xsthb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_xsthb_number on sp_xsthb(length(djbh), djbh);
create index if not exists sp_xsthb_wldwbh on sp_xsthb(wldwbh);
create index if not exists sp_xsthb_kdrq on sp_xsthb(kdrq);

create table if not exists sp_xsthjlb (
  -- Lines of sales returns, in entry order by id.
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
  dddh TEXT(100) COLLATE NOCASE,
  chdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_xsthjlb_djbh on sp_xsthjlb(djbh);
create index if not exists sp_xsthjlb_spbh on sp_xsthjlb(spbh);

create table if not exists sp_xshhb (
  -- Sales exchanges: one row per document; approval takes the lines out of stock of ckbh.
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
  kfybh TEXT(100) COLLATE NOCASE,
  kfyxm TEXT(100) COLLATE NOCASE,
  zrbh TEXT(100) COLLATE NOCASE,
  zrxm TEXT(100) COLLATE NOCASE,
  gdybh TEXT(100) COLLATE NOCASE,
  gdyxm TEXT(100) COLLATE NOCASE,
  ywybh TEXT(100) COLLATE NOCASE,
  ywyxm TEXT(100) COLLATE NOCASE,
  bmbh TEXT(250) COLLATE NOCASE,
  bmmc TEXT(100) COLLATE NOCASE,
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE
);
create index if not exists sp_xshhb_djbh on sp_xshhb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_xshhb_number on sp_xshhb(length(djbh), djbh);
create index if not exists sp_xshhb_wldwbh on sp_xshhb(wldwbh);
create index if not exists sp_xshhb_kdrq on sp_xshhb(kdrq);

create table if not exists sp_xshhjlb (
  -- Lines of sales exchanges, in entry order by id.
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
  dddh TEXT(100) COLLATE NOCASE,
  chdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_xshhjlb_djbh on sp_xshhjlb(djbh);
create index if not exists sp_xshhjlb_spbh on sp_xshhjlb(spbh);
