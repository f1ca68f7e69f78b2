/*
 * Fills message patterns with named arguments and plural forms, or checks them without filling.
 * Format and CheckPattern each run a Reader over the pattern: Message copies plain text and hands
 * an opening brace to Placeholder, which passes plurals on to Plural, which calls Message again
 * for the branches. These methods share the position at_ and the first error, so each must leave
 * at_ exactly where its caller goes on.
 */
#include "Pattern.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace texts {

Argument::Argument(std::string_view name, std::string_view text) : name(name), text(text) {}
Argument::Argument(std::string_view name, const char* text) : name(name), text(text) {}
// Only the numeric constructors set number, and Plural needs it: a count passed as the text "3"
// leaves the plural unresolved.
Argument::Argument(std::string_view name, long long number)
    : name(name), text(std::to_string(number)), number(number) {}
Argument::Argument(std::string_view name, int number) : Argument(name, static_cast<long long>(number)) {}
Argument::Argument(std::string_view name, std::size_t number) : Argument(name, static_cast<long long>(number)) {}

namespace {

constexpr std::pair<std::string_view, PluralCategory> kCategories[] = {
    {"zero", PluralCategory::Zero}, {"one", PluralCategory::One},   {"two", PluralCategory::Two},
    {"few", PluralCategory::Few},   {"many", PluralCategory::Many}, {"other", PluralCategory::Other},
};

// One pass over a pattern: it checks the pattern and, given arguments, writes it filled.
// `out` is null while a branch that is not chosen is read.
class Reader {
 public:
  Reader(std::string_view pattern, const std::vector<Argument>* arguments, PluralRule plural)
      : pattern_(pattern), arguments_(arguments), plural_(plural) {}

  bool Read(std::string* out) {
    Message(out, nullptr, false);
    // Outside a branch, Message stops early only at a '}', so text left over here means a stray
    // one.
    if (error_.empty() && at_ < pattern_.size()) Fail("a closing brace without its opening one");
    return error_.empty();
  }
  const std::string& Error() const { return error_; }
  std::vector<std::string> Names() const { return {names_.begin(), names_.end()}; }

 private:
  // Text and placeholders up to the closing brace of a branch (`inBranch`) or the end.
  void Message(std::string* out, const Argument* count, bool inBranch) {
    while (error_.empty() && at_ < pattern_.size()) {
      const char c = pattern_[at_];
      // The brace stays unread: Plural needs its position as the branch's end, and Read reports it
      // as an error.
      if (c == '}') return;
      if (c == '{') {
        Placeholder(out);
      } else if (c == '#' && inBranch) {
        ++at_;
        // Inside a branch, # stands for the count of the innermost plural; outside it is plain
        // text.
        if (out) *out += count ? count->text : "#";
      } else {
        ++at_;
        if (out) *out += c;
      }
    }
    if (inBranch && error_.empty()) Fail("a form without its closing brace");
  }

  void Placeholder(std::string* out) {
    const std::size_t start = at_++;
    Blanks();
    const std::string name = Word();
    if (name.empty()) return Fail("a placeholder without a name");
    names_.insert(name);
    Blanks();
    const Argument* argument = Find(name);
    if (Take('}')) {
      // Without its argument the placeholder is copied as it stands, so {n} stays {n}.
      if (out) *out += argument ? argument->text : std::string(pattern_.substr(start, at_ - start));
      return;
    }
    if (!Take(',')) return Fail("{" + name + " without its closing brace");
    Blanks();
    if (Word() != "plural") return Fail("{" + name + ", ...}: only plural is known");
    Blanks();
    if (!Take(',')) return Fail("{" + name + ", plural without a comma before its forms");
    Plural(out, argument, start);
  }

  // The branches of a plural; the one the count selects is written.
  void Plural(std::string* out, const Argument* count, std::size_t start) {
    const bool known = count && count->number;
    // The bounds run from after the opening brace to the closing one: in "{n, plural, one {# Wert}
    // other {# Werte}}" they are 17 and 23 for one, 32 and 39 for other.
    std::map<std::string, std::pair<std::size_t, std::size_t>> branches;  // selector: text's bounds
    for (;;) {
      Blanks();
      if (Take('}')) break;
      if (at_ >= pattern_.size()) return Fail("a plural without its closing brace");
      std::string selector;
      if (Take('=')) {
        selector = "=" + Digits();
        if (selector.size() == 1) return Fail("= without a number");
      } else {
        selector = Word();
        if (std::none_of(std::begin(kCategories), std::end(kCategories),
                         [&](const auto& c) { return c.first == selector; }))
          return Fail("unknown plural form '" + selector + "'");
      }
      Blanks();
      if (!Take('{')) return Fail("the form '" + selector + "' without its text in braces");
      const std::size_t from = at_;
      // This silent reading finds the branch's end, checks what is nested in it and collects the
      // names there, even if the branch is not chosen later.
      Message(nullptr, count, true);
      if (!error_.empty()) return;
      if (!branches.emplace(selector, std::pair{from, at_}).second) return Fail("the form '" + selector + "' twice");
      ++at_;  // the branch's '}'
    }
    if (!branches.contains("other")) return Fail("a plural without the form 'other'");
    if (!out) return;
    if (!known) {
      *out += pattern_.substr(start, at_ - start);
      return;
    }
    // An exact form wins over a category. Selectors are compared as text: 0 picks =0 ahead of
    // other, while =01 matches no count.
    auto chosen = branches.find("=" + std::to_string(*count->number));
    if (chosen == branches.end()) {
      const PluralCategory category = plural_(static_cast<long double>(*count->number), 0);
      for (const auto& [word, c] : kCategories) {
        if (c == category) chosen = branches.find(std::string(word));
      }
      // The rule may give a category the pattern has no form for; other exists, as checked above.
      if (chosen == branches.end()) chosen = branches.find("other");
    }
    // The chosen branch read again, this time written.
    const std::size_t end = at_;
    // If 5 falls to other in the example above, at_ goes back to 32, "5 Werte" is written up to
    // the brace at 39, and at_ then returns to 41, past the whole plural.
    at_ = chosen->second.first;
    Message(out, count, true);
    at_ = end;
  }

  const Argument* Find(const std::string& name) const {
    if (!arguments_) return nullptr;
    for (const Argument& a : *arguments_) {
      if (a.name == name) return &a;
    }
    return nullptr;
  }
  std::string Word() {
    const std::size_t from = at_;
    while (at_ < pattern_.size() && (std::isalnum(static_cast<unsigned char>(pattern_[at_])) || pattern_[at_] == '_')) ++at_;
    return std::string(pattern_.substr(from, at_ - from));
  }
  std::string Digits() {
    const std::size_t from = at_;
    while (at_ < pattern_.size() && std::isdigit(static_cast<unsigned char>(pattern_[at_]))) ++at_;
    return std::string(pattern_.substr(from, at_ - from));
  }
  void Blanks() {
    while (at_ < pattern_.size() && pattern_[at_] == ' ') ++at_;
  }
  bool Take(char c) {
    if (at_ >= pattern_.size() || pattern_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Moving at_ to the end stops the reading loops. Only the first error is kept, with its position
  // counted from 1.
  void Fail(const std::string& why) {
    if (error_.empty()) error_ = why + " (at character " + std::to_string(at_ + 1) + ")";
    at_ = pattern_.size();
  }

  std::string_view pattern_;
  // Null when only checking. Like the pattern, the arguments are borrowed and must outlive the
  // reader.
  const std::vector<Argument>* arguments_;
  PluralRule plural_;
  std::size_t at_ = 0;
  std::string error_;
  std::set<std::string> names_;
};

}  // namespace

std::string Format(std::string_view pattern, const std::vector<Argument>& arguments, PluralRule plural) {
  std::string out;
  Reader reader(pattern, &arguments, plural);
  // On an error the half-written text is dropped and the raw pattern returned.
  return reader.Read(&out) ? out : std::string(pattern);
}

std::string Format(std::string_view pattern, std::initializer_list<Argument> arguments, PluralRule plural) {
  return Format(pattern, std::vector<Argument>(arguments), plural);
}

PatternCheck CheckPattern(std::string_view pattern) {
  // Without arguments no count is known, so the plural rule is never called here.
  Reader reader(pattern, nullptr, numbers::Locale::German().plural);
  std::string ignored;
  if (!reader.Read(&ignored)) return {{}, reader.Error()};
  return {reader.Names(), {}};
}

}  // namespace texts
