-- Identity of a database this program created.
insert into sp_xtbb (xtmc, xtbb) values ('norvaleinvfree', 'V2.06.07');
