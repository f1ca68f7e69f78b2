/*
 * Prints worksheets one to a page, measured in points. The task text starts at the top and the
 * questions end at the bottom, both laid out as rich text first because their heights decide how
 * much room the grid gets between them. PrintWorksheets scales the painter once for all pages, and
 * the drawing helpers count on that scale. Helpers that move the origin save and restore the
 * painter, so each part starts from the page's corner.
 */
#include "WorksheetPrint.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <cmath>

#include "NumberText.h"
#include "PrintedPage.h"
#include "ResultsText.h"

namespace evaluation {

namespace {

constexpr qreal kGap = 12;  // pt between the parts of the page

// A part of the page laid out to `width` points.
std::unique_ptr<QTextDocument> Part(const series::ResultsReport& report, qreal width) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
  document->setHtml(ReportHtml(report));
  // A width of -1 means no wrapping, which DrawAxisName uses to get a name on one line.
  document->setTextWidth(width);
  return document;
}

// An axis's name, its raised and lowered parts set as in the rest of the page.
void DrawAxisName(QPainter& painter, const std::string& marked, QPointF at, bool alignRight) {
  series::ResultsReport name;
  name.blocks.push_back({series::BlockKind::Paragraph, series::Marked(marked), {}});
  const auto document = Part(name, -1);
  // Without this the document's default margin would widen idealWidth and shift the name away from
  // `at`.
  document->setDocumentMargin(0);
  const qreal width = document->idealWidth();
  painter.save();
  // `at` is the left or the right end of the name: right-aligned at x = 400 with a width of 50, it
  // starts at 350.
  painter.translate(alignRight ? at.x() - width : at.x(), at.y());
  document->drawContents(&painter);
  painter.restore();
}

void DrawGrid(QPainter& painter, const lesson::WorksheetGrid& grid, const QRectF& area) {
  // The margins hold the lettering: 36 pt on the left for the voltage labels, 30 pt below for the
  // frequency labels and the axis name.
  const QRectF plot = area.adjusted(36, 6, -6, -30);
  // Rounded, not cut off: in doubles 0.3 / 0.1 gives slightly less than 3 and would lose a cell.
  // Each range must span at least one step and the label intervals must not be zero, since all of
  // them are divisors below.
  const int columns = static_cast<int>(std::lround((grid.highestFrequency - grid.lowestFrequency) / grid.frequencyStep));
  const int rows = static_cast<int>(std::lround((grid.highestVoltage - grid.lowestVoltage) / grid.voltageStep));
  // The painter counts in points: a pixel size is a size in points here.
  QFont labels(QStringLiteral("Liberation Sans"));
  labels.setPixelSize(8);
  painter.setFont(labels);
  const QPen minor(QColor(0xb0, 0xb0, 0xb0), 0.3);
  const QPen major(QColor(0x50, 0x50, 0x50), 0.6);
  for (int i = 0; i <= columns; ++i) {
    const qreal x = plot.left() + plot.width() * i / columns;
    const bool labelled = i % grid.frequencyLabelEvery == 0;
    painter.setPen(labelled ? major : minor);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    if (labelled) {
      painter.drawText(QRectF(x - 20, plot.bottom() + 2, 40, 12), Qt::AlignHCenter | Qt::AlignTop,
                       Fixed(grid.lowestFrequency + i * grid.frequencyStep, 0));
    }
  }
  for (int j = 0; j <= rows; ++j) {
    // The painter's y grows downwards, so the rows are counted up from the bottom: j = 0 is the
    // lowest voltage.
    const qreal y = plot.bottom() - plot.height() * j / rows;
    const bool labelled = j % grid.voltageLabelEvery == 0;
    painter.setPen(labelled ? major : minor);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    if (labelled) {
      painter.drawText(QRectF(plot.left() - 34, y - 6, 30, 12), Qt::AlignRight | Qt::AlignVCenter,
                       Fixed(grid.lowestVoltage + j * grid.voltageStep, 1));
    }
  }
  DrawAxisName(painter, grid.frequencyAxis, QPointF(plot.right(), plot.bottom() + 12), true);
  DrawAxisName(painter, grid.voltageAxis, QPointF(plot.left() + 4, plot.top() + 2), false);
}

}  // namespace

void PrintWorksheets(QPrinter& printer, const std::vector<lesson::Worksheet>& sheets) {
  UsePrintedPageLayout(printer);
  QPainter painter(&printer);
  // Points, so that the fonts and gaps read the same at any printer resolution.
  const QRectF page = printer.pageLayout().paintRect(QPageLayout::Point);
  // Device dots per point: at 600 dpi one point is 600 / 72, about 8.33 dots.
  const qreal scale = printer.resolution() / 72.0;
  painter.scale(scale, scale);
  const QRectF area(0, 0, page.width(), page.height());
  bool first = true;
  for (const lesson::Worksheet& sheet : sheets) {
    // The painter already starts on a page. Asking for a new one before each later sheet avoids a
    // blank page at either end.
    if (!first) printer.newPage();
    first = false;
    const auto task = Part(sheet.task, area.width());
    const auto questions = Part(sheet.questions, area.width());
    task->drawContents(&painter);
    // Example: on a page 780 pt high, questions of 150 start at 630. Below a task of 200 the grid
    // runs from 212 for 630 - 200 - 24 = 406 to 618, leaving 12 pt on both sides.
    const qreal questionsTop = area.bottom() - questions->size().height();
    DrawGrid(painter, sheet.grid,
             QRectF(area.left(), task->size().height() + kGap, area.width(),
                    questionsTop - task->size().height() - 2 * kGap));
    painter.save();
    painter.translate(0, questionsTop);
    questions->drawContents(&painter);
    painter.restore();
  }
}

}  // namespace evaluation
