// The end-point motions that drive each line of the wave-frequency stage:
// the motion files by creator code (unit 10 the first vessel's, unit 11 the
// second vessel's in a two-vessel case), their records in the stage's read
// order, the spreading weight and significant amplitude of a heading and the
// wave amplitude of a frequency (the line solution turns the axial end
// motions at that amplitude into its excitations CAFLD, CABOT). A read error
// or end of file names the file and stops the run.
#pragma once

#include <cstdint>
#include <string_view>

#include "linedyn/dynlin_work.hpp"

namespace harlox {

inline constexpr std::int32_t kFirstEndUnit = 10;   // first end-point motion file
inline constexpr std::int32_t kSecondEndUnit = 11;  // second end-point motion file (two-vessel cases)
inline constexpr std::int32_t kFileErrorKeyboard = 5;  // keyboard unit of the file-error pause

// Motion-file names by creator code.
inline constexpr std::string_view kTugSternFile = "TUGSTERN";
inline constexpr std::string_view kBargeBowFile = "BARGEBOW";
inline constexpr std::string_view kBuoyMotionFile = "BUOYMOTN";
inline constexpr std::string_view kTankerBowFile = "TANKBOW";
inline constexpr std::string_view kFairleadMotionFile = "FAIRMOT";
inline constexpr std::string_view kUnusedFile = "(unused)";

// True when a prescribed end extension (LEXTND) drives the lines in place
// of the vessels' motions: no motion file is read and no heading carries a
// wave system.
bool extension_given();

// The file name as written (trailing blanks dropped).
std::string_view motion_file_name(const char (&name)[kDynFileNameLength]);

// AUXFL1, AUXFL2 and TWO_VESSELS from CREATR and IANC.
void choose_motion_files(DynlinWork& w);
// Unless LEXTND: opens unit 10 (and 11 in a two-vessel case).
void open_motion_files(const DynlinWork& w);
// Unless LEXTND: closes them.
void close_motion_files(const DynlinWork& w);
// Start of a pass: end values (CQZF = 1, the rest 0), ENDCOM end-motion
// statistics 0, WVAMP = SLPHT, LPRINT true, NRAO = 1; unless LEXTND the
// heading count from the file heads (the second file's wins).
void start_pass_end_values(DynlinWork& w);
// Start of a heading: WVDIR = 0; unless LEXTND the two heading records of
// each file read (WVDIR_TUG from the first); the wave-system flags; when a
// system is present, SPDVAL and SIGWAV_AMP.
void read_heading_records(DynlinWork& w);
// Spreading weight of heading IANGP of the motion files, which list the
// heading-table entries in order: 1 unless the sea is spread and LRND; else
// the share of the first sea heading's energy that entry carries, every
// spread direction entered as it counted (spread_entry_share), so that the
// headings together carry the whole sea whatever the sea heading, the
// vessels' headings, the sector and the index.
float spreading_weight(std::int32_t IANGP, bool LRND);
// 0.5 sqrt(SPDVAL SWH^2 [LRND] + SWELHT^2 [LSWL] + SWELHT2^2 [LSWL2]).
float significant_wave_amplitude(float SPDVAL, bool LRND, bool LSWL, bool LSWL2);
// Unless LEXTND: reads and discards the records of excluded line w.ILIN for
// the heading (the second file's too for the hawser of a two-vessel case).
void skip_excluded_line_records(const DynlinWork& w);
// Frequency w.IW of line w.ILIN: the records (unless LEXTND) and the end
// translations stored in ENDCOM (CRTOP*, CRBOT*).
void read_frequency_records(DynlinWork& w);
// The wave amplitude of frequency WFREQ (rad/s) for the case: the extension
// amplitude, the amplitude of slope SLPHT degrees, half the height SLPHT,
// or the heading's SIGWAV_AMP (RMSFLG 1).
float wave_amplitude(float WFREQ, float SIGWAV_AMP);

}  // namespace harlox
