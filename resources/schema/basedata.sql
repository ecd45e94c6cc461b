-- Base data: code trees, products, staff, partners, code lists, accounts, company.
create table if not exists sp_flb (flbh TEXT(250) COLLATE NOCASE, flmc TEXT(100) COLLATE NOCASE);
create index if not exists sp_flb_flbh on sp_flb(flbh);
create table if not exists sp_bmb (bmbh TEXT(250) COLLATE NOCASE, bmmc TEXT(100) COLLATE NOCASE);
create table if not exists sp_dqb (dqbh TEXT(250) COLLATE NOCASE, dqmc TEXT(100) COLLATE NOCASE);
create table if not exists sp_hyb (hybh TEXT(250) COLLATE NOCASE, hymc TEXT(100) COLLATE NOCASE);
create table if not exists sp_wldwflb (flbh TEXT(250) COLLATE NOCASE, flmc TEXT(100) COLLATE NOCASE);

create table if not exists sp_spb (
  spbh TEXT(100) COLLATE NOCASE,
  spmc TEXT(100) COLLATE NOCASE,
  sptxm TEXT(100) COLLATE NOCASE,
  spgg TEXT(100) COLLATE NOCASE,
  spdwmc TEXT(100) COLLATE NOCASE,
  spflbh TEXT(250) COLLATE NOCASE,
  spflmc TEXT(100) COLLATE NOCASE,
  spkcxx REAL,
  spkcsx REAL,
  spcbj REAL,
  spjj REAL,
  spbj REAL,
  spzdbj REAL,
  sppfj REAL,
  spsj REAL,
  spbz TEXT(250) COLLATE NOCASE,
  spty TEXT(100) COLLATE NOCASE DEFAULT 'N'
);
create index if not exists sp_spb_spbh on sp_spb(spbh);
create index if not exists sp_spb_spflbh on sp_spb(spflbh);
create index if not exists sp_spb_spmc on sp_spb(spmc);

create table if not exists sp_ryb (
  rybh TEXT(100) COLLATE NOCASE,
  ryxm TEXT(100) COLLATE NOCASE,
  bmbh TEXT(100) COLLATE NOCASE,
  rybm TEXT(100) COLLATE NOCASE,
  ryzw TEXT(100) COLLATE NOCASE,
  ryty TEXT(100) COLLATE NOCASE DEFAULT 'N',
  rybz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_ryb_rybh on sp_ryb(rybh);

create table if not exists sp_wldwb (
  wldwbh TEXT(100) COLLATE NOCASE,
  wldwmc TEXT(100) COLLATE NOCASE,
  dh TEXT(100) COLLATE NOCASE,
  dz TEXT(100) COLLATE NOCASE,
  yb TEXT(100) COLLATE NOCASE,
  cz TEXT(100) COLLATE NOCASE,
  bz TEXT(250) COLLATE NOCASE,
  dqbh TEXT(250) COLLATE NOCASE,
  dqmc TEXT(100) COLLATE NOCASE,
  ty TEXT(100) COLLATE NOCASE DEFAULT 'N',
  jzfs TEXT(100) COLLATE NOCASE,
  qygm TEXT(100) COLLATE NOCASE,
  qyxz TEXT(100) COLLATE NOCASE,
  jycp TEXT(100) COLLATE NOCASE,
  hybh TEXT(250) COLLATE NOCASE,
  hymc TEXT(100) COLLATE NOCASE,
  jyzt TEXT(100) COLLATE NOCASE,
  flbh TEXT(250) COLLATE NOCASE,
  flmc TEXT(100) COLLATE NOCASE,
  wldwly TEXT(100) COLLATE NOCASE,
  dgrs REAL,
  zczj REAL,
  zcrq DATETEXT,
  kfrq DATETEXT,
  cjrq DATETEXT,
  zzrq DATETEXT,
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
  hsl REAL
);
create index if not exists sp_wldwb_wldwbh on sp_wldwb(wldwbh);

create table if not exists sp_wldw_lxrb (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  wldwbh TEXT(100) COLLATE NOCASE,
  xm TEXT(100) COLLATE NOCASE,
  bm TEXT(100) COLLATE NOCASE,
  lxdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_wldw_lxrb_wldwbh on sp_wldw_lxrb(wldwbh);

create table if not exists sp_dwb (dwmc TEXT(100) COLLATE NOCASE);
create table if not exists sp_ckb (ckbh TEXT(100) COLLATE NOCASE, ckmc TEXT(100) COLLATE NOCASE);
create index if not exists sp_ckb_ckbh on sp_ckb(ckbh);
create index if not exists sp_ckb_ckmc on sp_ckb(ckmc);
create table if not exists sp_jzfsb (jzfs TEXT(100) COLLATE NOCASE);
create table if not exists sp_wldwlyb (wldwly TEXT(100) COLLATE NOCASE);
create table if not exists sp_zffsb (zffs TEXT(100) COLLATE NOCASE);

create table if not exists sp_zhxxb (
  zhmc TEXT(100) COLLATE NOCASE,
  zh TEXT(100) COLLATE NOCASE,
  khr TEXT(100) COLLATE NOCASE,
  khh TEXT(100) COLLATE NOCASE,
  bz TEXT(250) COLLATE NOCASE
);

create table if not exists sp_gsxxb (
  gsmc TEXT(100) COLLATE NOCASE,
  gsdz TEXT(100) COLLATE NOCASE,
  frdb TEXT(100) COLLATE NOCASE,
  lxdh TEXT(100) COLLATE NOCASE,
  gscz TEXT(100) COLLATE NOCASE,
  yzbm TEXT(100) COLLATE NOCASE,
  gswz TEXT(100) COLLATE NOCASE,
  bz TEXT(250) COLLATE NOCASE
);
