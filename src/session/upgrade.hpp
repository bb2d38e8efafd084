// Bringing older data files up to the current case record.
//
// TOWUPD is the version updater of this program's own files. It refuses files
// older than 5.0, writes one change note for each version step the file
// predates (to the screen and to the conversion report on unit 21, pausing
// after every fifth note), adjusts the members whose meaning changed, and
// widens the older 50-line layout to the current 150-line one with
// UPDATE_TO_149.
//
// The older layout: 13,784 words, with room for 49 points per vessel, 50 line
// types of at most 10 elements, 50 lines and shorter spare blocks. The
// current layout: 78,635 words, 149 points, 150 line types of 25 elements, 150
// lines. UPDATE_TO_149 converts in place, working from the front of the record
// to its end: each array is grown by moving the whole rest of the record
// further on (copying from the last word to the first, so no second
// record-sized buffer is needed) and the room that opened is then zeroed.
//
// The other updaters (UPD01 ... UPD16) belong to the other products that share
// the loader. They do nothing but tell the user so and end the program; the
// import hooks IMP08 and IMP16 do nothing at all.
#pragma once

#include <array>
#include <cstdint>

namespace harlox {

// Layout marker (DAT_ID) of the older layout and of the current one.
inline constexpr std::int32_t kOldLayoutId = 49;
inline constexpr std::int32_t kCurrentLayoutId = 149;
// Words of this program's data file in the older and in the current layout.
inline constexpr std::int32_t kOldLayoutWords = 13784;
inline constexpr std::int32_t kCurrentLayoutWords = 78635;
// The conversion report "DATUPWRN.ktxt" that the loader keeps open here.
inline constexpr std::int32_t kUpgradeReportUnit = 21;

// Words 700 to 703 of a data file as it was read. They are the session words
// of the current layout, which the loader sets while it loads; in the older
// layout the same words hold the first vessel's data, so the widening puts the
// file's own words back before it moves them to their members' new places.
struct WordsAsRead {
  bool held = false;
  std::array<std::int32_t, 4> words{};
};

// The version updater of this program, for a loaded file of this creator that
// is older than the program (APPVR) or still has the older layout. The case
// record holds the file's words as read, EDUNIT is the screen unit and the
// report is open on unit 21. ISRVFG is set to 1 when at least one change step
// applied, 0 when none did. A file older than 5.0 is refused: message, pause,
// error stop (the record is left as read). AS_READ, when held, gives words 700
// to 703 of the file, which an older-layout record gets back before widening.
void TOWUPD(float APPVR, std::int32_t& ISRVFG, const WordsAsRead& AS_READ = {});

// Converts the case record, in place, from the older layout to the current
// one: every old word to its member's new place, every added word zero, except
// TOPCOM_LAST, which receives the value of the word after it (BNACC). SIZ_DAT
// is the word count of the current layout (the last word any move writes);
// Ntop and Nbottom are the word positions (LQZLOC / 4) of the record's first
// word and of the word just past word SIZ_DAT; no word at or past Nbottom is
// written. DATVER is not consulted.
void UPDATE_TO_149(float DATVER, std::int32_t SIZ_DAT, std::int32_t Ntop, std::int32_t Nbottom);

// Inoperative updaters of the other creator codes: the two arguments are
// ignored; each writes its notice, waits for one line and ends the program.
[[noreturn]] void UPD01(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD02(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD03(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD04(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD07(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD08(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD11(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD12(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD13(float APPVR, std::int32_t& FTLSRV);
[[noreturn]] void UPD16(float APPVR, std::int32_t& FTLSRV);

// Import hooks of the sessions of creator codes 8 and 16: they change nothing.
void IMP08(std::int32_t CREATR);
void IMP16(std::int32_t CREATR);

// The loader's choice of updater for an older file of the session's own
// creator code CREATQ: runs TOWUPD for 10 and the updater of the code for 1,
// 2, 3, 4, 7, 8, 11, 12 to 17; returns false (running nothing) for a code
// without an updater, for which the loader reports an unknown file type.
bool run_version_updater(std::int32_t CREATQ, float VERNQ, std::int32_t& FTLSRV,
                         const WordsAsRead& AS_READ = {});

// The session-specific steps of taking over a file of another creator code of
// the same version, before the loader's cross-compatibility note: IMP16 (with
// the tendon note for a file of creator 14, to LOCLUN and to unit 21) for
// session code 16, IMP08 for 8. Returns true when it took such a step; false
// means the loader's own small-file completion applies instead.
bool import_steps_before_note(std::int32_t CREATQ, std::int32_t CREATR, std::int32_t LOCLUN);

// The steps after that note: UPD12 for a file of creator 12 in a session of
// code 15, UPD16 for creator 9 in a session of 16 (both end the program), and
// the first vessel's hull type set to 6 in a session of code 17.
void import_steps_after_note(std::int32_t CREATQ, std::int32_t CREATR, float VERNQ,
                             std::int32_t& FTLSRV);

}  // namespace harlox
