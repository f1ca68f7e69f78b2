#pragma once
// The "Vorlesen" switch in the export: its place in the run strip, its keys, its rates and
// the changes the page reports to the core.

#include "ExportShape.h"
#include "JsonWriter.h"

namespace webexport {

void WriteSpeech(json::JsonWriter& json);
Shape SpeechShape();

}  // namespace webexport
