#pragma once
// What the page's one experiment lends the bindings outside its own file.

#include "Announcer.h"

namespace web {

// What "Vorlesen" says of the page's experiment; alive from ql_create on.
speech::Announcer& PageAnnouncer();

}  // namespace web
