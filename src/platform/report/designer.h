#pragma once

#include "platform/report/layout.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace report {

class DesignCanvas;
class Report;

// The layout designer: bands and objects in a tree and on a page, a property panel for the
// selected object, adding and removing memos and data columns, saving to the report folder.
// It edits a copy; the report takes the layout when it is saved.
class DesignerDialog : public QDialog {
    Q_OBJECT
public:
    explicit DesignerDialog(Report* report, QWidget* parent = nullptr);
    ~DesignerDialog() override;

    const Layout& layout() const { return m_layout; }
    bool isModified() const { return m_modified; }
    bool selectObject(const QString& name);
    void selectBand(Band::Type type);
    ReportObject* selectedObject();
    Band* selectedBand();

    // Moves the selected object to (x, y) mm within its band, as a drag does.
    void moveSelected(double x, double y);

public slots:
    void addMemo();
    void addColumn(); // asks for field, title, width and mask
    void addColumnSpec(const ColumnSpec& c);
    void deleteSelected();
    void deleteColumn(); // the data column under the selected object
    void addBand();      // the type chosen in the band box
    void deleteBand();   // the selected band
    [[nodiscard]] bool save();
    void reject() override;

private:
    void select(int band, int object);
    void rebuildTree();
    void loadProperties();
    void applyProperties();
    void applyName();
    void applyPage();
    void changed();
    QString itemText(const ReportObject& o) const;

    Report* m_report;
    Layout m_layout;
    int m_band = -1;
    int m_object = -1;
    bool m_modified = false;
    bool m_loading = false;

    QTreeWidget* m_tree;
    DesignCanvas* m_canvas;
    QLineEdit* m_name;
    QPlainTextEdit* m_text;
    QDoubleSpinBox* m_x;
    QDoubleSpinBox* m_y;
    QDoubleSpinBox* m_w;
    QDoubleSpinBox* m_h;
    QComboBox* m_font;
    QDoubleSpinBox* m_size;
    QCheckBox* m_bold;
    QCheckBox* m_italic;
    QCheckBox* m_frame;
    QCheckBox* m_wrap;
    QComboBox* m_align;
    QLineEdit* m_mask;
    QDoubleSpinBox* m_bandHeight;
    QCheckBox* m_landscape;
    QComboBox* m_bandType;
    QComboBox* m_paper;
    QDoubleSpinBox* m_margins[4];
    QLabel* m_status;
    QWidget* m_objectBox;
};

} // namespace report
