-- The catalogue of the data clearing: one row per item of the clearing tree, parents before
-- children. pxbh is the item's outline (2 characters a level), bm the tables it empties
-- ("/" between them, empty for a group), qkmc its caption (some captions also restart a
-- number series and drop a document list's settings). Runs on every open: rows are matched
-- by outline, so a newer program brings its items to an older database and keeps rows it
-- does not know.
create temp table if not exists clearing_catalog (pxbh TEXT, qkmc TEXT, bm TEXT, px INTEGER);
delete from temp.clearing_catalog;
insert into temp.clearing_catalog (pxbh, qkmc, bm, px) values
  ('01', '基础信息', '', 10),
  ('0101', '部门信息', 'sp_bmb', 20),
  ('0102', '人员信息', 'sp_ryb', 30),
  ('0103', '仓库信息', 'sp_ckb', 40),
  ('0104', '地区信息', 'sp_dqb', 50),
  ('0105', '行业信息', 'sp_hyb', 60),
  ('0106', '往来单位分类', 'sp_wldwflb', 70),
  ('0107', '往来单位信息', 'sp_wldwb/sp_wldw_lxrb/sp_sp_khb/sp_sp_gysb', 80),
  ('0108', '商品分类信息', 'sp_flb', 90),
  ('0109', '商品单位信息', 'sp_dwb', 100),
  ('0110', '商品信息', 'sp_spb/sp_spkcb/sp_sp_khb/sp_sp_gysb', 110),
  ('0111', '结帐方式', 'sp_jzfsb', 120),
  ('0112', '往来单位来源', 'sp_wldwlyb', 130),
  ('0113', '支付方式', 'sp_zffsb', 140),
  ('0114', '账户信息', 'sp_zhxxb', 150),
  ('02', '采购管理', '', 200),
  ('0201', '采购订单', 'sp_cgddb/sp_cgddjlb', 210),
  ('0202', '采购进货', 'sp_cgzhb/sp_cgzhjlb', 220),
  ('0203', '采购换货', 'sp_cghhb/sp_cghhjlb', 230),
  ('03', '销售管理', '', 300),
  ('0301', '销售报价', 'sp_xsbjb/sp_xsbjjlb', 310),
  ('0302', '销售订单', 'sp_xsddb/sp_xsddjlb', 320),
  ('0303', '销售出货', 'sp_xschb/sp_xschjlb', 330),
  ('0304', '销售退货', 'sp_xsthb/sp_xsthjlb', 340),
  ('0305', '销售换货', 'sp_xshhb/sp_xshhjlb', 350),
  ('04', '库存管理', '', 400),
  ('0401', '商品调拨', 'sp_spdbb/sp_spdbjlb', 410),
  ('0402', '商品报损', 'sp_spbsb/sp_spbsjlb', 420),
  ('0403', '商品报溢', 'sp_spbyb/sp_spbyjlb', 430),
  ('0404', '其它入库', 'sp_qtrkb/sp_qtrkjlb', 440),
  ('0405', '其它出库', 'sp_qtckb/sp_qtckjlb', 450),
  ('0406', '商品盘点', 'sp_sppdb/sp_sppdjlb', 460),
  ('0407', '商品库存信息', 'sp_spkcb', 470),
  ('05', '应收应付', '', 500),
  ('0501', '收款单', 'sp_skdb/sp_skdjlb', 510),
  ('0502', '付款单', 'sp_fkdb/sp_fkdjlb', 520),
  ('06', '借入借出', '', 600),
  ('0601', '借入单', 'sp_jrdb/sp_jrdjlb', 610),
  ('0602', '借入归还单', 'sp_jrghdb/sp_jrghdjlb', 620),
  ('0603', '借出单', 'sp_jcdb/sp_jcdjlb', 630),
  ('0604', '借出归还单', 'sp_jcghdb/sp_jcghdjlb', 640),
  ('07', '领用与赠品', '', 700),
  ('0701', '领用单', 'sp_lydb/sp_lydjlb', 710),
  ('0702', '领用归还单', 'sp_lyghdb/sp_lyghdjlb', 720),
  ('0703', '获赠单', 'sp_hzdb/sp_hzdjlb', 730),
  ('0704', '赠送单', 'sp_zsdb/sp_zsdjlb', 740),
  ('08', '系统管理', '', 800),
  ('0801', '权限设置', '', 810),
  ('0802', '操作日志', 'sp_czrzb', 820);
-- Only rows that differ are written, so an open on an up-to-date file changes no page.
update sp_sjqkb set qkmc = c.qkmc, bm = c.bm, px = c.px
  from temp.clearing_catalog c where c.pxbh = sp_sjqkb.pxbh
  and (sp_sjqkb.qkmc is not c.qkmc or sp_sjqkb.bm is not c.bm or sp_sjqkb.px is not c.px);
insert into sp_sjqkb (pxbh, qkmc, bm, px)
  select c.pxbh, c.qkmc, c.bm, c.px from temp.clearing_catalog c
  where not exists (select 1 from sp_sjqkb t where t.pxbh = c.pxbh) order by c.px;
drop table temp.clearing_catalog;
