-- Administration: operators, roles, rights, log, settings, numbering, identity.
create table if not exists sp_czyb (
  czybh TEXT(100) COLLATE NOCASE,
  czyxm TEXT(100) COLLATE NOCASE,
  czymm TEXT,
  czyqx TEXT COLLATE NOCASE
);
create index if not exists sp_czyb_czybh on sp_czyb(czybh);

create table if not exists sp_jsqxb (
  jsmc TEXT(100) COLLATE NOCASE,
  jsqx TEXT COLLATE NOCASE
);

create table if not exists sp_xtqxb (
  qxbh TEXT(100) COLLATE NOCASE,
  pxbh TEXT(100) COLLATE NOCASE,
  qxmc TEXT(100) COLLATE NOCASE,
  px INTEGER
);
create index if not exists sp_xtqxb_qxbh on sp_xtqxb(qxbh);

create table if not exists sp_czrzb (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  czrq DATETEXT,
  czybh TEXT(100) COLLATE NOCASE,
  czyxm TEXT(100) COLLATE NOCASE,
  nrms TEXT(100) COLLATE NOCASE,
  jsjmc TEXT(100) COLLATE NOCASE,
  ipdz TEXT(100) COLLATE NOCASE
);

create table if not exists sp_sjqkb (
  bm TEXT(250) COLLATE NOCASE,
  pxbh TEXT(100) COLLATE NOCASE,
  qkmc TEXT(100) COLLATE NOCASE,
  px INTEGER
);

create table if not exists sp_kdszb (
  gjz TEXT(100) COLLATE NOCASE,
  mc TEXT(100) COLLATE NOCASE,
  bt TEXT(100) COLLATE NOCASE,
  sz TEXT(250) COLLATE NOCASE
);
create index if not exists sp_kdszb_gjz on sp_kdszb(gjz);

create table if not exists sp_szb (
  gjz TEXT(100) COLLATE NOCASE,
  mc TEXT(100) COLLATE NOCASE,
  sz INTEGER
);

create table if not exists sp_xtbb (
  xtmc TEXT(100) COLLATE NOCASE,
  xtbb TEXT(100) COLLATE NOCASE
);

create table if not exists sp_lsh (
  dh TEXT(100) COLLATE NOCASE,
  lsh TEXT(100) COLLATE NOCASE,
  mc TEXT(100) COLLATE NOCASE,
  zhdh TEXT(100) COLLATE NOCASE
);
create index if not exists sp_lsh_dh on sp_lsh(dh);
