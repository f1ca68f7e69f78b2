/*
 * Joins the report's paragraph and warning blocks into a single string, in report order.
 */
#include "SpokenSummary.h"

namespace speech {

std::string SpokenSummary(const series::ResultsReport& report) {
  std::string spoken;
  for (const series::ReportBlock& block : report.blocks) {
    if (block.kind != series::BlockKind::Paragraph && block.kind != series::BlockKind::Warning) continue;
    // A space goes between blocks, none before the first.
    if (!spoken.empty()) spoken += ' ';
    spoken += series::SpokenText(block.text);
  }
  return spoken;
}

}  // namespace speech
