/*
 * Renders a report of the series library as HTML by walking down its structure: ReportHtml joins
 * the blocks, Block builds a heading, paragraph or table, Row and Cell build the table's parts,
 * and MarkedHtml writes the words at the bottom. ResultsHtml first has the library compose the
 * report from the evaluation and lab groups with the system's locale. Text is escaped in
 * MarkedHtml alone, so the levels above must pass its result on without escaping it again.
 */
#include "ResultsText.h"

#include <algorithm>

#include "NumberText.h"
#include "ResultsReport.h"

namespace evaluation {

namespace {

const QString kTable = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\">");

}  // namespace

QString MarkedHtml(const series::MarkedText& text) {
  QString html;
  for (const series::Span& span : text) {
    // Escaped before the element is put around it, so that a "<" in the text stays text while the
    // markup added below takes effect.
    const QString words = Name(span.text).toHtmlEscaped();
    switch (span.mark) {
      case series::Mark::Plain:
        html += words;
        break;
      case series::Mark::Raised:
        html += QStringLiteral("<sup>%1</sup>").arg(words);
        break;
      case series::Mark::Lowered:
        html += QStringLiteral("<sub>%1</sub>").arg(words);
        break;
      case series::Mark::Strong:
        html += QStringLiteral("<b>%1</b>").arg(words);
        break;
    }
  }
  return html;
}

namespace {

// Looks for the ordinary space only; a name joined by no-break spaces counts as one word and is
// kept on one line by Cell.
bool HasBlank(const series::MarkedText& text) {
  return std::ranges::any_of(text, [](const series::Span& span) { return span.text.find(' ') != std::string::npos; });
}

// Cells never break inside a number, a unit or a name; other text breaks between words, and
// so does a name of several words ("Millikan 1916, Natrium"), which the narrow window needs.
QString Cell(const series::ReportCell& cell, const QString& tag) {
  switch (cell.kind) {
    case series::CellKind::Number:
      return QStringLiteral("<%1 align=\"right\" style=\"white-space:nowrap\">%2</%1>").arg(tag, MarkedHtml(cell.text));
    case series::CellKind::Name:
      if (HasBlank(cell.text)) return QStringLiteral("<%1>%2</%1>").arg(tag, MarkedHtml(cell.text));
      return QStringLiteral("<%1 style=\"white-space:nowrap\">%2</%1>").arg(tag, MarkedHtml(cell.text));
    case series::CellKind::Text:
      // The column span is read for Text cells alone; a Number or Name cell takes one column
      // whatever its value. The text is filled in last because chained arg() calls search the
      // result so far, and a "%2" inside the words would otherwise be replaced.
      if (cell.columns > 1)
        return QStringLiteral("<%1 colspan=\"%2\">%3</%1>").arg(tag).arg(cell.columns).arg(MarkedHtml(cell.text));
      return QStringLiteral("<%1>%2</%1>").arg(tag, MarkedHtml(cell.text));
  }
  return {};
}

// The tag is "th" for headings and "td" for body rows; Cell uses it for both the opening and the
// closing tag.
QString Row(const std::vector<series::ReportCell>& cells, const QString& tag) {
  QString html = QStringLiteral("<tr>");
  for (const series::ReportCell& cell : cells) html += Cell(cell, tag);
  return html + QStringLiteral("</tr>");
}

QString Block(const series::ReportBlock& block) {
  switch (block.kind) {
    case series::BlockKind::Heading:
      return QStringLiteral("<h3>%1</h3>").arg(MarkedHtml(block.text));
    // A warning gets the same markup as a paragraph, so any emphasis has to come from the marks in
    // its text.
    case series::BlockKind::Paragraph:
    case series::BlockKind::Warning:
      return QStringLiteral("<p>%1</p>").arg(MarkedHtml(block.text));
    case series::BlockKind::Table: {
      QString html = kTable + Row(block.table.headings, QStringLiteral("th"));
      for (const auto& row : block.table.rows) html += Row(row, QStringLiteral("td"));
      return html + QStringLiteral("</table>");
    }
  }
  // Reached only by a kind without a case above; such a block adds nothing to the report.
  return {};
}

}  // namespace

QString ReportHtml(const series::ResultsReport& report) {
  QString html;
  for (const series::ReportBlock& block : report.blocks) html += Block(block);
  return html;
}

QString ResultsHtml(const series::SeriesEvaluation& e, const std::vector<series::LabGroupResult>& lab) {
  return ReportHtml(series::ReportOf(e, lab, SystemLocale()));
}

}  // namespace evaluation
