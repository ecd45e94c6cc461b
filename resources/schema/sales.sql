-- Sales: quotations, orders and deliveries, each a header keyed by djbh and its lines.

create table if not exists sp_xsbjb (
  -- Sales quotations: one row per document.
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
  kfybh TEXT(100) COLLATE NOCASE,
  kfyxm TEXT(100) COLLATE NOCASE,
  zrbh TEXT(100) COLLATE NOCASE,
  zrxm TEXT(100) COLLATE NOCASE,
  gdybh TEXT(100) COLLATE NOCASE,
  gdyxm TEXT(100) COLLATE NOCASE,
  ywybh TEXT(100) COLLATE NOCASE,
  ywyxm TEXT(100) COLLATE NOCASE,
  bmbh TEXT(250) COLLATE NOCASE,
  bmmc TEXT(100) COLLATE NOCASE
);
create index if not exists sp_xsbjb_djbh on sp_xsbjb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_xsbjb_number on sp_xsbjb(length(djbh), djbh);
create index if not exists sp_xsbjb_wldwbh on sp_xsbjb(wldwbh);
create index if not exists sp_xsbjb_kdrq on sp_xsbjb(kdrq);

create table if not exists sp_xsbjjlb (
  -- Lines of sales quotations, in entry order by id.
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
create index if not exists sp_xsbjjlb_djbh on sp_xsbjjlb(djbh);
create index if not exists sp_xsbjjlb_spbh on sp_xsbjjlb(spbh);
-- The summary reports total the lines of a document by product from this index alone.
create index if not exists sp_xsbjjlb_djbh_totals on sp_xsbjjlb(djbh, spbh, sl, je);

create table if not exists sp_xsddb (
  -- Sales orders: one row per document; fkqx is the payment due date, wldwdh the customer's own
  -- order number.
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
  kfybh TEXT(100) COLLATE NOCASE,
  kfyxm TEXT(100) COLLATE NOCASE,
  zrbh TEXT(100) COLLATE NOCASE,
  zrxm TEXT(100) COLLATE NOCASE,
  gdybh TEXT(100) COLLATE NOCASE,
  gdyxm TEXT(100) COLLATE NOCASE,
  ywybh TEXT(100) COLLATE NOCASE,
  ywyxm TEXT(100) COLLATE NOCASE,
  bmbh TEXT(250) COLLATE NOCASE,
  bmmc TEXT(100) COLLATE NOCASE
);
create index if not exists sp_xsddb_djbh on sp_xsddb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_xsddb_number on sp_xsddb(length(djbh), djbh);
create index if not exists sp_xsddb_wldwbh on sp_xsddb(wldwbh);
create index if not exists sp_xsddb_kdrq on sp_xsddb(kdrq);

create table if not exists sp_xsddjlb (
  -- Lines of sales orders, in entry order by id.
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
create index if not exists sp_xsddjlb_djbh on sp_xsddjlb(djbh);
create index if not exists sp_xsddjlb_spbh on sp_xsddjlb(spbh);
-- The summary reports total the lines of a document by product from this index alone.
create index if not exists sp_xsddjlb_djbh_totals on sp_xsddjlb(djbh, spbh, sl, je);

create table if not exists sp_xschb (
  -- Sales deliveries: one row per document; approval takes the lines out of stock of ckbh. yje is
  -- what payments received have settled so far; sfone and sftwo turn Y once a return or an exchange
  -- has taken lines of the delivery. The delivery editors write no contact, tax, due date, customer
  -- order number or staff columns; the pickers and reports read them.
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
  yje REAL DEFAULT 0,
  ckbh TEXT(100) COLLATE NOCASE,
  ckmc TEXT(100) COLLATE NOCASE,
  sfone TEXT(100) COLLATE NOCASE DEFAULT 'N',
  sftwo TEXT(100) COLLATE NOCASE DEFAULT 'N'
);
create index if not exists sp_xschb_djbh on sp_xschb(djbh);
-- The list's newest documents first: the longest number, then the greatest.
create index if not exists sp_xschb_number on sp_xschb(length(djbh), djbh);
create index if not exists sp_xschb_wldwbh on sp_xschb(wldwbh);
create index if not exists sp_xschb_kdrq on sp_xschb(kdrq);

create table if not exists sp_xschjlb (
  -- Lines of sales deliveries, in entry order by id; dddh names the sales order a line comes from;
  -- sqdh and zk are read by the modify editor and written by none.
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
  sqdh TEXT(100) COLLATE NOCASE,
  zk REAL
);
create index if not exists sp_xschjlb_djbh on sp_xschjlb(djbh);
create index if not exists sp_xschjlb_spbh on sp_xschjlb(spbh);
-- The summary reports total the lines of a document by product from this index alone.
create index if not exists sp_xschjlb_djbh_totals on sp_xschjlb(djbh, spbh, sl, je);
