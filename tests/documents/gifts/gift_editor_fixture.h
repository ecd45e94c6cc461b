#pragma once

#include "support/editor_fixture.h"

#include "frames/document_editor.h"
#include "frames/document_types.h"
#include "shell/sp_public_unit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// The editors of the borrow-in, gift and requisition documents, and a document saved through
// them: of partner W1 where the type has a partner, else of the department 仓管部.
class GiftEditorFixture : public EditorFixture {
protected:
    void TearDown() override {
        bm_select = {};
        ry_select = {};
        EditorFixture::TearDown();
    }

    static void fillHeader(frames::DocumentEditorFrame& e, const char* warehouse = "总仓") {
        e.Edit1->setText(QStringLiteral("R1"));
        e.Edit1Exit();
        e.ComboBox120->setEditText(QString::fromUtf8(warehouse));
        e.Edit3->setText(QStringLiteral("W1"));
        e.Edit3Exit();
    }

    // A department chosen in the department picker: its number and name, or the root's two empty texts.
    void chooseDepartment(frames::DocumentEditorFrame& e, const QString& bmbh, const QString& bmmc) {
        QString shown;
        rec->onModal([&](QDialog* d) {
            shown = QString::fromLatin1(d->metaObject()->className());
            bm_select = {bmbh, bmmc, 2}; // 2: a node was chosen
            return int(QDialog::Accepted);
        });
        e.departmentButton->click();
        rec->onModal({});
        EXPECT_EQ(shown, QStringLiteral("Tsp_bmselect_frm"));
    }

    // A saved document in 总仓: P1 × 3 typed, P2 × 2 from the product picker under the new
    // editor's code `product`.
    QString enter(frames::DocumentType t, int product) {
        frames::DocumentEditorFrame* e = editor(t);
        if (frames::documentType(t).partner != frames::PartnerKind::None) {
            fillHeader(*e);
        } else {
            e->Edit1->setText(QStringLiteral("R1"));
            e->Edit1Exit();
            e->ComboBox120->setEditText(QStringLiteral("总仓"));
            chooseDepartment(*e, QStringLiteral("0001"), QStringLiteral("仓管部"));
        }
        addLine(*e, QStringLiteral("P1"));
        EXPECT_EQ(pick(*e, frames::PickerChannel::Product, product, QStringLiteral("P2")),
                  frames::LineOutcome::Added);
        type(*e, 0, "sl", QStringLiteral("3"));
        type(*e, 1, "sl", QStringLiteral("2"));
        EXPECT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        return e->Edit6->text();
    }

    void clearTables(frames::DocumentType t) {
        run(QStringLiteral("delete from %1").arg(frames::documentType(t).headerTable), {});
        run(QStringLiteral("delete from %1").arg(frames::documentType(t).lineTable), {});
    }
};
