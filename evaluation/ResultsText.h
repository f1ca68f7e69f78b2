#pragma once
// The results report of the series library as HTML, for the results view and the print;
// any report-shaped document (the worksheet) the same way.

#include <QString>
#include <QStringList>

#include "LabData.h"
#include "MarkedText.h"
#include "PlanckEvaluation.h"
#include "ResultsReport.h"

namespace evaluation {

// Marked text as HTML: raised and lowered parts, emphasis; names escaped.
QString MarkedHtml(const series::MarkedText& text);

QString ReportHtml(const series::ResultsReport& report);
// With the groups of own lab data after the simulation's results.
QString ResultsHtml(const series::SeriesEvaluation& evaluation, const std::vector<series::LabGroupResult>& lab = {});

}  // namespace evaluation
