/*
 * Handles the question-and-answer dialogue: prompts, pauses, abort questions, and the reading of
 * numbers, text and menu selections. Keyboard answers are mostly cut or padded to a fixed-width
 * field and then parsed, and an empty answer usually leaves the caller's value alone, so callers
 * preset it. Prompts go to the console unless the screen unit is the diagnostics unit, which
 * stands for a run without a user. In that case pauses are passed over, while questions that need
 * an answer end the program.
 */
#include "util/dialogue.hpp"

#include <array>
#include <string>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

using platform::kDiagnosticsUnit;

// One keyboard line; the end of the input stops the program.
std::string read_keyboard(std::int32_t kbd) {
  std::string line;
  if (platform::units().read_record(kbd, line) != platform::IoResult::Ok) platform::keyboard_ended();
  return line;
}

// One line of the console's own input.
std::string read_console() {
  // Tested before reading, because a silent run has nobody to type the answer.
  if (platform::silent_run()) platform::stop_unanswerable_read();
  std::optional<std::string> line = platform::console().read_line();
  if (!line) platform::keyboard_ended();
  return *line;
}

// The first `width` characters of a line, padded with blanks: a text field.
std::string field(const std::string& line, std::size_t width) {
  std::string f = line.substr(0, width);
  f.resize(width, ' ');
  return f;
}

bool all_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

void write_line(std::int32_t unit, std::string_view text) { platform::units().write_record(unit, text); }

// The bell that opens an abort question: one line holding the bell character.
void bell(std::int32_t unit) { write_line(unit, "\a"); }

constexpr std::string_view kAbortPrompt = "Enter \"A\" to abort or Press <RETURN> to continue: ";

// Expects an upper-case letter. A result of 0 means that the character is no navigation letter,
// and READI then tries the line as a number.
std::int32_t nav_code(char c) {
  switch (c) {
    case '?': return kNavHelp;
    case 'H': return kNavSame;
    case 'F': return kNavFirst;
    case 'L': return kNavLast;
    case 'S': return kNavSkip;
    case 'E': return kNavExecute;
    case 'J': return kNavJump;
    case 'M': return kNavM;
    case 'C': return kNavC;
    case 'D': return kNavD;
    case 'I': return kNavI;
    case 'X': return kNavX;
    case 'B': return kNavBack;
    default: return 0;
  }
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

void READI(std::int32_t& NUM, std::int32_t KBD, std::int32_t& PAGNO) {
  // Six typed columns count. The added blank lets the six-column field after the first character
  // be cut even from a full line.
  std::string work = field(read_keyboard(KBD), 6) + ' ';
  // An empty line changes neither NUM nor PAGNO.
  if (all_blank(std::string_view(work).substr(0, 6))) return;
  if (work[0] == '!') {
    NUM = kNavRedrawBang;
    return;
  }
  std::int32_t page = 0;
  // Everything after the first character must read as an integer, also for a plain number: 12x
  // fails here and leaves NUM as it came. J12 gives page 12, and 123 sets PAGNO to 23 before NUM
  // becomes 123.
  if (!fmt::read_int_field(std::string_view(work).substr(1, 6), page)) return;
  PAGNO = page;
  // The result when the first character is neither a navigation letter nor the start of a number.
  NUM = 0;
  if (std::int32_t code = nav_code(upper(work[0])); code != 0) {
    NUM = code;
    return;
  }
  std::int32_t n = 0;
  if (!fmt::read_int_field(std::string_view(work).substr(0, 6), n)) return;
  // -1 passes through; a typed -5 becomes 0.
  NUM = n < -1 ? 0 : n;
}

void CRREAD(float& X, logical& CR, std::int32_t KBD) {
  std::string f = field(read_keyboard(KBD), 12);
  // CR stays 1 for an unreadable number as well as for an empty line, and X is then untouched.
  CR = 1;
  if (all_blank(f)) return;
  float v = 0.0f;
  if (!fmt::read_real_field(f, v)) return;
  CR = 0;
  X = v;
}

void READC(char& ANSWER, std::int32_t KBD) {
  std::string line = read_keyboard(KBD);
  ANSWER = line.empty() ? ' ' : line[0];
}

void READCP(char& ANSWER) {
  std::string line = read_console();
  ANSWER = line.empty() ? ' ' : line[0];
}

void UPCASE(char& CHAR1, std::int32_t& IERR) {
  IERR = 0;
  auto c = static_cast<unsigned char>(CHAR1);
  // Everything above Z is shifted, not just letters: a becomes A, while [ becomes a semicolon and
  // is reported as an error. The unsigned type puts codes above 127 on this side too.
  if (c > 'Z') c = static_cast<unsigned char>(c - 32);
  CHAR1 = static_cast<char>(c);
  if (c < 'A' || c > 'Z') IERR = 1;
  // A blank also fails the test before, so this must come second for 2 to win.
  if (c == ' ') IERR = 2;
}

void WRTLIN(std::string_view STRING, std::int32_t /*LEN*/, std::int32_t IOSCRN) {
  if (IOSCRN == kDiagnosticsUnit) return;
  auto& c = platform::console();
  // The leading blank is added here, and no line end follows, so the answer is typed on the same
  // line.
  c.write(" ");
  c.write(STRING);
}

void WRTLNI(std::string_view STRING, std::int32_t /*LEN*/, std::int32_t INDEX, std::int32_t IOSCRN) {
  if (IOSCRN == kDiagnosticsUnit) return;
  fmt::Record r = fmt::format_v("(1X,A,I3,'  ')", STRING, INDEX);
  platform::console().write(r.lines.front());
}

void CLEAR(std::int32_t IOSCRN) {
  if (IOSCRN == kDiagnosticsUnit) return;
  platform::console().clear_screen();
}

// Redirects the screen unit of a silent run to the diagnostics unit, or to kNoScreen when that is
// not connected. Other units pass unchanged. The functions here recognise a silent run by this
// unit.
std::int32_t silent_screen(std::int32_t IOSCRN) {
  if (!platform::silent_run() || IOSCRN != platform::kScreenUnit) return IOSCRN;
  return platform::units().connected(kDiagnosticsUnit) ? kDiagnosticsUnit : kNoScreen;
}

// Returns at once when a user is present. Otherwise it writes the lines, if there is somewhere to
// write them, and ends the run with an error.
void stop_unanswerable_pause(std::initializer_list<std::string_view> lines, std::string_view cause) {
  if (!platform::silent_run()) return;
  const std::int32_t unit = silent_screen(platform::kScreenUnit);
  if (unit != kNoScreen) {
    for (std::string_view line : lines) write_free(unit, line);
  }
  platform::stop_program(platform::kExitError, std::string(cause));
}

void PRSRET(std::int32_t IOSCRN, std::int32_t KEYBD, std::int32_t& LBACK) {
  if (IOSCRN == kDiagnosticsUnit) {
    // Without a user the pause counts as a plain return.
    LBACK = 0;
    return;
  }
  write_line(IOSCRN, " ");
  WRTLIN("Press <RETURN> to continue: ", 28, IOSCRN);
  float x = 0.0f;
  logical cr = 0;
  CRREAD(x, cr, KEYBD);
  if (cr) x = 0.0f;
  // A number typed at the pause goes back to the caller truncated, so -1.5 gives -1; an empty or
  // unreadable answer gives 0.
  LBACK = fmt::trunc_to_i32(x);
}

namespace {
// The cause of a silent stop at a question whose caller gave none.
constexpr std::string_view kUnanswered = "a question that a silent run cannot answer";

// Nobody can answer in a silent run: the run ends as failed.
[[noreturn]] void stop_unanswered(std::string_view cause) {
  platform::stop_program(platform::kExitError, cause.empty() ? std::string(kUnanswered) : std::string(cause));
}

void ask_abort(std::int32_t IOSCRN, std::int32_t& LBACK) {
  bell(IOSCRN);
  WRTLIN(kAbortPrompt, static_cast<std::int32_t>(kAbortPrompt.size()), IOSCRN);
  char a = ' ';
  // The answer comes from the console's own input, not from a keyboard unit, which is why ABORT0
  // and SERV_ABORT ignore KEYBD.
  READCP(a);
  LBACK = (a == 'A' || a == 'a') ? -1 : 0;
}
}  // namespace

// Without a user this goes on as if return had been pressed; SERV_ABORT asks the same question but
// ends the run there.
void ABORT0(std::int32_t IOSCRN, std::int32_t /*KEYBD*/, std::int32_t& LBACK) {
  if (IOSCRN == kDiagnosticsUnit) {
    LBACK = 0;
    return;
  }
  ask_abort(IOSCRN, LBACK);
}

void SERV_ABORT(std::int32_t IOSCRN, std::int32_t /*KEYBD*/, std::int32_t& LBACK, std::string_view SILENT_CAUSE) {
  if (IOSCRN == kDiagnosticsUnit) stop_unanswered(SILENT_CAUSE);
  ask_abort(IOSCRN, LBACK);
}

void ABORT3(std::int32_t IOSCRN, std::int32_t KEYBD, std::int32_t& LBACK, std::string_view SILENT_CAUSE) {
  if (IOSCRN == kDiagnosticsUnit) stop_unanswered(SILENT_CAUSE);
  bell(IOSCRN);
  WRTLIN(kAbortPrompt, static_cast<std::int32_t>(kAbortPrompt.size()), IOSCRN);
  std::string answer = field(read_keyboard(KEYBD), 12);
  bool empty = all_blank(answer);
  char letter = ' ';
  if (!empty) {
    FText<12> first;
    TextRef ref(first);
    fmt::Target t[1] = {ref};
    fmt::ListReader r(t);
    // List reading skips leading blanks, so the letter is found even when it is not in the first
    // column.
    r.feed(answer);
    letter = first[0];
  }
  if (letter == 'A' || letter == 'a') {
    LBACK = -1;
    return;
  }
  if (empty) {
    LBACK = 0;
    return;
  }
  // Read into a copy, so a failed read leaves LBACK as it was.
  std::int32_t v = LBACK;
  fmt::Target t[1] = {&v};
  fmt::ListReader r(t);
  if (r.feed(answer) == fmt::Status::Done && r.items_read() == 1) LBACK = v;
  if (LBACK == 99) return;
  auto& c = platform::console();
  c.write("\n");
  c.write(fmt::free_form_v(std::string_view(" >>> Unrecognized option in ABORT3: ")));
  c.write(answer);
  c.write("\n");
  c.write(fmt::free_form_v(std::string_view("     Press <Return> to continue")));
  c.write("\n");
  read_keyboard(KEYBD);
  platform::stop_program(platform::kExitError, "Unrecognized option in ABORT3: " + stop_cause(answer));
}

void WRNFUL(std::int32_t& NWARN, std::int32_t IOSCRN, std::int32_t KBD) {
  // The count is left alone up to 4; from 5 on the user must pause before the screen is cleared.
  if (NWARN <= 4) return;
  std::int32_t lback = 0;
  PRSRET(IOSCRN, KBD, lback);
  // A negative number typed at the pause keeps both the screen and the count.
  if (lback >= 0) {
    CLEAR(IOSCRN);
    NWARN = 0;
  }
}

void NOHELP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t /*ITEM*/) {
  CLEAR(IOSCRN);
  write_fmt(IOSCRN, "(/,/,A,/)", std::string_view(" ++> Sorry, no help for this page..."));
  std::int32_t lback = 0;
  PRSRET(IOSCRN, KBD, lback);
}

void ENTSEL(std::int32_t& LBACK, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& PAGNO) {
  static constexpr std::array<std::string_view, 13> kHelp = {
      "",
      "",
      " At any \"Enter number of selection\" prompt:",
      "",
      " (F)  First page",
      " (L)  Last page",
      " (S)  Skip ahead a page",
      " (E)  Execute program",
      " (B)  Back a page",
      " (Jn) Jump to page \"n\"",
      " (?)  Help summary for current page",
      " (?n) Help on current page for selection \"n\"",
      "",
  };
  write_line(IOSCRN, " ");
  WRTLIN("Enter number of selection (\"H\" for help): ", 43, IOSCRN);
  // READI leaves its target alone on an empty line, so this preset is what makes an empty
  // selection 0.
  LBACK = 0;
  READI(LBACK, KBD, PAGNO);
  // Both ! and H return kNavSame, so the caller redraws its page. Handling ! first skips the help
  // text that H shows.
  if (LBACK == kNavRedrawBang) {
    LBACK = kNavSame;
    return;
  }
  if (LBACK == kNavSame) {
    CLEAR(IOSCRN);
    for (std::string_view l : kHelp) write_line(IOSCRN, l);
    std::int32_t lback = 0;
    PRSRET(IOSCRN, KBD, lback);
  }
}

void ENTERI(std::int32_t& I, std::int32_t IOSCRN, std::int32_t KBD) {
  WRTLIN("Enter new value: ", 17, IOSCRN);
  // Receives the page number that READI insists on storing; it is not used.
  std::int32_t ipag = 0;
  READI(I, KBD, ipag);
}

void ENTERF(float& X, std::int32_t IOSCRN, std::int32_t KBD) {
  WRTLIN("Enter new value: ", 17, IOSCRN);
  logical cr = 0;
  CRREAD(X, cr, KBD);
}

void ENTERA(TextRef STRING, std::int32_t IOSCRN, std::int32_t KBD) {
  WRTLIN("Enter new character string: ", 28, IOSCRN);
  STRING.assign(read_keyboard(KBD));
}

void CRREAL(float& X1, float& X2, float& X3, logical& CR, std::int32_t KBD) {
  std::string f = field(read_keyboard(KBD), 63);
  // CR reports only an empty line. The reader's result is not checked, and values not reached keep
  // their presets.
  CR = all_blank(f) ? 1 : 0;
  fmt::Target t[3] = {&X1, &X2, &X3};
  fmt::ListReader r(t);
  r.feed(f);
}

void READNI(std::int32_t* IARRAY, std::int32_t N, std::int32_t KBD, std::int32_t IOSCRN, logical& CR) {
  std::int32_t n = N;
  // The target array below holds 50 entries. After the warning the user may abort, which ends the
  // program with the normal exit code, or go on with the first 50 values.
  if (N > 50) {
    write_fmt(IOSCRN, "(/,A,/)", std::string_view(" ++> Error in READNI..."));
    std::int32_t lback = 0;
    ABORT0(IOSCRN, KBD, lback);
    if (lback == -1) platform::stop_program(platform::kExitOk);
    n = 50;
  }
  std::string f = field(read_keyboard(KBD), 69);
  CR = all_blank(f) ? 1 : 0;
  // Placed after the read, so a line is consumed even when no values are wanted.
  if (n <= 0) return;
  std::array<fmt::Target, 50> t;
  for (std::int32_t i = 0; i < n; ++i) t[static_cast<std::size_t>(i)] = &IARRAY[i];
  fmt::ListReader r(std::span<const fmt::Target>(t.data(), static_cast<std::size_t>(n)));
  r.feed(f);
}

void MAXCHK(std::int32_t& N, std::int32_t MAX) {
  if (N > MAX) N = MAX;
  // The lower bound is applied last and wins: a negative MAX still gives 0.
  if (N < 0) N = 0;
}

void POSCHK(std::int32_t& N, std::int32_t MAX) {
  if (N > MAX) N = MAX;
  // The result is at least 1 even when MAX is 0. Callers compare it with the original value to
  // detect a bad row number.
  if (N < 1) N = 1;
}

void INBUG(std::int32_t& NBUG, std::int32_t IOSCRN, std::int32_t KBD) {
  NBUG = 0;
  WRTLIN("Input NBUG: ", 12, IOSCRN);
  std::int32_t ipag = 0;
  READI(NBUG, KBD, ipag);
}

void TOGGLE(std::int32_t& I) {
  if (I == 0) {
    I = 1;
  } else if (I == 1) {
    I = 0;
  } else {
    // Another value is reported and left unchanged, whereas TOGGLE2 turns any non-zero value into
    // 0.
    platform::console().write(fmt::free_form_v(std::string_view(" >>> Invalid argument in Toggle")) + "\n");
  }
}

void TOGGLE_L(logical& L) { L = L != 0 ? 0 : 1; }

namespace {
// The batch answer: 0 or 1, anything else keeps the value on entry.
void ask_state(std::int32_t& I, std::int32_t IOSCRN, std::int32_t KBD, std::string_view prompt) {
  std::int32_t entry = I;
  WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), IOSCRN);
  std::int32_t ipag = 0;
  READI(I, KBD, ipag);
  // A typed 7, or a navigation letter, restores the value on entry.
  if (I != 0 && I != 1) I = entry;
}
constexpr std::string_view kStatePrompt = "Enter 1 for \"Yes\", 0 for \"No\": ";
}  // namespace

// With IBATCH 0 the value is flipped without asking; otherwise the user types the state wanted.
void TOGGLE2(std::int32_t& I, std::int32_t IBATCH, std::int32_t IOSCRN, std::int32_t KBD) {
  if (IBATCH == 0) {
    I = I == 0 ? 1 : 0;
    return;
  }
  ask_state(I, IOSCRN, KBD, kStatePrompt);
}

void TOGGLE2_L(logical& L, std::int32_t IBATCH, std::int32_t IOSCRN, std::int32_t KBD) {
  if (IBATCH == 0) {
    TOGGLE_L(L);
    return;
  }
  // Neither valid state, so an empty or wrong answer comes back as -2 and leaves L alone.
  std::int32_t w = -2;
  ask_state(w, IOSCRN, KBD, kStatePrompt);
  if (w == 1) L = 1;
  if (w == 0) L = 0;
}

void TOGGLE3(std::int32_t& I, std::int32_t IBATCH, std::int32_t IOSCRN, std::int32_t KBD,
             std::string_view YES_STR, std::string_view NO_STR) {
  std::string work = "Enter 1 for \"";
  work += YES_STR;
  work += "\", 0 for \"";
  work += NO_STR;
  work += "\": ";
  // Limits the prompt to 60 characters, so long captions lose their end. The padding is stripped
  // again below and a single blank put back before the answer.
  work = field(work, 60);
  if (IBATCH == 0) {
    I = I == 0 ? 1 : 0;
    return;
  }
  std::string_view w(work);
  while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
  std::string prompt(w);
  prompt += ' ';
  ask_state(I, IOSCRN, KBD, prompt);
}

FText<3> YESNO(std::int32_t I) {
  if (I == 1) return FText<3>("Yes");
  if (I == 0) return FText<3>("No ");
  // Marks a value that is neither 0 nor 1.
  return FText<3>("Awk");
}

FText<3> YESNO_L(logical L) { return FText<3>(L != 0 ? "Yes" : "No "); }

}  // namespace harlox
