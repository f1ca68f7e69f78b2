/*
 * Turns the bytes of a text file into UTF-8, splits that into records of cells, and converts cells
 * to numbers or text and back. DecodeText settles the encoding and refuses binary data; CsvRecords
 * then walks the decoded text with one position and one line counter, which its private readers
 * move on together. It holds only a view, so the decoded text must outlive it. ShortestDecimal
 * checks its own output with ParseDecimal. CsvTextCell and TextOfCsvCell are a pair: a change to
 * the marking in one needs the same in the other.
 */
#include "CsvText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "NumberFormat.h"

namespace series {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF"sv;
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE"sv;
constexpr std::string_view kUtf16BigMark = "\xFE\xFF"sv;

// Files that are often picked by mistake, by their first bytes.
struct Signature {
  std::string_view start;
  std::string_view what;
};
// The sv suffix keeps the zero bytes of the UTF-32 marks. FF FE 00 00 starts with the UTF-16 mark
// FF FE, so this table has to be searched before the UTF-16 test.
constexpr std::array<Signature, 9> kSignatures = {{
    {"\xFF\xFE\0\0"sv, "Text in UTF-32, das nicht gelesen wird (bitte als UTF-8 speichern)"},
    {"\0\0\xFE\xFF"sv, "Text in UTF-32, das nicht gelesen wird (bitte als UTF-8 speichern)"},
    {"PK\x03\x04"sv, "ein ZIP-Archiv, etwa eine Tabelle im eigenen Format eines Tabellenprogramms (.xlsx, .ods)"},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "ein Office-Dokument im alten Binärformat (etwa .xls)"},
    {"%PDF"sv, "ein PDF-Dokument"},
    {"\x89PNG"sv, "ein PNG-Bild"},
    {"\xFF\xD8\xFF"sv, "ein JPEG-Bild"},
    {"GIF8"sv, "ein GIF-Bild"},
    {"\x1F\x8B"sv, "ein gzip-Archiv"},
}};

// Windows-1252's characters for the bytes 0x80 to 0x9F; 0 where it has none. The bytes
// from 0xA0 up are the same code points.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A plain char may be signed; without the cast 0xE4 could compare as negative and miss the range
// tests.
unsigned char Byte(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Length of the well-formed UTF-8 character at the start of `text` (not empty), else 0.
std::size_t Utf8Length(std::string_view text) {
  // Example: E2 82 AC has lead E2, so three bytes, and 82 and AC both continue it. Leads 80 to C1
  // and F5 to FF begin no well-formed character and give 0.
  const unsigned char lead = Byte(text, 0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;   // the second byte's range, narrowed against overlong forms
  unsigned char high = 0xBF;  // and surrogates
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 80 would spell U+0000 in three bytes.
    if (lead == 0xE0) low = 0xA0;
    // ED 9F BF is U+D7FF; ED A0 80 would be the surrogate U+D800.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first and keeps Byte(text, 1) inside the text. low and high lie within 80
  // to BF, so the range also proves a continuation byte.
  if (text.size() < length || Byte(text, 1) < low || Byte(text, 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((Byte(text, k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Bytes of the longest well-formed UTF-8 start of `text`.
std::size_t Utf8Prefix(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = Utf8Length(text.substr(at));
    if (length == 0) break;
    at += length;
  }
  return at;
}

// True when `text` holds a UTF-8 character of more than one byte: then bytes that are
// not UTF-8 are damage, not another encoding.
bool HasUtf8BeyondAscii(std::string_view text) {
  // Tries each byte as a start, so a good character behind a damaged one still counts.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Byte(text, i) >= 0x80 && Utf8Length(text.substr(i)) > 1) return true;
  }
  return false;
}

// Needs a code point up to 0x10FFFF that is no surrogate; the callers see to that. U+20AC takes
// the third branch: E0|02, 80|02, 80|2C give E2 82 AC.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The line (from 1) that byte `offset` of `text` stands in; CR LF, LF and CR end lines.
std::size_t LineAt(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    // In CR LF the CR is passed over and the LF counts, so the pair ends one line.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

DecodedText Fault(std::string_view text, std::size_t offset, std::string_view what) {
  return {{}, AtLine(LineAt(text, offset), what)};
}

DecodedText FromUtf16(std::string_view bytes, bool bigEndian) {
  DecodedText decoded;
  const auto unitAt = [&](std::size_t i) -> char32_t {
    return bigEndian ? (Byte(bytes, i) << 8) | Byte(bytes, i + 1) : (Byte(bytes, i + 1) << 8) | Byte(bytes, i);
  };
  constexpr std::string_view kDamaged = "Die Datei ist als UTF-16-Text beschädigt.";
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t c = unitAt(i);
    if (c >= 0xDC00 && c <= 0xDFFF) return Fault(decoded.text, decoded.text.size(), kDamaged);
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A pair cut off by the end of the bytes gets 0, which fails the range test below.
      const char32_t low = i + 3 < bytes.size() ? unitAt(i + 2) : 0;
      if (low < 0xDC00 || low > 0xDFFF) return Fault(decoded.text, decoded.text.size(), kDamaged);
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    AppendUtf8(decoded.text, c);
  }
  // An odd byte at the end leaves i one short of the size.
  if (i != bytes.size()) return Fault(decoded.text, decoded.text.size(), kDamaged);
  return decoded;
}

DecodedText FromWindows1252(std::string_view bytes) {
  DecodedText decoded;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char32_t c = Byte(bytes, i);
    if (c >= 0x80 && c < 0xA0) {
      c = kWindows1252High[c - 0x80];
      if (c == 0) return Fault(bytes, i, "Die Datei ist keine Textdatei (Binärdaten).");
    }
    AppendUtf8(decoded.text, c);
  }
  return decoded;
}

// A UTF-16 file without byte-order mark: zero bytes in every other place of the first line.
bool LooksLikeUtf16WithoutMark(std::string_view bytes) {
  if (bytes.size() < 4) return false;
  // `zero` 0 stands for big-endian, 1 for little-endian order. At most the first 64 bytes are
  // looked at, and one unit of another shape rules that order out.
  for (const std::size_t zero : {std::size_t{0}, std::size_t{1}}) {
    bool all = true;
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(bytes.size(), 64) && all; i += 2) {
      all = bytes[i + zero] == '\0' && bytes[i + 1 - zero] != '\0';
    }
    if (all) return true;
  }
  return false;
}

// Works on UTF-8 byte by byte, since the bytes of longer characters are 0x80 or more and never
// match.
bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

}  // namespace

std::string AtLine(std::size_t line, std::string_view what) {
  return "Zeile " + std::to_string(line) + ": " + std::string(what);
}

std::string QuotedExcerpt(std::string_view text, std::size_t limit) {
  // With limit 40 and a two-byte character at bytes 39 and 40, the cut falls on a continuation
  // byte and moves back to 39.
  std::size_t cut = std::min(limit, text.size());
  while (cut > 0 && cut < text.size() && (Byte(text, cut) & 0xC0) == 0x80) --cut;
  return "„" + std::string(text.substr(0, cut)) + (cut < text.size() ? "…" : "") + "“";
}

// The tests go from the surest sign to the weakest; Windows-1252 comes last because it refuses
// only the few bytes without a character. A byte-order mark with nothing behind it gives empty
// text and no error, unlike an empty file.
DecodedText DecodeText(std::string_view bytes) {
  if (bytes.empty()) return {{}, "Die Datei ist leer."};
  for (const Signature& signature : kSignatures) {
    if (bytes.starts_with(signature.start))
      return {{}, "Die Datei ist " + std::string(signature.what) + ", keine CSV-Datei."};
  }
  DecodedText decoded;
  if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
    decoded = FromUtf16(bytes.substr(2), bytes.starts_with(kUtf16BigMark));
  } else if (LooksLikeUtf16WithoutMark(bytes)) {
    return {{}, "Die Datei ist UTF-16-Text ohne Byte-Order-Mark, der nicht sicher zu lesen ist "
                "(bitte als UTF-8 speichern)."};
  } else {
    const bool marked = bytes.starts_with(kUtf8Mark);
    const std::string_view text = marked ? bytes.substr(kUtf8Mark.size()) : bytes;
    const std::size_t valid = Utf8Prefix(text);
    if (valid == text.size()) {
      decoded.text = text;
    } else if (marked || HasUtf8BeyondAscii(text)) {
      // Text known to be UTF-8 is not tried as Windows-1252, which would turn the damage into
      // wrong letters. Without such a sign, a lone E4 before an ASCII letter goes on to the next
      // branch and becomes ä.
      return Fault(text, valid, "Die Datei ist als UTF-8-Text beschädigt.");
    } else {
      decoded = FromWindows1252(text);
    }
  }
  if (!decoded.error.empty()) return decoded;
  // Runs on the decoded text of all three encodings. Zero is valid UTF-8, so decoding alone lets
  // it through.
  const auto control = std::ranges::find_if(decoded.text, [](char c) { return IsControl(static_cast<unsigned char>(c)); });
  if (control != decoded.text.end()) {
    return Fault(decoded.text, static_cast<std::size_t>(control - decoded.text.begin()),
                 "Die Datei ist keine Textdatei (Binärdaten).");
  }
  return decoded;
}

bool CsvRecords::AtLineEnd() const { return at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r'); }

// Moves position and line together, CR LF as one step; does nothing where no line end stands.
void CsvRecords::SkipLineEnd() {
  if (!AtLineEnd()) return;
  at_ += text_.substr(at_).starts_with("\r\n") ? 2 : 1;
  ++line_;
}

// Stops at the separator even when that is a tab; otherwise empty cells between tabs would vanish.
void CsvRecords::SkipBlanks() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t') && text_[at_] != separator_) ++at_;
}

// From the opening quotation mark past the closing one; "" stands for one mark.
bool CsvRecords::ReadQuoted(std::string& cell) {
  // Kept for the error: by the time an unclosed mark is noticed, line_ has moved to the end of the
  // text.
  const std::size_t opened = line_;
  // The first step passes the opening mark, on which at_ must stand. Separators and line breaks
  // inside go into the cell unchanged.
  for (++at_; at_ < text_.size(); ++at_) {
    const char c = text_[at_];
    if (c == '"') {
      if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
        // Skips the first of two marks; the second is added below, so "a""b" gives a"b.
        ++at_;
      } else {
        ++at_;
        return true;
      }
    } else if (c == '\n' || (c == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != '\n'))) {
      ++line_;
    }
    cell += c;
  }
  error_ = AtLine(opened, "ein Anführungszeichen wird nicht geschlossen.");
  return false;
}

// A quotation mark inside an unquoted cell is an ordinary character. An empty cell moves nothing,
// and the caller still finds the separator or line end.
void CsvRecords::ReadPlain(std::string& cell) {
  const std::size_t start = at_;
  while (at_ < text_.size() && text_[at_] != separator_ && !AtLineEnd()) ++at_;
  std::string_view plain = text_.substr(start, at_ - start);
  while (!plain.empty() && (plain.back() == ' ' || plain.back() == '\t')) plain.remove_suffix(1);
  cell = plain;
}

bool CsvRecords::Next(CsvRecord& record) {
  record.cells.clear();
  record.afterBlankLine = false;
  while (true) {
    SkipBlanks();
    // The error stays set, so further calls after a fault return false as well.
    if (at_ == text_.size() || !error_.empty()) return false;
    if (!AtLineEnd()) break;
    SkipLineEnd();
    // The previous record took its own line end with it, so one found here ends a blank line.
    // Blank lines before the first record set this too.
    record.afterBlankLine = true;
  }
  // Taken before the cells are read, since line breaks in a quoted cell move line_ on.
  record.line = line_;
  while (true) {
    std::string cell;
    if (at_ < text_.size() && text_[at_] == '"') {
      if (!ReadQuoted(cell)) return false;
      SkipBlanks();
      if (at_ < text_.size() && text_[at_] != separator_ && !AtLineEnd()) {
        const std::size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
        error_ = AtLine(line_, "nach dem schließenden Anführungszeichen steht " +
                                   QuotedExcerpt(text_.substr(at_, end - at_)) + " statt des Trennzeichens.");
        return false;
      }
    } else {
      ReadPlain(cell);
    }
    record.cells.push_back(std::move(cell));
    // Exactly maxCells_ cells pass; one more is the fault.
    if (record.cells.size() > maxCells_) {
      error_ = AtLine(record.line, "mehr als " + std::to_string(maxCells_) + " Felder.");
      return false;
    }
    if (at_ < text_.size() && text_[at_] == separator_) {
      ++at_;
      // Lets a quotation mark after blanks open a quoted cell. A separator at the end of a line
      // still leads to one more, empty cell: "a;" has two.
      SkipBlanks();
      continue;
    }
    // Must be taken here, or the next call would see it as a blank line.
    SkipLineEnd();
    return true;
  }
}

// Blanks at the start of the line found stay in the view: an empty line, then "  a;b", gives 2 and
// "  a;b".
std::pair<std::size_t, std::string_view> FirstNonBlankLine(std::string_view text) {
  std::size_t line = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      start = i + 1;
    } else if (text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
      return {line, text.substr(start, text.find_first_of("\r\n", start) - start)};
    }
  }
  return {line, {}};
}

// from_chars takes no blanks, no plus and, for an unsigned type, no minus. The end test refuses
// "3a"; "007" passes as 7, "0" does not.
bool IsRowNumber(std::string_view cell) {
  unsigned long long number = 0;
  const auto [end, fault] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
  return fault == std::errc() && end == cell.data() + cell.size() && number >= 1;
}

namespace {

constexpr std::size_t kMaxNumberChars = 32;  // longer is no measured value
// A number that was read needs no more decimals than its text had.
constexpr int kMaxDecimals = static_cast<int>(kMaxNumberChars);

}  // namespace

std::optional<Real> ParseDecimal(std::string_view cell, const numbers::Locale& locale) {
  if (cell.empty() || cell.size() > kMaxNumberChars) return std::nullopt;
  std::string text(cell);
  bool seenPoint = false;
  bool seenDigit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    // from_chars knows only the point, so the locale's mark is replaced. A second mark fits no
    // branch and the text is refused, as is "1e5".
    if (c == locale.decimalSeparator && !seenPoint) {
      seenPoint = true;
      c = '.';
    } else if (c >= '0' && c <= '9') {
      seenDigit = true;
    } else if (!(c == '-' && i == 0)) {
      return std::nullopt;
    }
  }
  if (!seenDigit) return std::nullopt;
  double value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<Real>(value);
}

// The order of the shipped locales decides. No grouping is read: "1.234" is refused under a comma
// and a little over one under a point, never a thousand.
std::optional<Real> ParseAnyDecimal(std::string_view cell) {
  for (const numbers::Locale& locale : numbers::ShippedLocales()) {
    if (std::optional<Real> value = ParseDecimal(cell, locale)) return value;
  }
  return std::nullopt;
}

std::string ShortestDecimal(Real value, const numbers::Locale& locale) {
  // What is read is a double (ParseDecimal): the text needs to give that double back.
  const auto read = static_cast<Real>(static_cast<double>(value));
  std::string text;
  // 0.4 gives "0" first, which reads as another value, then "0,4", which matches. Text too long
  // for ParseDecimal never matches; the loop then runs out and the text with the most decimals is
  // returned.
  for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) {
    text = numbers::FormatFixed(value, decimals, locale);
    const std::optional<Real> back = ParseDecimal(text, locale);
    if (back && *back == read) break;
  }
  return text;
}

namespace {

int DecimalsOf(std::string_view number) {
  // "365,0" has its mark at index 3 of 5 characters: 5 - 3 - 1 = 1.
  const std::size_t mark = number.find_first_of(",.");
  return mark == std::string_view::npos ? 0 : static_cast<int>(number.size() - mark - 1);
}

}  // namespace

int DecimalsToKeep(std::string_view number, Real value) {
  const int typed = DecimalsOf(number);
  // The locale makes no difference, since DecimalsOf counts behind either mark. "0,40" has 2
  // against 1 and keeps 2; "0,4" has 1 against 1 and gives 0.
  return typed > DecimalsOf(ShortestDecimal(value, numbers::Locale::German())) ? typed : 0;
}

std::string DecimalAsTyped(Real value, int decimals, const numbers::Locale& locale) {
  std::string text = ShortestDecimal(value, locale);
  const std::size_t mark = text.find(locale.decimalSeparator);
  const int shown = DecimalsOf(text);
  // Digits are only added, never cut, so 0 decimals leaves the shortest text.
  if (shown >= decimals) return text;
  // 365 with one decimal: "365" has no mark, gets one and then one zero, "365,0".
  if (mark == std::string::npos) text += locale.decimalSeparator;
  return text.append(static_cast<std::size_t>(decimals - shown), '0');
}

namespace {

// What a spreadsheet takes for the start of a formula, and the mark that keeps it text.
// Text that starts with the mark itself gets one more, so that reading drops only ours.
constexpr std::string_view kMarkedStarts = "=+-@'";
constexpr char kTextMark = '\'';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A reader drops blanks around a cell that is not quoted.
bool NeedsQuotes(std::string_view cell, char separator) {
  if (!cell.empty() && (IsBlank(cell.front()) || IsBlank(cell.back()))) return true;
  return cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos;
}

}  // namespace

// The mark goes in before the quotes, so that they enclose it: =1;2 with separator ; becomes
// "'=1;2". A negative number given here is marked too and has to be read through TextOfCsvCell.
std::string CsvTextCell(std::string_view text, char separator) {
  std::string cell(text);
  if (!cell.empty() && kMarkedStarts.find(cell.front()) != std::string_view::npos) cell.insert(cell.begin(), kTextMark);
  if (!NeedsQuotes(cell, separator)) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Looks at the second character so that other apostrophes stay: '=1 becomes =1, but 'abc is kept.
// A lone apostrophe is written as two and comes back as one.
std::string TextOfCsvCell(const std::string& cell) {
  if (cell.size() >= 2 && cell.front() == kTextMark && kMarkedStarts.find(cell[1]) != std::string_view::npos)
    return cell.substr(1);
  return cell;
}

}  // namespace series
