// The tanker particulars sub-page of the hydrostatics page: a table of the
// particulars of an average tanker, estimated from a deadweight (long tons)
// and a simulation draft (the case's length unit), from which the user copies
// chosen estimates, or all of them, into the vessel's fields.
//
// The sub-page keeps one working set of the 21 values for the whole program
// run, shared by both vessels: it is loaded from the vessel's fields at the
// first opening only, and later openings (for either vessel) show and use
// what the previous one left. The working values are never converted when the
// case's unit system changes. The deadweight is kept in long tons and stored
// into the vessel in its weight unit (0.9842 long tons per metric ton,
// 0.44642857 per kip).
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Reply classes of ENTEST besides a number typed.
inline constexpr std::int32_t kTankerLetters = -1;     // letters given: replace those
inline constexpr std::int32_t kTankerReplaceAll = -1977;  // "Z": replace all

// The sub-page. PAGE, TUGBAR and CREATR are not read; LCOPY, NUNTS and IPAG
// are handed on to the estimator. Returns with the vessel's fields replaced
// as chosen and the last reply code in LBACK.
void TANKER(std::string_view PAGE, std::string_view TUGBAR, float& DISPL, float& VKB, float& VKG, float& DRAFT,
            float& AWP, float& VKMT, float& VKML, float& LWL, float& BWL, float& PGYR, float& RGYR, float& YGYR,
            float& BILGR, float& XWNDAR, float& YWNDAR, float& XCURAR, float& YCURAR, float& DWTONS, float& LOADED,
            float& DFTPCT, float& DSPPCT, const std::int32_t& CREATR, std::int32_t& LCOPY, std::int32_t& EDUNIT,
            const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG);

// Shows the reply prompt, reads one reply (its first 20 characters count) and
// classifies it: "Z" or "z" kTankerReplaceAll; "?" help (kNavHelp); a reply
// led by "1", "2" or a blank the whole number in its first six characters (0
// when blank or not a whole number); anything else kTankerLetters with the
// letters A to Y (either case, upper-cased) in CHARAY, ended by a blank.
void ENTEST(std::int32_t& LBACK, std::int32_t IOSCRN, std::int32_t KBD, char (&CHARAY)[40]);

// The help screen of the sub-page, ended by the pause (its answer in LINE).
void TNKHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

// Forgets the working set: the next opening loads it from the vessel again.
void reset_tanker_working_set();

}  // namespace harlox
