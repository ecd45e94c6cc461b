#include "documents/lending/lending_documents.h"

namespace lending {
namespace {

// Goods borrowed go back at the purchase price, goods lent out and taken back at the retail price.
QString defaultPriceKind(LendingType type) {
    return type == LendingType::ReturnBorrowed ? QStringLiteral("2") : QStringLiteral("6");
}

PartnerCallers callers(LendingType type, bool isNew) {
    switch (type) {
    case LendingType::ReturnBorrowed:
        return isNew ? PartnerCallers{55, 56, 31, 33} : PartnerCallers{57, 58, 32, 34};
    case LendingType::LendOut:
        return isNew ? PartnerCallers{59, 60, 33, 35} : PartnerCallers{61, 62, 34, 36};
    case LendingType::ReturnLent:
        return isNew ? PartnerCallers{63, 64, 27, 37} : PartnerCallers{65, 66, 28, 38};
    }
    return {};
}

constexpr LendingType kTypes[] = {LendingType::ReturnBorrowed, LendingType::LendOut, LendingType::ReturnLent};

// The pickers' routes of these editors, from their descriptors.
[[maybe_unused]] const bool routesNamed = [] {
    frames::registerLineRouteSource([] {
        QList<frames::LineRoute> routes;
        for (LendingType t : kTypes)
            for (auto mode : {frames::EditorMode::New, frames::EditorMode::Modify})
                routes << frames::editorPicks(lendingEditorDescriptor(t, mode)).routes();
        return routes;
    });
    return true;
}();

} // namespace

frames::DocumentEditorDescriptor lendingEditorDescriptor(LendingType type, frames::EditorMode mode) {
    return partnerEditorDescriptor(lendingRow(type), mode, callers(type, mode == frames::EditorMode::New),
                                   defaultPriceKind(type));
}

frames::EntrySettingsDescriptor lendingEntrySettings(LendingType type) {
    return partnerEntrySettings(lendingRow(type), defaultPriceKind(type));
}

} // namespace lending
