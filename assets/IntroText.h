#pragma once
// The intro page's words: the one source for the page the generator draws and for the
// text the program hands to screen readers.

#include <QString>
#include <functional>

namespace assets {

QString IntroHeading();

// The body as rich text. `formula` wraps each formula's HTML (its tags carry no
// attributes) and so decides the face it is set in.
QString IntroBodyHtml(const std::function<QString(QString)>& formula);

// Heading and body as plain text, one line per paragraph, without soft hyphens;
// powers read "10^−34", indices "E_kin".
QString IntroPlainText();

}  // namespace assets
