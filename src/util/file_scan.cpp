#include "util/file_scan.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


namespace harlox {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Character classes of the formatter's output, which is plain ASCII (a byte
// above 127 is none of them).
bool letter(char c) {
  const char lower = static_cast<char>(c | 0x20);
  return lower >= 'a' && lower <= 'z';
}
bool digit(char c) { return c >= '0' && c <= '9'; }
bool word_char(char c) { return letter(c) || digit(c) || c == '_'; }

// The longest run of asterisks in a unit ("k.lbs**-1"); a longer one next
// to a caption ("Waves***" of a code too wide for its I3 field) is a field.
constexpr std::size_t kLongestUnitRun = 2;

// Whether the number whose digit stands at AT is a report heading's version
// stamp, which has three parts ("Harlox Version: 6.80.00").
bool version_stamp(std::string_view line, std::size_t at) {
  while (at > 0 && (digit(line[at - 1]) || line[at - 1] == '.')) --at;
  while (at > 0 && line[at - 1] == ' ') --at;
  return line.substr(0, at).ends_with("Version:");
}

// Whether the text at AT, of SIZE characters, stands as a word of its own.
bool alone(std::string_view line, std::size_t at, std::size_t size) {
  const bool before = at > 0 && word_char(line[at - 1]);
  const bool after = at + size < line.size() && word_char(line[at + size]);
  return !before && !after;
}

// Where WORD, or WORD followed by TAIL, stands alone in LINE; npos when
// nowhere.
std::size_t word_at(std::string_view line, std::string_view word, std::string_view tail) {
  for (std::size_t at = line.find(word); at != npos; at = line.find(word, at + 1)) {
    std::size_t size = word.size();
    if (!tail.empty() && line.substr(at + size, tail.size()) == tail) size += tail.size();
    if (alone(line, at, size)) return at;
  }
  return npos;
}

// Files of a run's folder that are no report: the case and the editor's
// backups of it, and the vessel passes' binary scratch files.
constexpr std::array<std::string_view, 10> kNotReports = {"HARDAT",  "HARBAK",   "LASTBAK",  "LOWDAT", "LOWBAK",
                                                          "LASTLOW", "LINEANG", "TUGSTERN", "BARGEBOW", "RELMOT"};

// The console of a silent run.
constexpr std::string_view kConsole = "Diagnostics.ktxt";

// The export's support files, read field by field.
constexpr std::string_view kSupportFileExtension = ".tdax";
// The end of the name a support family is built under before it is put in
// place: it is read as the file it becomes.
constexpr std::string_view kStagedSuffix = ".part";

// ---- The quick look: which lines could hold a fault at all.

// Bytes of a file looked at together: bit j of each mask stands for byte j.
constexpr std::size_t kBlock = 64;

// What the bytes of one block are, for the quick look. A field run into
// another is, in every form sought, a run of digits that starts right after
// a lone decimal point, a letter or an exponent's sign (the second part of
// a number with two points, a number after a name, an exponent) and is
// followed by a point or a minus sign; a non-number holds "Na" or "In", or
// an "n" of "nan" or "inf"; an overflowed field holds "*". Clean reports
// have few such places, so only their lines are read closely.
struct BlockMasks {
  std::uint64_t digits = 0;      // a digit
  std::uint64_t ends = 0;        // a point or a minus sign
  std::uint64_t odd_starts = 0;  // a digit right after a lone point, a letter, or an exponent's sign
  std::uint64_t rare = 0;        // "*", or the "a" of "Na", or the "n" of "In"
  std::uint64_t n_letters = 0;   // an "n", which "nan" and "inf" hold (numbers and maps have none)
};

#if defined(__SSE2__)

__m128i same(__m128i x, char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); }
__m128i within(__m128i x, char low, char high) {
  return _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(low - 1))),
                       _mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(high + 1))));
}
std::uint64_t bits(__m128i x, int part) {
  return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(x))) << (16 * part);
}

// The masks of the block at P; the two bytes before P must be readable.
BlockMasks block_masks(const char* p) {
  BlockMasks m;
  for (int part = 0; part < 4; ++part) {
    const char* q = p + 16 * part;
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q - 1));
    const __m128i bb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q - 2));
    const __m128i lower_b = _mm_or_si128(b, _mm_set1_epi8(0x20));
    const __m128i lower_bb = _mm_or_si128(bb, _mm_set1_epi8(0x20));
    const __m128i digits = within(c, '0', '9');
    const __m128i lone_point = _mm_andnot_si128(same(bb, '.'), same(b, '.'));
    const __m128i exponent_sign = _mm_and_si128(_mm_or_si128(same(b, '+'), same(b, '-')), same(lower_bb, 'e'));
    const __m128i odd = _mm_or_si128(_mm_or_si128(within(lower_b, 'a', 'z'), lone_point), exponent_sign);
    const __m128i non_number = _mm_or_si128(_mm_and_si128(same(b, 'N'), same(c, 'a')),
                                            _mm_and_si128(same(b, 'I'), same(c, 'n')));
    m.digits |= bits(digits, part);
    m.ends |= bits(_mm_or_si128(same(c, '.'), same(c, '-')), part);
    m.odd_starts |= bits(_mm_and_si128(digits, odd), part);
    m.rare |= bits(_mm_or_si128(same(c, '*'), non_number), part);
    m.n_letters |= bits(same(c, 'n'), part);
  }
  return m;
}

#else

BlockMasks block_masks(const char* p) {
  BlockMasks m;
  for (std::size_t j = 0; j < kBlock; ++j) {
    const char c = p[j], b = p[j - 1], bb = p[j - 2];
    const std::uint64_t bit = std::uint64_t{1} << j;
    const bool exponent_sign = (b == '+' || b == '-') && (bb | 0x20) == 'e';
    const bool odd = letter(b) || (b == '.' && bb != '.') || exponent_sign;
    if (digit(c)) m.digits |= bit;
    if (digit(c) && odd) m.odd_starts |= bit;
    if (c == '.' || c == '-') m.ends |= bit;
    if (c == '*' || (b == 'N' && c == 'a') || (b == 'I' && c == 'n')) m.rare |= bit;
    if (c == 'n') m.n_letters |= bit;
  }
  return m;
}

#endif

// ---- The close look at one line.

// What each character of the case's own text is read as where a writer
// printed it (see first_fault): a letter, so that the text is a word.
constexpr char kOwnTextLetter = 'x';

struct LineFault {
  FieldFault fault;
  std::size_t at;
};

std::optional<LineFault> line_fault(std::string_view line, const FileScan& rule) {
  if (const std::size_t at = non_number_at(line); at != npos) return LineFault{FieldFault::NonNumber, at};
  if (!rule.fields) return std::nullopt;
  if (const std::size_t at = asterisk_field_at(line); at != npos) return LineFault{FieldFault::Overflow, at};
  if (const std::size_t at = fused_numbers_at(line, rule.negatives); at != npos) {
    return LineFault{FieldFault::RunTogether, at};
  }
  return std::nullopt;
}

// ---- The message.

// The field of a fault: where its text starts and ends in the line.
std::pair<std::size_t, std::size_t> field_of(std::string_view line, const LineFault& f) {
  std::size_t begin = f.at, end = f.at;
  switch (f.fault) {
    case FieldFault::Overflow:
      while (end < line.size() && line[end] == '*') ++end;
      break;
    case FieldFault::NonNumber:
      if (begin > 0 && (line[begin - 1] == '-' || line[begin - 1] == '+')) --begin;
      while (end < line.size() && word_char(line[end])) ++end;
      break;
    case FieldFault::RunTogether:
      // The whole text between blanks, without leader dots run into it.
      while (begin > 0 && line[begin - 1] != ' ') --begin;
      while (end < line.size() && line[end] != ' ') ++end;
      if (line.substr(begin).starts_with("..")) {
        while (begin < end && line[begin] == '.') ++begin;
      }
      break;
  }
  return {begin, end};
}

// The longest field text a message quotes.
constexpr std::size_t kLongestQuote = 40;

// Words before the field that name it: the text before leader dots (two or
// more points), "=" or ":" right before the field (blanks or a tab between),
// back to a number, a caption ending in ":", a tab or the line's start
// ("NATURAL HEAVE PERIOD" of " NATURAL HEAVE PERIOD ....****** SECONDS",
// "Fairlead Tension" of "\tFairlead Tension:   \t   -nan"); empty when the
// line gives none.
std::string caption_before(std::string_view line, std::size_t field) {
  std::string_view head = line.substr(0, field);
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const auto trim_end = [&head, blank] {
    while (!head.empty() && blank(head.back())) head.remove_suffix(1);
  };
  trim_end();
  if (head.ends_with("..")) {
    while (!head.empty() && head.back() == '.') head.remove_suffix(1);
  } else if (head.ends_with('=') || head.ends_with(':')) {
    head.remove_suffix(1);
  } else {
    return {};
  }
  trim_end();
  // Words, back to one that is none (a number, a rule) or ends a caption,
  // or to a tab, which ends the column before.
  std::size_t start = head.size();
  while (start > 0) {
    std::size_t word = start;
    while (word > 0 && !blank(head[word - 1])) --word;
    const std::string_view w = head.substr(word, start - word);
    if (std::none_of(w.begin(), w.end(), letter) || (word < start && w.ends_with(':') && start != head.size())) break;
    start = word;
    if (start > 0 && head[start - 1] == '\t') break;
    while (start > 0 && head[start - 1] == ' ') --start;
  }
  while (start < head.size() && head[start] == ' ') ++start;
  std::string caption;
  for (std::size_t i = start; i < head.size(); ++i) {
    if (head[i] == ' ' && !caption.empty() && caption.back() == ' ') continue;
    caption += head[i];
  }
  // A caption in capitals reads as words ("natural heave period"), but for
  // a short symbol ("GX") and what stands in parentheses ("(GMT)"); a
  // sentence's capital reads in lower case ("endpoint separation"); a label
  // of other capitals ("Two Sig VFx-") stays as printed.
  const bool capitals = std::none_of(caption.begin(), caption.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  constexpr std::size_t kLongestSymbol = 4;
  if (capitals && (caption.find(' ') != std::string::npos || caption.size() > kLongestSymbol)) {
    int depth = 0;
    for (char& c : caption) {
      depth += (c == '(') - (c == ')');
      if (depth == 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    }
  } else if (caption[0] >= 'A' && caption[0] <= 'Z' &&
             std::none_of(caption.begin() + 1, caption.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
    caption[0] = static_cast<char>(caption[0] | 0x20);
  }
  return caption;
}

}  // namespace

std::size_t non_number_at(std::string_view line) {
  // The formatter's spellings, and the C library's.
  return std::min({word_at(line, "NaN", ""), word_at(line, "Inf", "inity"), word_at(line, "nan", ""),
                   word_at(line, "inf", "")});
}

std::size_t asterisk_field_at(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && line[end - 1] == ' ') --end;
  std::size_t begin = line.find_first_not_of(' ');
  if (begin == npos || begin >= end) return npos;
  if (line[begin] == '*' && line[end - 1] == '*') {
    // A frame: the banner's own asterisks at both ends.
    while (begin < end && line[begin] == '*') ++begin;
    while (end > begin && line[end - 1] == '*') --end;
  }
  for (std::size_t i = line.find('*', begin); i != npos && i < end; i = line.find('*', i)) {
    std::size_t stop = i;
    while (stop < end && line[stop] == '*') ++stop;
    const bool next_to_letter = (i > begin && letter(line[i - 1])) || (stop < end && letter(line[stop]));
    const bool unit = stop - i <= kLongestUnitRun && next_to_letter;
    if (!unit) return i;
    i = stop;
  }
  return npos;
}

std::size_t fused_numbers_at(std::string_view line, Negatives negatives) {
  const std::size_t n = line.size();
  const auto digit_at = [&](std::size_t i) { return i < n && digit(line[i]); };
  // A point and a digit at I: the fraction of a second number.
  const auto fraction_at = [&](std::size_t i) { return i < n && line[i] == '.' && digit_at(i + 1); };
  // Digits from I and then a fraction: a decimal number with a whole part.
  const auto decimal_at = [&](std::size_t i) {
    if (!digit_at(i)) return false;
    while (digit_at(i)) ++i;
    return fraction_at(i);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const bool after_digit = i > 0 && digit(line[i - 1]);
    const bool exponent_letter = line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd';
    if (letter(line[i]) && decimal_at(i + 1) && !(exponent_letter && (after_digit || (i > 0 && line[i - 1] == '.')))) {
      // A word, then a decimal number: a name run into a number that
      // filled its field to the first column.
      return i;
    }
    if (line[i] == '.' && digit_at(i + 1) && !(i > 0 && line[i - 1] == '.')) {
      // A decimal number's fraction (not the last of a row of leader dots),
      // then a second point.
      std::size_t end = i + 1;
      while (digit_at(end)) ++end;
      // A second number's point, or its sign.
      const bool minus = negatives == Negatives::Sought && end + 1 < n && line[end] == '-' &&
                         (digit_at(end + 1) || fraction_at(end + 1));
      if ((fraction_at(end) || minus) && !version_stamp(line, i)) return i;
      i = end - 1;
    } else if ((line[i] == 'E' || line[i] == 'e') && after_digit && i + 1 < n &&
               (line[i + 1] == '+' || line[i + 1] == '-') && digit_at(i + 2)) {
      // An exponent, then the next number's sign or point.
      std::size_t end = i + 2;
      while (digit_at(end)) ++end;
      const bool minus = end + 1 < n && line[end] == '-' && (digit_at(end + 1) || fraction_at(end + 1));
      if (minus || fraction_at(end)) return i;
      i = end - 1;
    }
  }
  return npos;
}

void own_text_in(const std::vector<platform::CaseTextPlace>& places, std::string_view name,
                 std::vector<OwnText>& own) {
  own.clear();
  const auto relative = [](std::string_view path) {
    while (path.starts_with("./")) path.remove_prefix(2);
    return path;
  };
  name = relative(name);
  for (const platform::CaseTextPlace& p : places) {
    if (relative(p.path) != name || p.begin < 0 || p.end <= p.begin) continue;
    own.push_back({static_cast<std::size_t>(p.begin), static_cast<std::size_t>(p.end)});
  }
  std::sort(own.begin(), own.end(), [](const OwnText& a, const OwnText& b) { return a.begin < b.begin; });
}

FileScan file_scan(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  std::string_view file = slash == npos ? name : name.substr(slash + 1);
  if (file.ends_with(kStagedSuffix)) file.remove_suffix(kStagedSuffix.size());
  if (std::find(kNotReports.begin(), kNotReports.end(), file) != kNotReports.end()) {
    return {false, false, Negatives::Sought};
  }
  if (file == kConsole) return {true, false, Negatives::Sought};
  return {true, true, file.ends_with(kSupportFileExtension) ? Negatives::NotSought : Negatives::Sought};
}

std::optional<FileFault> first_fault(std::string_view text, const FileScan& rule, std::span<const OwnText> own_text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  std::string masked;  // a line that holds the case's own text, that text masked (see below)
  // The close look at the line from START to END. The case's own text in
  // it, as a writer placed it, is read as a plain word of its length, its
  // blanks kept ("NaN" as "xxx", "Tow 1.2.3" as "xxx xxxxx"): no field
  // itself, while a number run into it is a fault ("POLYESTR10000.00").
  // What else the line holds is read as it stands.
  const auto close_look = [&](std::size_t start, std::size_t end) -> std::optional<LineFault> {
    const std::string_view line(s + start, end - start);
    auto own = std::partition_point(own_text.begin(), own_text.end(),
                                    [start](const OwnText& o) { return o.end <= start; });
    if (own == own_text.end() || own->begin >= end) return line_fault(line, rule);
    masked.assign(line);
    for (; own != own_text.end() && own->begin < end; ++own) {
      const std::size_t from = std::max(own->begin, start) - start;
      const std::size_t to = std::min(own->end, end) - start;
      for (std::size_t i = from; i < to; ++i) {
        if (masked[i] != ' ') masked[i] = kOwnTextLetter;
      }
    }
    return line_fault(masked, rule);
  };
  const auto line_start = [s](std::size_t from, std::size_t at) {
    const void* before = ::memrchr(s + from, '\n', at - from);
    return before == nullptr ? from : static_cast<std::size_t>(static_cast<const char*>(before) - s) + 1;
  };
  const auto line_end = [s, n](std::size_t at) {
    const void* after = std::memchr(s + at, '\n', n - at);
    return after == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(after) - s);
  };

  // The first faulty line: where it starts and ends in the text, and the
  // fault.
  struct Found {
    std::size_t start, end;
    LineFault fault;
  };
  std::optional<Found> found;
  // A block at the file's ends is looked at in a copy, with line ends
  // before and after the file's bytes.
  std::array<char, 2 + kBlock> edge{};
  std::uint64_t carry = 0;   // a run of digits goes on from the block before (see below)
  std::size_t checked = 0;   // every line before this offset has been looked at closely
  for (std::size_t base = 0; base < n && !found; base += kBlock) {
    BlockMasks m;
    if (base >= 2 && base + kBlock <= n) {
      m = block_masks(s + base);
    } else {
      edge.fill('\n');
      const std::size_t from = base >= 2 ? base - 2 : 0;
      const std::size_t count = std::min(n, base + kBlock) - from;
      std::memcpy(edge.data() + (2 - (base - from)), s + from, count);
      m = block_masks(edge.data() + 2);
    }
    // Adding a one at the first digit of each run that starts oddly carries
    // through the run to the byte after it: there, a point or a minus sign
    // closes a run that two fields run together may hold.
    std::uint64_t sum = 0;
    const bool over = __builtin_add_overflow(m.digits, m.odd_starts, &sum);
    const bool over_again = __builtin_add_overflow(sum, carry, &sum);
    carry = (over || over_again) ? 1 : 0;
    std::uint64_t flagged = (sum & ~m.digits & m.ends) | m.rare;
    // The C library's spellings: an "n" that ends "nan" or stands in "inf".
    for (std::uint64_t letters = m.n_letters; letters != 0; letters &= letters - 1) {
      const int j = std::countr_zero(letters);
      const std::size_t at = base + static_cast<std::size_t>(j);
      const bool nan = at >= 2 && s[at - 2] == 'n' && s[at - 1] == 'a';
      const bool inf = at >= 1 && at + 1 < n && s[at - 1] == 'i' && s[at + 1] == 'f';
      if (nan || inf) flagged |= std::uint64_t{1} << j;
    }
    while (flagged != 0) {
      const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(flagged));
      flagged &= flagged - 1;
      if (at < checked || at >= n) continue;
      const std::size_t start = line_start(checked, at);
      const std::size_t end = line_end(at);
      checked = end + 1;
      if (const std::optional<LineFault> f = close_look(start, end)) {
        found = Found{start, end, *f};
        break;
      }
    }
  }
  // The lines that hold the case's own text are looked at closely whatever
  // the quick look saw in them: masked, a number run into the text is a
  // fault that the line as printed need not show ("ROPE/10000.00").
  for (const OwnText& o : own_text) {
    const std::size_t limit = found ? found->start : n;
    if (o.begin >= limit) break;
    for (std::size_t start = line_start(0, o.begin); start < std::min(o.end, limit);) {
      const std::size_t end = line_end(start);
      if (const std::optional<LineFault> f = close_look(start, end)) {
        found = Found{start, end, *f};
        break;
      }
      start = end + 1;
    }
  }
  if (!found) return std::nullopt;
  const std::int64_t number = 1 + std::count(s, s + found->start, '\n');
  return FileFault{found->fault.fault, number, text.substr(found->start, found->end - found->start), found->fault.at};
}

std::string fault_message(std::string_view name, const FileFault& fault) {
  const std::string_view line = fault.text;
  const auto [begin, end] = field_of(line, LineFault{fault.fault, fault.at});
  std::string_view field = line.substr(begin, end - begin);
  if (field.size() > kLongestQuote) field = field.substr(0, kLongestQuote);
  const std::string quoted = "\"" + std::string(field) + "\"";
  const std::string caption = caption_before(line, begin);
  std::string m = std::string(name) + ", line " + std::to_string(fault.line) + ": ";
  switch (fault.fault) {
    case FieldFault::NonNumber:
      m += caption.empty() ? "a field is not a number: " + quoted : "the " + caption + " is not a number: " + quoted;
      break;
    case FieldFault::Overflow:
      // The asterisks themselves would read as a field of this message.
      if (!caption.empty()) {
        m += "the " + caption + " does not fit its field";
      } else if (end - begin == 1) {
        m += "a value does not fit its field, column " + std::to_string(begin + 1);
      } else {
        m += "a value does not fit its field, columns " + std::to_string(begin + 1) + "-" + std::to_string(end);
      }
      break;
    case FieldFault::RunTogether:
      m += caption.empty() ? "two fields run together: " + quoted
                           : "the " + caption + " runs together with another field: " + quoted;
      break;
  }
  return m;
}

std::optional<std::string> fault_in_file(const std::string& path, std::string_view name,
                                         std::span<const OwnText> own_text, platform::FileView& view) {
  const FileScan rule = file_scan(name);
  if (!rule.read || view.open(path) != 0) return std::nullopt;
  if (const std::optional<FileFault> f = first_fault(view.bytes(), rule, own_text)) return fault_message(name, *f);
  return std::nullopt;
}

}  // namespace harlox
