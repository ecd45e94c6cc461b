/*
 * Declares the preview dialog, whose paging slots all meet in setPage and whose drawing is done by
 * showPage.
 */
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

class Report;

// The print preview: one page at a time, zoom, paging, printing and PDF export.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(Report* report, QWidget* parent = nullptr);

    int currentPage() const { return m_page; } // 0-based
    double zoom() const;                       // 1.0 = 100 %

public slots:
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void setPage(int page);
    void setZoomIndex(int index);
    void printReport();
    void exportPdfFile();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showPage();
    bool fitsWidth() const;

    // Not owned and never null; it must outlive the dialog, since paging, zooming, printing and
    // export all read it.
    Report* m_report;
    int m_page = 0;
    // Null until the constructor makes it, which fitsWidth tests, as it does for m_zoom.
    QScrollArea* m_area = nullptr;
    QLabel* m_view;
    QLabel* m_pageLabel;
    QComboBox* m_zoom = nullptr;
    QPushButton* m_first;
    QPushButton* m_prior;
    QPushButton* m_next;
    QPushButton* m_last;
};

} // namespace report
