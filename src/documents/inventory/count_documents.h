#pragma once

#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/document_types.h"
#include "frames/entry_settings.h"

class QPushButton;

// The stock count: its list, editors and settings.
namespace inventory {

const frames::DocumentTypeRow& countType();
frames::DocumentListSpec countListSpec();
frames::DocumentEditorDescriptor countEditorDescriptor(frames::EditorMode mode);
frames::EntrySettingsDescriptor countSettingsDescriptor();

// The stock rows of a warehouse as count lines: the book quantity, the counted one proposed
// (0 where the book is negative) and amounts at the price of the kind (Other: the purchase
// price), all unrounded.
QString countLoadStatement(frames::PriceKind priceKind);

// The count editors: the frame's editor with "删除全部&C" and the question before a count
// without lines is saved.
class CountEditor : public frames::DocumentEditorFrame {
    Q_OBJECT
public:
    explicit CountEditor(frames::EditorMode mode, QWidget* parent = nullptr);

    QPushButton* deleteAllButton() const { return SpeedButton6; }

public slots:
    void SpeedButton6Click();

protected:
    bool saveEmpty() override;
    void setLineButtons();
};

} // namespace inventory
