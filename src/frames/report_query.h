#pragma once

#include "frames/query_dialog.h"

#include <functional>

namespace frames {

class ReportWindowFrame;
class ReportQueryFrame;

struct ReportQuerySpec : QueryDialogSpec {
    QString reportClass; // the report window it fills
    // A fixed piece every condition starts with ("a.sfzf<>'Y'"), whatever the boxes hold.
    QString fixedCondition;
    // A member's own run, for statements that use the condition in several places;
    // by default the report runs its prefix, the condition and its tail. May throw.
    std::function<void(ReportQueryFrame& dialog, const db::Condition& condition)> run;
};

// The year box "年份" (DateTimePicker1) of the yearly reports.
QueryInput yearInput();

// The report query dialog: its inputs make a condition with every value bound, and OK
// reruns the report's ADOQuery1 with it. It stays open for further runs.
class ReportQueryFrame : public QueryDialogFrame {
    Q_OBJECT
public:
    explicit ReportQueryFrame(ReportQuerySpec descriptor, QWidget* parent = nullptr);
    ~ReportQueryFrame() override;

    const ReportQuerySpec& descriptor() const { return m_spec; }
    ReportWindowFrame* report() const;
    // The year of the year box (the current year without one).
    int chosenYear() const;

protected:
    void runQuery() override;

private:
    ReportQuerySpec m_spec;
};

} // namespace frames
