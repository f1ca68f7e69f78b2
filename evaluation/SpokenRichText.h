#pragma once
// Rich text as a screen reader should hear it. The plain text of "10<sup>14</sup> Hz"
// reads "1014 Hz"; here raised parts follow a "^" and lowered ones a "_" ("10^14 Hz",
// "f_G"), as the program's other spoken texts write them.

#include <QString>

class QTextBrowser;
class QTextDocument;

namespace evaluation {

QString SpokenText(const QTextDocument& document);

// Serves `browser` to assistive technology as a read-only text that says what it shows.
void SpeakRaisedAndLoweredIn(QTextBrowser& browser);

}  // namespace evaluation
