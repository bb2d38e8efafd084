#include "util/format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace harlox::fmt {
namespace {

using namespace detail;

constexpr std::size_t kBufSize = 2400;

// ---- cache ----------------------------------------------------------------

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct TextEq {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// Layouts built at run time could in principle be endless; the cache is
// simply dropped when it grows past this.
constexpr std::size_t kCacheLimit = 4096;

using Cache = std::unordered_map<std::string, std::unique_ptr<const Layout>, TextHash, TextEq>;

Cache& cache() {
  thread_local Cache c;
  return c;
}

thread_local std::size_t parse_count = 0;

const Layout& get_layout(std::string_view text) {
  Cache& c = cache();
  auto it = c.find(text);
  if (it != c.end()) return *it->second;
  auto l = std::make_unique<Layout>();
  l->text = std::string(text);
  Parser(*l).run();
  ++parse_count;
  if (c.size() >= kCacheLimit) c.clear();
  auto res = c.emplace(l->text, std::move(l));
  return *res.first->second;
}

// ---- numbers ----------------------------------------------------------------

// The field text of NaN and infinities, as gfortran writes them; empty when the
// field is too narrow (asterisks).
std::string_view special_text(double v, int w) {
  if (std::isnan(v)) return (w == 0 || w >= 3) ? "NaN" : "";
  bool neg = v < 0;
  if (w == 0) return neg ? "-Inf" : "Inf";
  if (w >= 8 + neg) return neg ? "-Infinity" : "Infinity";
  if (w >= 3 + neg) return neg ? "-Inf" : "Inf";
  return "";
}

// Fw.d field contents (without the leading blanks); empty: asterisks.
std::string_view fixed_text(double v, int w, int d, char* buf) {
  if (!std::isfinite(v)) return special_text(v, w);
  const bool neg = std::signbit(v) && v != 0;  // a negative zero is written as zero
  const double a = std::fabs(v);
  // A magnitude of 10^w or more cannot fit in w columns (the point takes one).
  if (w > 0 && w < 300 && a >= std::pow(10.0, w)) return {};
  char* s = buf + 1;  // buf[0] is kept for the sign
  int n = std::snprintf(s, kBufSize - 2, "%.*f", d, a);
  if (d == 0) s[n++] = '.';
  bool optional_zero = false;
  if (d > 0 && s[0] == '0') {  // the integer part is 0
    bool all_zero = std::all_of(s + 2, s + n, [](char c) { return c == '0'; });
    if (a == 0 || !all_zero) {
      ++s;  // exact zero, or a nonzero magnitude below 1: no zero before the point
      --n;
    } else {
      optional_zero = true;  // a nonzero value that rounds to zero keeps it where it fits
    }
  }
  if (neg) {
    *--s = '-';
    ++n;
  }
  if (w > 0 && n > w && optional_zero) {
    // Drop the zero after the sign rather than give up the field.
    char* z = s + (neg ? 1 : 0);
    std::memmove(z, z + 1, static_cast<std::size_t>(s + n - z - 1));
    --n;
  }
  if (w > 0 && n > w) return {};
  return {s, static_cast<std::size_t>(n)};
}

// Ew.d[Ee] (k = scale factor) and ESw.d[Ee] (sci) contents; empty: asterisks.
std::string_view exp_text(double v, int w, int d, int e, int k, bool sci, char* buf,
                          std::string_view layout) {
  if (!std::isfinite(v)) return special_text(v, w);
  if (sci) {
    k = 1;
  } else if (!(-d < k && k < d + 2)) {
    layout_error(layout, "scale factor out of range for an E field");
  }
  const int ndig = k > 0 ? d + 1 : d + k;  // significant digits written
  const bool neg = std::signbit(v) && v != 0;
  const double a = std::fabs(v);

  char digits[kMaxWidth + 16];
  int expo = 0;
  if (a == 0) {
    std::fill(digits, digits + ndig, '0');
  } else {
    char tmp[kMaxWidth + 40];
    int n = std::snprintf(tmp, sizeof tmp, "%.*e", ndig - 1, a);
    int j = 0;
    int p = 0;
    for (; p < n && tmp[p] != 'e'; ++p)
      if (is_digit(tmp[p])) digits[j++] = tmp[p];
    int x = std::atoi(tmp + p + 1);
    expo = x + 1 - k;
  }

  char* s = buf;
  int n = 0;
  if (neg) s[n++] = '-';
  int zero_at = -1;
  if (k <= 0) {
    zero_at = n;
    s[n++] = '0';
    s[n++] = '.';
    for (int z = 0; z < -k; ++z) s[n++] = '0';
    std::copy(digits, digits + ndig, s + n);
    n += ndig;
  } else {
    std::copy(digits, digits + k, s + n);
    n += k;
    s[n++] = '.';
    std::copy(digits + k, digits + ndig, s + n);
    n += ndig - k;
  }
  const int mag = expo < 0 ? -expo : expo;
  if (e > 0) {
    int lim = 1;
    for (int t = 0; t < e && lim <= 100000; ++t) lim *= 10;
    if (e < 6 && mag >= lim) return {};
    s[n++] = 'E';
    s[n++] = expo < 0 ? '-' : '+';
    char ed[16];
    auto r = std::to_chars(ed, ed + sizeof ed, mag);
    int len = static_cast<int>(r.ptr - ed);
    for (int t = len; t < e; ++t) s[n++] = '0';
    std::copy(ed, r.ptr, s + n);
    n += len;
  } else {
    if (mag > 999) return {};
    if (mag <= 99) s[n++] = 'E';
    s[n++] = expo < 0 ? '-' : '+';
    if (mag > 99) s[n++] = static_cast<char>('0' + mag / 100);
    s[n++] = static_cast<char>('0' + mag / 10 % 10);
    s[n++] = static_cast<char>('0' + mag % 10);
  }
  if (n > w && zero_at >= 0) {
    std::memmove(s + zero_at, s + zero_at + 1, static_cast<std::size_t>(n - zero_at - 1));
    --n;
  }
  if (n > w) return {};
  return {s, static_cast<std::size_t>(n)};
}

// Iw.m contents; empty with ok=false: asterisks (empty with ok: Iw.0 of 0).
std::string_view int_text(long long v, int w, int m, char* buf, bool& ok) {
  ok = true;
  const bool neg = v < 0;
  unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char dig[32];
  int nd = 0;
  if (!(m == 0 && a == 0)) {
    auto r = std::to_chars(dig, dig + sizeof dig, a);
    nd = static_cast<int>(r.ptr - dig);
  }
  int n = 0;
  if (neg) buf[n++] = '-';
  for (int z = nd; z < m; ++z) buf[n++] = '0';
  std::copy(dig, dig + nd, buf + n);
  n += nd;
  if (w > 0 && n > w) {
    ok = false;
    return {};
  }
  return {buf, static_cast<std::size_t>(n)};
}

// ---- the record being written ------------------------------------------------

// The writer fills REC, whose earlier lines (and the line strings in SPARE)
// lend their storage to the new ones: a record set written again and again
// through the same buffers allocates nothing once they have grown.
class Writer {
 public:
  Writer(Record& rec, std::vector<std::string>& spare) : rec(rec), spare_(spare) {
    for (std::string& l : rec.lines) spare_.push_back(std::move(l));
    rec.lines.clear();
    line_ = take_spare();
  }

  Record& rec;

  void put(std::string_view s) {
    if (line_.size() < pos_ + s.size()) line_.resize(pos_ + s.size(), ' ');
    std::copy(s.begin(), s.end(), line_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += s.size();
  }
  // s right-justified in w columns (w = 0: s as it is).
  void field(std::string_view s, int w) {
    std::size_t width = w > 0 ? static_cast<std::size_t>(w) : s.size();
    if (s.size() < width) blanks(width - s.size());
    put(s.substr(0, width));
  }
  void stars(int w) {
    std::size_t width = w > 0 ? static_cast<std::size_t>(w) : 1;
    if (line_.size() < pos_ + width) line_.resize(pos_ + width, ' ');
    std::fill_n(line_.begin() + static_cast<std::ptrdiff_t>(pos_), width, '*');
    pos_ += width;
  }
  void blanks(std::size_t n) {
    if (line_.size() < pos_ + n) line_.resize(pos_ + n, ' ');
    std::fill_n(line_.begin() + static_cast<std::ptrdiff_t>(pos_), n, ' ');
    pos_ += n;
  }
  // Moving right over what is already there keeps it; beyond the end the gap is blank.
  void skip(std::size_t n) {
    pos_ += n;
    if (line_.size() < pos_) line_.resize(pos_, ' ');
  }
  void tab(std::size_t col) { pos_ = col; }
  void back(std::size_t n) { pos_ = pos_ > n ? pos_ - n : 0; }
  void end_record() {
    rec.lines.push_back(std::move(line_));
    line_ = take_spare();
    pos_ = 0;
  }
  // The line being written goes back to the spare ones (the records are done).
  void finish() { spare_.push_back(std::move(line_)); }

 private:
  std::string take_spare() {
    if (spare_.empty()) return {};
    std::string l = std::move(spare_.back());
    spare_.pop_back();
    l.clear();
    return l;
  }

  std::vector<std::string>& spare_;
  std::string line_;
  std::size_t pos_ = 0;
};

const char* kind_name(const Item& it) {
  switch (it.index()) {
    case 0: return "an integer";
    case 1:
    case 2: return "a real";
    case 3: return "a text";
    default: return "a logical";
  }
}

[[noreturn]] void item_error(const Layout& L, std::size_t index, const Item& it, const char* field) {
  layout_error(L.text, "item " + std::to_string(index + 1) + " is " + kind_name(it) + " for " + field);
}

void write_item(Writer& wr, const Layout& L, const Node& nd, const Item& it, std::size_t index, int scale,
                char* buf) {
  switch (nd.op) {
    case Op::Int: {
      long long v = 0;
      if (auto p = std::get_if<std::int32_t>(&it)) {
        v = *p;
      } else if (auto b = std::get_if<bool>(&it)) {
        v = *b ? 1 : 0;
      } else if (it.index() == 1 || it.index() == 2) {
        double x = it.index() == 1 ? static_cast<double>(std::get<float>(it)) : std::get<double>(it);
        double t = std::trunc(x);
        if (!(std::fabs(t) < 9.0e18)) {
          wr.stars(nd.w);
          return;
        }
        v = static_cast<long long>(t);
      } else {
        item_error(L, index, it, "an I field");
      }
      bool ok = true;
      std::string_view s = int_text(v, nd.w, nd.d, buf, ok);
      if (ok) wr.field(s, nd.w);
      else wr.stars(nd.w);
      return;
    }
    case Op::Fix:
    case Op::Exp:
    case Op::Sci: {
      double x = 0;
      if (auto f = std::get_if<float>(&it)) x = *f;
      else if (auto dd = std::get_if<double>(&it)) x = *dd;
      else if (auto i = std::get_if<std::int32_t>(&it)) x = *i;
      else item_error(L, index, it, "a real field");
      std::string_view s = nd.op == Op::Fix ? fixed_text(x, nd.w, nd.d, buf)
                                            : exp_text(x, nd.w, nd.d, nd.e, scale, nd.op == Op::Sci, buf, L.text);
      if (s.empty()) wr.stars(nd.w);
      else wr.field(s, nd.w);
      return;
    }
    case Op::Text: {
      auto t = std::get_if<std::string_view>(&it);
      if (!t) item_error(L, index, it, "an A field");
      if (nd.w < 0) wr.put(*t);
      else wr.field(*t, nd.w);  // wider: leading blanks; narrower: the first w characters
      return;
    }
    case Op::Logical: {
      bool v = false;
      if (auto b = std::get_if<bool>(&it)) v = *b;
      else if (auto i = std::get_if<std::int32_t>(&it)) v = *i != 0;
      else item_error(L, index, it, "an L field");
      wr.field(v ? "T" : "F", nd.w);
      return;
    }
    default:
      return;
  }
}

void run(const Layout& L, std::span<const Item> items, Record& rec, std::vector<std::string>& spare) {
  Writer wr(rec, spare);
  char buf[kBufSize];
  std::size_t next = 0;
  int scale = 0;
  struct Frame {
    std::size_t open;
    int left;
  };
  Frame stack[kMaxDepth + 1];
  int top = 0;
  std::size_t pc = 0;
  const std::size_t end = L.nodes.size();
  for (;;) {
    if (pc == end) {
      if (next >= items.size()) break;
      if (!L.reversion_has_data) layout_error(L.text, "items are left but the layout has no field for them");
      wr.end_record();
      pc = L.reversion;
      top = 0;
      continue;
    }
    const Node& nd = L.nodes[pc];
    switch (nd.op) {
      case Op::Int:
      case Op::Fix:
      case Op::Exp:
      case Op::Sci:
      case Op::Text:
      case Op::Logical:
        for (int r = 0; r < nd.rep; ++r) {
          if (next >= items.size()) goto done;
          write_item(wr, L, nd, items[next], next, scale, buf);
          ++next;
        }
        break;
      case Op::Skip:
      case Op::TabRight:
        wr.skip(static_cast<std::size_t>(nd.n));
        break;
      case Op::Tab:
        wr.tab(static_cast<std::size_t>(nd.n - 1));
        break;
      case Op::TabLeft:
        wr.back(static_cast<std::size_t>(nd.n));
        break;
      case Op::Lit:
        for (int r = 0; r < nd.rep; ++r) wr.put(std::string_view(L.lits).substr(nd.lit_off, nd.lit_len));
        break;
      case Op::Slash:
        for (int r = 0; r < nd.rep; ++r) wr.end_record();
        break;
      case Op::Colon:
        if (next >= items.size()) goto done;
        break;
      case Op::Scale:
        scale = nd.n;
        break;
      case Op::Open:
        stack[top++] = Frame{pc, nd.rep};
        break;
      case Op::Close:
        if (--stack[top - 1].left > 0) {
          pc = stack[top - 1].open;
        } else {
          --top;
        }
        break;
    }
    ++pc;
  }
done:
  wr.end_record();
  wr.finish();
  rec.keep_open = L.keep_open;
}

// The buffers of the formatted and free-form writes of this thread.
struct Buffers {
  Record rec;                      // the last record set formatted
  std::vector<std::string> spare;  // line strings not in use, kept for their storage
  std::vector<Item> items;         // the items of a write that has ranges among its arguments
  std::string free;                // the last free-form record
};

Buffers& buffers() {
  thread_local Buffers b;
  return b;
}

// ---- free form ----------------------------------------------------------------

void free_real(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "  NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? " -Infinity" : "  Infinity";
    return;
  }
  const bool neg = std::signbit(v) && v != 0;
  const double a = std::fabs(v);
  out += neg ? " -" : "  ";
  if (a == 0) {
    out += ".000000";
    return;
  }
  char buf[400];
  // The form is chosen on the value rounded to six significant digits.
  int n = std::snprintf(buf, sizeof buf, "%.5e", a);
  const char* ep = std::find(buf, buf + n, 'e');
  int x = std::atoi(ep + 1);
  if (x >= -1 && x <= 5) {
    n = std::snprintf(buf, sizeof buf, "%.*f", 5 - x, a);
    const char* s = buf;
    if (s[0] == '0') {
      ++s;  // no zero before the point below 1
      --n;
    }
    out.append(s, static_cast<std::size_t>(n));
    if (x == 5) out += '.';
  } else {
    n = std::snprintf(buf, sizeof buf, "%.6E", a);
    out.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace

Record format(std::string_view layout, std::span<const Item> items) {
  Record rec;
  std::vector<std::string> spare;
  run(get_layout(layout), items, rec, spare);
  return rec;
}

const Record& format_reused(std::string_view layout, std::span<const Item> items) {
  Buffers& b = buffers();
  run(get_layout(layout), items, b.rec, b.spare);
  return b.rec;
}

std::vector<Item>& reused_items() {
  std::vector<Item>& items = buffers().items;
  items.clear();
  return items;
}

void clear_layout_cache() {
  cache().clear();
  parse_count = 0;
}

std::size_t layouts_parsed() { return parse_count; }

std::string free_form(std::span<const Item> items) {
  std::string out;
  free_form_into(out, items);
  return out;
}

const std::string& free_form_reused(std::span<const Item> items) {
  std::string& out = buffers().free;
  free_form_into(out, items);
  return out;
}

void free_form_into(std::string& out, std::span<const Item> items) {
  out.assign(" ");
  bool after_number = false;
  for (const Item& it : items) {
    if (auto t = std::get_if<std::string_view>(&it)) {
      if (after_number) out += ' ';
      out += *t;
      after_number = false;
      continue;
    }
    if (auto i = std::get_if<std::int32_t>(&it)) {
      long long v = *i;
      out += v < 0 ? " -" : "  ";
      char dig[24];
      auto r = std::to_chars(dig, dig + sizeof dig, v < 0 ? -v : v);
      out.append(dig, r.ptr);
    } else if (auto b = std::get_if<bool>(&it)) {
      out += *b ? "  T" : "  F";
    } else if (auto f = std::get_if<float>(&it)) {
      free_real(out, *f);
    } else {
      free_real(out, std::get<double>(it));
    }
    after_number = true;
  }
}

}  // namespace harlox::fmt
