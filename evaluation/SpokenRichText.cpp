/*
 * Walks a document's blocks and fragments to build the spoken text, and hands it to assistive
 * technology through an accessibility factory. Qt offers the factory objects of many kinds, so a
 * property set on the browser marks those it should serve.
 */
#include "SpokenRichText.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "toolkit/AccessibleText.h"

namespace evaluation {

namespace {

constexpr char kSpoken[] = "quantoluxSpokenRichText";

// The main window's accessible text, read only and as a whole, fed with the spoken text.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* browser = qobject_cast<QTextBrowser*>(object);
  // Null leaves the object to Qt's other factories.
  if (browser == nullptr || !browser->property(kSpoken).toBool()) return nullptr;
  return new tk::AccessibleText(browser, QAccessible::EditableText,
                                [browser] { return SpokenText(*browser->document()); });
}

}  // namespace

QString SpokenText(const QTextDocument& document) {
  QString spoken;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) spoken += u'\n';
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      // A fragment has one format throughout, so a single mark in front covers the whole run.
      const QTextCharFormat::VerticalAlignment place = fragment.fragment().charFormat().verticalAlignment();
      if (place == QTextCharFormat::AlignSuperScript) spoken += u'^';
      if (place == QTextCharFormat::AlignSubScript) spoken += u'_';
      spoken += fragment.fragment().text();
    }
  }
  return spoken;
}

void SpeakRaisedAndLoweredIn(QTextBrowser& browser) {
  // The static's initialiser runs once, so further browsers do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
  browser.setProperty(kSpoken, true);
}

}  // namespace evaluation
