#pragma once

#include "frames/document_types.h"
#include "platform/db/error.h"

#include <QString>
#include <QVariant>

namespace frames {

// The tables and texts of one document type that the commands use.
struct PostingRules {
    QString headerTable, lineTable; // "sp_cgzhb", "sp_cgzhjlb"
    StockEffect stock = StockEffect::None;
    // Settlement: the header table whose open amount yje the lines' dh name.
    QString settledTable;
    // Confirmations, by command; a settlement without lines asks the plain ones.
    QString askAudit, askVoid, askReverse;
    QString plainAudit, plainVoid, plainReverse;
    // The failure of a line names its product, or for a settlement the document it names.
    QString lineFailure = QStringLiteral("保存商品编号");
    // A line that would take a figure past the limit, by what it names (%1).
    QString rangeFailure = QStringLiteral("商品编号%1的库存超出允许范围!");
};

// The posting of a type, from its row.
PostingRules postingRules(const DocumentTypeRow& type);

// Why a command may not run on a document. The list, the pickers and the service share it;
// the frames turn it into the user's text.
enum class Refusal {
    None,
    NoData,       // the document is gone
    Approved,     // approved already (or meanwhile)
    NotApproved,  // void or reverse of an unapproved document
    Voided,       // voided already
    DamagedFlags, // sfsh or sfzf hold neither "Y" nor "N"
    CountPending, // a stock count of one of its warehouses is not approved
    RereadFailed, // the stored document could not be read
    OutOfRange,   // a line would take a stock figure or a paid amount past the figure limit
};

// The refusal for stored flags; damaged flags refuse.
Refusal flagRefusal(DocumentCommand command, const QVariant& sfsh, const QVariant& sfzf);
// The refusal for the flags of a list row as shown: only a plain "Y" or "N" refuses here.
Refusal shownRefusal(DocumentCommand command, const QString& sfsh, const QString& sfzf);

enum class PostingResult { Done, Refused, Cancelled, Failed };

// What a check or a posting came to. failedLine names the line's product (or the settled
// document) when a line failed.
struct PostingOutcome {
    PostingResult result = PostingResult::Done;
    Refusal refusal = Refusal::None;
    QString failedLine;
    bool hasLines = false;
};

// The warehouses a document moves: its one warehouse, or out of `out` into `in`.
struct DocumentWarehouses {
    QString out, in;
};

// Re-reads the document and tests its stored flags and the stock-count guard of its
// warehouses; Done when the command may be asked.
PostingOutcome checkDocument(const PostingRules& rules, DocumentCommand command, const QString& djbh);

// Runs the command in one transaction: tests the stored flags again (another window may
// have acted meanwhile), moves what the effect moves and sets the flags. No message.
PostingOutcome postDocument(const PostingRules& rules, DocumentCommand command, const QString& djbh);

// What applyDocumentCommand throws when a line would take a figure past the figure limit.
class FigureOutOfRange : public db::Error {
public:
    using db::Error::Error;
};

// The effect's change and the flag change alone, without checks; throws db::Error (with
// the failing line in lineFailure) and leaves the transaction to the caller.
void applyDocumentCommand(const PostingRules& rules, DocumentCommand command, const QString& djbh,
                          const DocumentWarehouses& warehouses, QString* lineFailure = nullptr);
void applyDocumentCommand(const PostingRules& rules, DocumentCommand command, const QString& djbh,
                          const QString& ckbh, QString* lineFailure = nullptr);

} // namespace frames
