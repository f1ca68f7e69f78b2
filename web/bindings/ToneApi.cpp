// "Ton": the tone of a photocurrent by the experiment's rule, which the page's oscillator plays.

#include <emscripten/emscripten.h>

#include "Tone.h"

extern "C" {

// Hz and level for a current in µA; a level of 0 is silence.
EMSCRIPTEN_KEEPALIVE double ql_tone_frequency(double current) { return experiment::ToneFor(current).frequency; }
EMSCRIPTEN_KEEPALIVE double ql_tone_level(double current) { return experiment::ToneFor(current).level; }

}  // extern "C"
