/*
 * Writes the speech settings into the export and describes the same object as a shape for the type
 * generator. WriteSpeech and SpeechShape are a pair: a key added, renamed or given another kind of
 * value in one has to change in the other. The rate and change names in both come from the same
 * tables, so a new entry there reaches the document and the types alike.
 */
#include "SpeechJson.h"

#include <string>
#include <vector>

#include "Announcer.h"
#include "Catalogue.h"
#include "SpeechSwitch.h"

namespace webexport {

namespace {

// Uses the same KeyName call as the writer, so the union holds exactly the strings that "rates"
// can contain.
std::vector<std::string> RateNames() {
  std::vector<std::string> names;
  for (const speech::Rate& rate : speech::kRates) names.emplace_back(texts::KeyName(rate.name));
  return names;
}

}  // namespace

// Adds a single key to an object the caller has already opened, and leaves that object open.
void WriteSpeech(json::JsonWriter& json) {
  const speech::Place& p = speech::kSwitchPlace;
  json.Key("speech").BeginObject();
  json.Key("place").BeginObject();
  json.Key("left").Number(p.left).Key("top").Number(p.top).Key("width").Number(p.width).Key("height").Number(p.height);
  json.EndObject();
  json.Key("switchKey").String(speech::kSwitchKey).Key("repeatKey").String(speech::kRepeatKey);
  json.Key("summaryKey").String(speech::kSummaryKey);
  json.Key("rates").BeginArray();
  for (const speech::Rate& rate : speech::kRates)
    json.BeginObject().Key("name").String(texts::KeyName(rate.name)).Key("factor").Number(rate.factor).EndObject();
  json.EndArray();
  json.Key("normalRate").Number(speech::kNormalRate);
  json.Key("changes").BeginArray();
  for (const char* change : speech::kChangeNames) json.String(change);
  json.EndArray();
  json.EndObject();
}

Shape SpeechShape() {
  return ObjectShape("SpeechSwitch", {
      {"place", ObjectShape("", {
          {"left", NumberShape(), "px in the run strip (Panel1)"},
          {"top", NumberShape(), ""},
          {"width", NumberShape(), ""},
          {"height", NumberShape(), ""},
      }), ""},
      {"switchKey", StringShape(), "as Qt writes a key sequence: \"F8\", \"Shift+F9\""},
      {"repeatKey", StringShape(), ""},
      {"summaryKey", StringShape(), ""},
      {"rates", ListShape(ObjectShape("SpeechRate", {
          {"name", NamesShape("SpeechRateName", RateNames()), "its key in the catalogue"},
          {"factor", NumberShape(), "against the voice's usual speed"},
      })), "slowest first"},
      {"normalRate", NumberShape(), "the rate at first"},
      {"changes", ListShape(NamesShape("SpeechChange", {std::begin(speech::kChangeNames), std::end(speech::kChangeNames)})),
       "in the order the core numbers them"},
  });
}

}  // namespace webexport
