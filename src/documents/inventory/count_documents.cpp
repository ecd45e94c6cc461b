#include "documents/inventory/count_documents.h"

namespace inventory {

using frames::Footer;
using frames::Mask;
using frames::reportColumn;

const frames::DocumentTypeRow& countType() { return frames::documentType(frames::DocumentType::Sppd); }

frames::DocumentListSpec countListSpec() {
    frames::DocumentListSpec s = frames::documentListSpec(countType());
    s.headerColumns = {reportColumn("djbh", "单据编号", 100, Mask::Plain, Footer::None, "记录数"),
                       reportColumn("ckmc", "盘点仓库", 80, Mask::Plain, Footer::Count),
                       reportColumn("kdrq", "盘点日期", 70, Mask::Date),
                       reportColumn("ze", "盘点总额", 60, Mask::Amount, Footer::Sum),
                       reportColumn("sfsh", "审核", 40),
                       reportColumn("shrxm", "审核人", 60),
                       reportColumn("sfzf", "作废", 40),
                       reportColumn("zfrxm", "作废人", 60),
                       reportColumn("jbrxm", "经办人", 60),
                       reportColumn("czyxm", "操作员", 60),
                       reportColumn("czrq", "操作日期", 110),
                       reportColumn("shrq", "审核日期", 110),
                       reportColumn("zfrq", "作废日期", 110),
                       reportColumn("bz", "备注", 200)};
    const auto quantity = [](const char* f, const char* t) {
        return reportColumn(f, t, 60, Mask::Quantity, Footer::Sum, "总计");
    };
    const auto amount = [](const char* f, const char* t) {
        return reportColumn(f, t, 60, Mask::Amount, Footer::Sum, "总额");
    };
    s.lineColumns = {reportColumn("spbh", "商品编号", 60, Mask::Plain, Footer::Count, "记录数"),
                     reportColumn("spmc", "商品名称", 100),
                     reportColumn("spgg", "商品规格", 60),
                     reportColumn("spflmc", "分类名称", 60),
                     reportColumn("spdwmc", "单位", 60),
                     quantity("qcsl", "期初数量"),
                     quantity("kcsl", "库存数量"),
                     quantity("pdsl", "盘点数量"),
                     quantity("sysl", "损溢数量"),
                     reportColumn("dj", "单价", 60, Mask::Price),
                     amount("qcje", "期初金额"),
                     amount("kcje", "库存金额"),
                     amount("pdje", "盘点金额"),
                     amount("syje", "损溢金额"),
                     reportColumn("bz", "备注", 150)};
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo26", "bz"}, std::pair{"Memo14", "ckmc"}})
        s.memos << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    s.amountField = QStringLiteral("pdje");
    // The editors and the dialogs of the count are not written yet.
    s.newEditor.clear();
    s.modifyEditor.clear();
    s.queryDialog.clear();
    s.settingsDialog.clear();
    return s;
}

} // namespace inventory
