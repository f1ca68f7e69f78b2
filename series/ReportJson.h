#pragma once
// The results report as JSON, for the page, which builds its results from it as the
// desktop builds its HTML. Shape: {"blocks": [block…]} with
//   block: {"kind": "heading" | "paragraph" | "warning", "text": [span…]}
//          or {"kind": "table", "headings": [cell…], "rows": [[cell…]…]}
//   cell:  {"kind": "text" | "name" | "number", "columns": n, "text": [span…]}
//   span:  {"text": "…", "mark": "plain" | "raised" | "lowered" | "strong"}

#include <string>

#include "JsonWriter.h"
#include "ResultsReport.h"

namespace series {

std::string ReportJson(const ResultsReport& report);
// Marked text as an array of spans, for other documents the page builds alike.
void WriteSpans(json::JsonWriter& json, const MarkedText& text);

}  // namespace series
