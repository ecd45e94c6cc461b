#pragma once

#include "frames/report_window.h"

namespace chart {
class BarChart;
}

// The year's purchase amounts month by month, in a list beside a bar chart.
class Tsp_nfcgeb_frm : public frames::ReportWindowFrame {
    Q_OBJECT
public:
    explicit Tsp_nfcgeb_frm(QWidget* parent = nullptr);

    chart::BarChart* DBChart1 = nullptr;
    QAction* MenuItem1 = nullptr; // the list as a workbook
    QAction* MenuItem3 = nullptr; // the chart as a picture
    // The title the printed report carries.
    QString YearlyReportTitle = QStringLiteral("采购额表");

    // After a query of year: titles of the chart and the printed report, bars from the rows.
    void showYear(int year);
    // Bars from the rows of ADOQuery1.
    void bindSeries();

public slots:
    void MenuItem1Click();
    void MenuItem3Click();

protected:
    void beforePreview(report::Report& report) override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_seriesBound = false;
};

extern Tsp_nfcgeb_frm* sp_nfcgeb_frm;
