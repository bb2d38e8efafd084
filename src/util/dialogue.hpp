// The console dialogue: keyboard lines read as numbers or navigation letters,
// prompts that keep the cursor on the line, pauses and abort questions,
// selection and value-entry prompts, toggles and their captions.
//
// Screen unit 41 is the diagnostics file of a silent run: nobody can answer
// there, so prompts are not written and pauses do not wait (the value-entry
// prompts still read the keyboard).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "util/ftext.hpp"
#include "util/logical.hpp"

namespace harlox {

// Navigation codes of the keyboard protocol.
inline constexpr std::int32_t kNavRedrawBang = -2013;
inline constexpr std::int32_t kNavHelp = -1978;
inline constexpr std::int32_t kNavSame = -1979;
inline constexpr std::int32_t kNavFirst = -1980;
inline constexpr std::int32_t kNavLast = -1981;
inline constexpr std::int32_t kNavSkip = -1982;
inline constexpr std::int32_t kNavExecute = -1983;
inline constexpr std::int32_t kNavJump = -1984;
inline constexpr std::int32_t kNavM = -1985;
inline constexpr std::int32_t kNavC = -1986;
inline constexpr std::int32_t kNavD = -1987;
inline constexpr std::int32_t kNavI = -1988;
inline constexpr std::int32_t kNavX = -1989;
inline constexpr std::int32_t kNavBack = -1;

// Console line input.
void READI(std::int32_t& NUM, std::int32_t KBD, std::int32_t& PAGNO);
void CRREAD(float& X, logical& CR, std::int32_t KBD);
void READC(char& ANSWER, std::int32_t KBD);
void READCP(char& ANSWER);
void UPCASE(char& CHAR1, std::int32_t& IERR);
void WRTLIN(std::string_view STRING, std::int32_t LEN, std::int32_t IOSCRN);
void WRTLNI(std::string_view STRING, std::int32_t LEN, std::int32_t INDEX, std::int32_t IOSCRN);
void CLEAR(std::int32_t IOSCRN);

// The unit of a message meant for the screen unit IOSCRN. In a silent run
// nothing is written on the screen: the screen's messages go to
// "Diagnostics.ktxt" while it is open, and to no unit (kNoScreen) before;
// the stop that follows such a message gives it as its cause, for standard
// error. Any other unit is kept.
inline constexpr std::int32_t kNoScreen = -1;
std::int32_t silent_screen(std::int32_t IOSCRN);

// A pause that waits for the keyboard whatever the screen unit is cannot be
// answered in a silent run: there its message LINES (free-form, each after
// the blank that starts every free-form line) go where silent_screen sends
// the screen's, nothing is read, and the run stops with an error whose cause
// is CAUSE. Returns at once, having written nothing, in an interactive run.
void stop_unanswerable_pause(std::initializer_list<std::string_view> lines, std::string_view cause);

// Pauses and abort questions.
void PRSRET(std::int32_t IOSCRN, std::int32_t KEYBD, std::int32_t& LBACK);
void ABORT0(std::int32_t IOSCRN, std::int32_t KEYBD, std::int32_t& LBACK);
// SERV_ABORT and ABORT3 stop a silent run, where nobody can answer; its
// cause is SILENT_CAUSE, the failure the question is about.
void SERV_ABORT(std::int32_t IOSCRN, std::int32_t KEYBD, std::int32_t& LBACK, std::string_view SILENT_CAUSE = {});
void ABORT3(std::int32_t IOSCRN, std::int32_t KEYBD, std::int32_t& LBACK, std::string_view SILENT_CAUSE = {});
void WRNFUL(std::int32_t& NWARN, std::int32_t IOSCRN, std::int32_t KBD);
void NOHELP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t ITEM);

// Selection and value entry.
void ENTSEL(std::int32_t& LBACK, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& PAGNO);
void ENTERI(std::int32_t& I, std::int32_t IOSCRN, std::int32_t KBD);
void ENTERF(float& X, std::int32_t IOSCRN, std::int32_t KBD);
void ENTERA(TextRef STRING, std::int32_t IOSCRN, std::int32_t KBD);
void CRREAL(float& X1, float& X2, float& X3, logical& CR, std::int32_t KBD);
void READNI(std::int32_t* IARRAY, std::int32_t N, std::int32_t KBD, std::int32_t IOSCRN, logical& CR);
void MAXCHK(std::int32_t& N, std::int32_t MAX);
void POSCHK(std::int32_t& N, std::int32_t MAX);
void INBUG(std::int32_t& NBUG, std::int32_t IOSCRN, std::int32_t KBD);

// Toggles and yes/no captions.
void TOGGLE(std::int32_t& I);
void TOGGLE_L(logical& L);
void TOGGLE2(std::int32_t& I, std::int32_t IBATCH, std::int32_t IOSCRN, std::int32_t KBD);
void TOGGLE2_L(logical& L, std::int32_t IBATCH, std::int32_t IOSCRN, std::int32_t KBD);
void TOGGLE3(std::int32_t& I, std::int32_t IBATCH, std::int32_t IOSCRN, std::int32_t KBD,
             std::string_view YES_STR, std::string_view NO_STR);
FText<3> YESNO(std::int32_t I);
FText<3> YESNO_L(logical L);

}  // namespace harlox
