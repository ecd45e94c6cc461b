-- Stock on hand per product and warehouse, and the partner-product links.
create table if not exists sp_spkcb (
  -- Stock of each product spbh in each warehouse ckbh: kcsl on hand, qcsl opening, rksl received, cksl issued.
  spbh TEXT(100) COLLATE NOCASE,
  ckbh TEXT(100) COLLATE NOCASE,
  kcsl REAL DEFAULT 0,
  qcsl REAL DEFAULT 0,
  rksl REAL DEFAULT 0,
  cksl REAL DEFAULT 0
);
create index if not exists sp_spkcb_spbh on sp_spkcb(spbh, ckbh);

create table if not exists sp_sp_khb (
  khbh TEXT(100) COLLATE NOCASE,
  spbh TEXT(100) COLLATE NOCASE,
  spdj REAL,
  khlh TEXT(100) COLLATE NOCASE,
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_sp_khb_khbh on sp_sp_khb(khbh);

create table if not exists sp_sp_gysb (
  gysbh TEXT(100) COLLATE NOCASE,
  spbh TEXT(100) COLLATE NOCASE,
  spdj REAL,
  gyslh TEXT(100) COLLATE NOCASE,
  bz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_sp_gysb_gysbh on sp_sp_gysb(gysbh);
