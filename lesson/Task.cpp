/*
 * Packs a class task into an eleven-letter code and back, and draws the work functions such a task
 * hides. EncodeTask lays the fields into 43 payload bits, takes a check from them and a mask from
 * the check; DecodeTask goes the other way, so both must agree on every bit position. TaskFault
 * holds the limits and is applied again to what a code decodes to. Mix serves the check, the mask
 * and the drawing, and nothing is kept between calls.
 */
#include "Task.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "Apparatus.h"

namespace lesson {

namespace {

// Crockford's alphabet: no I, L, O or U.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCodeLetters = 11;  // 55 bits
constexpr int kVersion = 1;

// Bits of a code, lowest first: version (2), samples − 1 (2), asks h (1), asks f_G (1),
// group − 1 (5), four work functions as hundredths above 1,00 eV (8 each), check (12).
constexpr int kCheckBits = 12;
// Payload and check must fill eleven letters of five bits exactly: 43 + 12 = 55. A wider field has
// to take its bits from another one or lengthen the code.
constexpr int kPayloadBits = 2 + 2 + 1 + 1 + 5 + 4 * 8;
static_assert(kPayloadBits + kCheckBits == 5 * kCodeLetters);
// Eight bits above this base reach 1,00 to 3,55 eV, so the allowed 1,30 to 2,45 eV are stored as
// 30 to 145.
constexpr double kWorkBase = 1.00;  // eV

// Codes already handed out depend on these constants: with any of them changed, check and mask no
// longer fit. The unsigned arithmetic wraps on purpose.
std::uint64_t Mix(std::uint64_t x) {
  // splitmix64's finaliser: every payload bit moves the check and the mask.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::uint64_t CheckOf(std::uint64_t payload) { return Mix(payload) & ((1u << kCheckBits) - 1); }
// The payload is hidden under a mask drawn from its check, so that equal work functions
// give unrelated letters in different tasks.
std::uint64_t MaskOf(std::uint64_t check) { return Mix(check ^ 0x51A7C0DEull) & ((1ull << kPayloadBits) - 1); }

// Rounds rather than truncates, since 2.3 * 100 is 229.99999999999997 in a double and would become
// 229.
int Hundredths(double eV) { return static_cast<int>(std::lround(eV * 100)); }

// Names the length a code has and the one typed, so that no one reads the 11 as their count.
std::string LengthFault(int letters) {
  const std::string typed = letters == 0   ? "eingegeben wurde keines"
                            : letters == 1 ? "eingegeben wurde eines"
                                           : "eingegeben wurden " + std::to_string(letters);
  return std::string("Der Code ist zu ") + (letters < kCodeLetters ? "kurz" : "lang") +
         ": Ein Code hat " + std::to_string(kCodeLetters) + " Zeichen ohne Bindestriche, " + typed + ".";
}

}  // namespace

std::string SampleName(int sample) { return std::string(tables::kSampleNames.at(static_cast<std::size_t>(sample))); }

std::optional<std::string> TaskFault(const Task& task) {
  const int count = static_cast<int>(task.workFunctions.size());
  if (count < 1 || count > kMaxSamples) return "Eine Aufgabe hat eine bis vier Proben.";
  if (task.group < 1 || task.group > kMaxGroup) return "Die Gruppe ist eine Zahl von 1 bis 32.";
  for (double w : task.workFunctions) {
    // Compared as whole hundredths, so a bound that went through floating-point arithmetic still
    // counts as inside.
    if (!(Hundredths(w) >= Hundredths(kLowestWorkFunction) && Hundredths(w) <= Hundredths(kHighestWorkFunction)))
      return "Die Austrittsarbeit einer Probe liegt zwischen 1,30 eV und 2,45 eV.";
  }
  return std::nullopt;
}

// Expects a task that TaskFault accepts, as the fields are not masked here: group 33 would spill
// into the first work function's bits, and an empty list would wrap size() - 1.
std::string EncodeTask(const Task& task) {
  std::uint64_t payload = kVersion;
  payload |= static_cast<std::uint64_t>(task.workFunctions.size() - 1) << 2;
  payload |= static_cast<std::uint64_t>(task.asksPlanck) << 4;
  payload |= static_cast<std::uint64_t>(task.asksThreshold) << 5;
  payload |= static_cast<std::uint64_t>(task.group - 1) << 6;
  for (std::size_t i = 0; i < task.workFunctions.size(); ++i) {
    const auto w = static_cast<std::uint64_t>(Hundredths(task.workFunctions[i] - kWorkBase));
    payload |= w << (11 + 8 * i);
  }
  const std::uint64_t check = CheckOf(payload);
  // The check stays unmasked in the top twelve bits, because the decoder needs it first to find
  // the mask.
  const std::uint64_t bits = (payload ^ MaskOf(check)) | (check << kPayloadBits);
  std::string code;
  for (int i = 0; i < kCodeLetters; ++i) {
    // Dashes come before letters 4 and 8, counted from 0, which gives groups of 4, 4 and 3.
    if (i > 0 && i % 4 == 0) code += '-';
    code += kAlphabet[(bits >> (5 * i)) & 31];
  }
  return code;
}

DecodedTask DecodeTask(std::string_view code) {
  std::uint64_t bits = 0;
  int letters = 0;
  for (char c : code) {
    if (c == '-' || c == ' ') continue;
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // What people type for the letters the alphabet leaves out.
    if (upper == 'O') upper = '0';
    if (upper == 'I' || upper == 'L') upper = '1';
    const std::size_t value = kAlphabet.find(upper);
    if (value == std::string_view::npos) return {std::nullopt, "Der Code enthält ein Zeichen, das in keinem Code vorkommt."};
    // Surplus letters are counted for the message but not stored; from index 13 on the shift would
    // be 65 and undefined.
    if (letters < kCodeLetters) bits |= static_cast<std::uint64_t>(value) << (5 * letters);
    ++letters;
  }
  if (letters != kCodeLetters) return {std::nullopt, LengthFault(letters)};
  const std::uint64_t check = bits >> kPayloadBits;
  const std::uint64_t payload = (bits & ((1ull << kPayloadBits) - 1)) ^ MaskOf(check);
  // The payload is unmasked with the check that was read, then has to yield that same check again.
  if (CheckOf(payload) != check || (payload & 3) != kVersion)
    return {std::nullopt, "Der Code stimmt nicht: Bitte Zeichen für Zeichen vergleichen."};
  Task task;
  const int count = static_cast<int>((payload >> 2) & 3) + 1;
  task.asksPlanck = (payload >> 4) & 1;
  task.asksThreshold = (payload >> 5) & 1;
  task.group = static_cast<int>((payload >> 6) & 31) + 1;
  for (int i = 0; i < count; ++i)
    task.workFunctions.push_back(kWorkBase + static_cast<double>((payload >> (11 + 8 * i)) & 255) / 100);
  // A matching check does not prove the values: a stored 0 means 1,00 eV, which is below the
  // lowest allowed.
  if (auto fault = TaskFault(task)) return {std::nullopt, "Der Code stimmt nicht: " + *fault};
  return {std::move(task), {}};
}

std::vector<double> DrawWorkFunctions(int count, unsigned long long seed) {
  const int low = Hundredths(kLowestWorkFunction);
  const int span = Hundredths(kHighestWorkFunction) - low + 1;
  std::vector<double> drawn;
  std::uint64_t state = seed;
  // Ends for any seed: a drawn value rules out at most 19 of the 116 hundredths, so three leave at
  // least 59 free.
  while (static_cast<int>(drawn.size()) < std::clamp(count, 1, kMaxSamples)) {
    state = Mix(state);
    const double w = (low + static_cast<int>(state % static_cast<std::uint64_t>(span))) / 100.0;
    // Values lie on whole hundredths, so 0.095 parts a distance of 0,09 from one of 0,10 whatever
    // the rounding error.
    if (std::ranges::all_of(drawn, [&](double d) { return std::fabs(d - w) >= 0.095; })) drawn.push_back(w);
  }
  return drawn;
}

}  // namespace lesson
