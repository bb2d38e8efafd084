// The grammar of a layout (the text of a Fortran format) and the parser that
// turns it into the list of fields the formatter runs. Everything here works
// at compile time too, so that a layout written as a literal is checked when
// the program is built (LayoutText in format.hpp); the formatter itself uses
// it at run time. Not for use outside the formatter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harlox::fmt::detail {

// Widths beyond this are taken as a typing error in the layout; the bound also
// keeps every formatted number inside a fixed buffer.
constexpr int kMaxWidth = 999;
constexpr int kMaxDepth = 16;

enum class Op : std::uint8_t {
  Int,       // Iw, Iw.m
  Fix,       // Fw.d
  Exp,       // Ew.d, Ew.dEe
  Sci,       // ESw.d, ESw.dEe
  Text,      // A, Aw
  Logical,   // Lw
  Skip,      // nX
  Tab,       // Tn
  TabLeft,   // TLn
  TabRight,  // TRn
  Lit,       // quoted or Hollerith text
  Slash,     // /
  Colon,     // :
  Scale,     // kP
  Open,      // (
  Close,     // )
};

constexpr bool is_data(Op op) { return op <= Op::Logical; }

struct Node {
  Op op;
  int rep = 1;   // repeat count; for Open the group's count
  int w = -1;    // width (-1: A without width)
  int d = -1;    // decimals; for I the minimum digits m (-1: none)
  int e = 0;     // exponent digits (0: the default form)
  int n = 0;     // X, T, TL, TR positions; P factor; Open/Close: index of the partner
  std::uint32_t lit_off = 0;
  std::uint32_t lit_len = 0;
};

struct Layout {
  std::string text;
  std::vector<Node> nodes;
  std::string lits;
  std::size_t reversion = 0;  // where items left at the end resume
  bool reversion_has_data = false;
  bool keep_open = false;
};

// Bad layout text. During a build-time check, reaching this call is what
// fails the build.
[[noreturn]] inline void layout_error(std::string_view text, std::string_view why) {
  std::string msg = "bad layout \"";
  msg += text;
  msg += "\": ";
  msg += why;
  throw std::logic_error(msg);
}

constexpr char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

class Parser {
 public:
  constexpr explicit Parser(Layout& l) : L_(l), s_(l.text) {}

  constexpr void run() {
    skip_blanks();
    if (!eat('(')) fail("must start with '('");
    list(0);
    skip_blanks();
    if (i_ != s_.size()) fail("text after the closing ')'");
    // Reversion resumes at the last group of the outer level.
    std::size_t rev = 0;
    int depth = 0;
    for (std::size_t k = 0; k < L_.nodes.size(); ++k) {
      const Node& nd = L_.nodes[k];
      if (nd.op == Op::Open) {
        if (depth == 0) rev = k;
        ++depth;
      } else if (nd.op == Op::Close) {
        --depth;
      }
    }
    L_.reversion = rev;
    for (std::size_t k = rev; k < L_.nodes.size(); ++k)
      if (is_data(L_.nodes[k].op)) L_.reversion_has_data = true;
  }

 private:
  // Every caller gives a reason, so this never returns; the test of it only
  // lets the compiler see a path that is a constant expression.
  constexpr void fail(std::string_view why) const {
    if (!why.empty()) layout_error(s_, why);
  }

  constexpr void skip_blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  constexpr char peek() {
    skip_blanks();
    return i_ < s_.size() ? upper(s_[i_]) : '\0';
  }
  constexpr bool eat(char c) {
    if (peek() == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // An unsigned number; blanks between its digits are ignored, as Fortran does.
  constexpr int number() {
    if (!is_digit(peek())) fail("a number is missing");
    long v = 0;
    while (is_digit(peek())) {
      v = v * 10 + (s_[i_++] - '0');
      if (v > kMaxWidth) fail("a number is too large");
    }
    return static_cast<int>(v);
  }
  constexpr int width(int min) {
    int w = number();
    if (w < min) fail("a field width is zero");
    return w;
  }

  constexpr void push(Node nd) { L_.nodes.push_back(nd); }

  constexpr void literal(char quote, int rep) {
    ++i_;  // opening quote
    Node nd{Op::Lit};
    nd.rep = rep;
    nd.lit_off = static_cast<std::uint32_t>(L_.lits.size());
    for (;;) {
      if (i_ >= s_.size()) fail("unterminated quoted text");
      char c = s_[i_++];
      if (c == quote) {
        if (i_ < s_.size() && s_[i_] == quote) {
          L_.lits += quote;
          ++i_;
          continue;
        }
        break;
      }
      L_.lits += c;
    }
    nd.lit_len = static_cast<std::uint32_t>(L_.lits.size() - nd.lit_off);
    push(nd);
  }

  // The items of a list up to and including its closing ')'.
  constexpr void list(int depth) {
    if (depth >= kMaxDepth) fail("groups nested too deep");
    for (;;) {
      char c = peek();
      if (c == '\0') fail("missing ')'");
      if (c == ')') {
        ++i_;
        return;
      }
      if (c == ',') {
        ++i_;
        continue;
      }
      bool neg = false;
      bool has_sign = false;
      if (c == '+' || c == '-') {
        neg = c == '-';
        has_sign = true;
        ++i_;
        if (!is_digit(peek())) fail("a sign must be followed by a scale factor");
      }
      bool has_num = is_digit(peek());
      int num = has_num ? number() : 1;
      c = peek();
      if (has_sign && c != 'P') fail("a signed number must be a scale factor (kP)");
      if (c == 'P') {
        if (!has_num) fail("P needs a scale factor before it");
        ++i_;
        Node nd{Op::Scale};
        nd.n = neg ? -num : num;
        push(nd);
        continue;
      }
      if (has_num && num == 0 && c != 'H') fail("a repeat count of zero");
      switch (c) {
        case 'X': {
          ++i_;
          Node nd{Op::Skip};
          nd.n = num;
          push(nd);
          break;
        }
        case '(': {
          ++i_;
          std::size_t open = L_.nodes.size();
          Node nd{Op::Open};
          nd.rep = num;
          push(nd);
          list(depth + 1);
          Node cl{Op::Close};
          cl.n = static_cast<int>(open);
          L_.nodes[open].n = static_cast<int>(L_.nodes.size());
          push(cl);
          break;
        }
        case '\'':
        case '"':
          literal(s_[i_], num);
          break;
        case 'H': {
          if (!has_num || num == 0) fail("H needs a character count before it");
          ++i_;  // the counted characters follow at once, blanks included
          if (i_ + static_cast<std::size_t>(num) > s_.size()) fail("H text runs past the end");
          Node nd{Op::Lit};
          nd.lit_off = static_cast<std::uint32_t>(L_.lits.size());
          nd.lit_len = static_cast<std::uint32_t>(num);
          L_.lits.append(s_.substr(i_, static_cast<std::size_t>(num)));
          i_ += static_cast<std::size_t>(num);
          push(nd);
          break;
        }
        case '/': {
          ++i_;
          Node nd{Op::Slash};
          nd.rep = num;
          push(nd);
          break;
        }
        case ':':
          if (has_num) fail("a count before ':'");
          ++i_;
          push(Node{Op::Colon});
          break;
        case '$':
        case '\\':
          if (has_num) fail("a count before '$'");
          ++i_;
          L_.keep_open = true;
          break;
        case 'T': {
          if (has_num) fail("a count before T");
          ++i_;
          Node nd{Op::Tab};
          char t = peek();
          if (t == 'L' || t == 'R') {
            ++i_;
            nd.op = t == 'L' ? Op::TabLeft : Op::TabRight;
          }
          nd.n = width(1);
          push(nd);
          break;
        }
        case 'I': {
          ++i_;
          Node nd{Op::Int};
          nd.rep = num;
          nd.w = width(0);
          if (eat('.')) nd.d = number();
          if (nd.w > 0 && nd.d > nd.w) fail("I field with more digits than its width");
          push(nd);
          break;
        }
        case 'F': {
          ++i_;
          Node nd{Op::Fix};
          nd.rep = num;
          nd.w = width(0);
          if (!eat('.')) fail("F field without decimals");
          nd.d = number();
          push(nd);
          break;
        }
        case 'E': {
          ++i_;
          Node nd{Op::Exp};
          if (peek() == 'S') {
            ++i_;
            nd.op = Op::Sci;
          }
          nd.rep = num;
          nd.w = width(1);
          if (!eat('.')) fail("E field without decimals");
          nd.d = number();
          if (peek() == 'E') {
            ++i_;
            nd.e = width(1);
          }
          if (nd.op == Op::Sci && nd.d == 0) fail("ES field without decimals");
          push(nd);
          break;
        }
        case 'A': {
          ++i_;
          Node nd{Op::Text};
          nd.rep = num;
          if (is_digit(peek())) nd.w = width(1);
          push(nd);
          break;
        }
        case 'L': {
          ++i_;
          Node nd{Op::Logical};
          nd.rep = num;
          nd.w = width(1);
          push(nd);
          break;
        }
        default:
          fail(std::string("unknown field '") + (c ? c : ' ') + "'");
      }
    }
  }

  Layout& L_;
  std::string_view s_;
  std::size_t i_ = 0;
};

// Throws std::logic_error naming the layout when its text is bad; at compile
// time that is a build failure.
constexpr void check_layout(std::string_view text) {
  Layout l;
  l.text = std::string(text);
  Parser(l).run();
}

}  // namespace harlox::fmt::detail
