/*
 * Turns a table model into HTML and draws a text document on a single A4 page, using the one page
 * layout that UsePrintedPageLayout defines.
 */
#include "PrintedPage.h"

#include <QPainter>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTextDocument>
#include <algorithm>

namespace evaluation {

QString TableHtml(const QStandardItemModel& model) {
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr>");
  for (int column = 0; column < model.columnCount(); ++column)
    html += QStringLiteral("<th>%1</th>").arg(model.headerData(column, Qt::Horizontal).toString().toHtmlEscaped());
  html += QStringLiteral("</tr>");
  for (int row = 0; row < model.rowCount(); ++row) {
    html += QStringLiteral("<tr>");
    for (int column = 0; column < model.columnCount(); ++column)
      html += QStringLiteral("<td>%1</td>").arg(model.index(row, column).data().toString().toHtmlEscaped());
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

void UsePrintedPageLayout(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(kPrintMargins, QPageLayout::Millimeter);
}

void PrintOnOnePage(QPrinter& printer, QTextDocument& page) {
  // The layout comes before the painter, whose viewport gives the area to fill.
  UsePrintedPageLayout(printer);
  QPainter painter(&printer);
  const QRect area = painter.viewport();
  // The smaller ratio lets both sides fit: an area of 1000 × 1500 and a page of 500 × 1000 give
  // min(2, 1.5) = 1.5, so 750 × 1500 is drawn.
  const qreal scale = std::min(area.width() / page.size().width(), area.height() / page.size().height());
  painter.scale(scale, scale);
  page.drawContents(&painter);
}

}  // namespace evaluation
