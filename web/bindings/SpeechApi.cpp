// "Vorlesen" for the page: the page tells the core what the user changed and speaks what it
// answers (speech::Announcer), so both editions say the same words at the same moments.

#include <emscripten/emscripten.h>

#include "HandOut.h"
#include "PageExperiment.h"
#include "SeriesNow.h"

using web::HandOut;
using web::PageAnnouncer;

extern "C" {

// `change`: speech::Change (0 voltage, 1 filter, 2 cathode, 3 brightness, 4 lamp); the words
// to say at once, empty for a voltage step, which waits until ql_speech_due says it.
EMSCRIPTEN_KEEPALIVE const char* ql_speech_changed(int change, double nowMs) {
  return HandOut(PageAnnouncer().Changed(static_cast<speech::Change>(change), nowMs));
}

// When the waiting voltage step falls due (ms on the page's clock), −1 when none waits.
EMSCRIPTEN_KEEPALIVE double ql_speech_due_at() { return PageAnnouncer().DueAt().value_or(-1); }

EMSCRIPTEN_KEEPALIVE const char* ql_speech_due(double nowMs) { return HandOut(PageAnnouncer().Due(nowMs)); }

EMSCRIPTEN_KEEPALIVE void ql_speech_drop() { PageAnnouncer().Drop(); }

EMSCRIPTEN_KEEPALIVE const char* ql_speech_recorded(int number) { return HandOut(PageAnnouncer().Recorded(number)); }

EMSCRIPTEN_KEEPALIVE const char* ql_speech_summary() { return HandOut(PageAnnouncer().Summary(web::ReportNow())); }

EMSCRIPTEN_KEEPALIVE const char* ql_speech_switched_on() { return HandOut(PageAnnouncer().SwitchedOn()); }

EMSCRIPTEN_KEEPALIVE const char* ql_speech_repeat() { return HandOut(PageAnnouncer().Repeat()); }

}  // extern "C"
