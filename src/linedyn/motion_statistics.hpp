// The end-point motion statistics of the line-load statistics stage: the
// motion files of the vessel passes opened on units 10 to 12, their
// transfer-function section passed over, then the sea-state record and each
// line's end-point statistics (standard deviations of displacement and rate)
// loaded into ENDCOM and MOTCOM. The files stay open until the stage closes
// them. A read that fails (end of file, short record) ends the run through
// FILERR naming the file; the statistics section may be missing as a whole
// (no sea and no swell), which leaves the sea state and the statistics 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Units of the motion files while the stage reads them.
inline constexpr std::int32_t kFirstVesselStatisticsUnit = 10;   // first vessel, every line
inline constexpr std::int32_t kSecondVesselStatisticsUnit = 11;  // second vessel, the hawser only
inline constexpr std::int32_t kRelativeStatisticsUnit = 12;      // relative motion of the hawser's ends

// The caller label of the stage's file reports.
inline constexpr std::string_view kStatisticsStageLabel = "RANLINE";

// The motion files of a case: the first vessel's file by creator code
// ("TUGSTERN" for a tow, "BUOYMOTN" for a CALM buoy, "FAIRMOT" otherwise)
// and, in the two-vessel case (tow or CALM buoy with IANC 0), the second
// vessel's file ("BARGEBOW", "TANKBOW") and "RELMOT".
struct MotionStatisticsFiles {
  std::string_view first;     // unit 10
  std::string_view second;    // unit 11, two-vessel case only
  std::string_view relative;  // unit 12, two-vessel case only
  bool two_vessel;            // the hawser HAWSLN has a moving far end
};
MotionStatisticsFiles motion_statistics_files();

// Opens the files (unformatted, must exist) on units 10 and, in the
// two-vessel case, 11 and 12; a file that cannot be opened ends the run.
void open_motion_statistics_files(const MotionStatisticsFiles& files);

// Reads the heading counts into WAVCOM NRAO (the second file's in the
// two-vessel case fixes the heading loop) and passes over every heading's
// header records (wave direction into ENDCOM WVDIR) and transfer-function
// records: per line and period from unit 10, the hawser's from unit 11
// right after its unit 10 record of the same period.
void pass_over_transfer_functions(const MotionStatisticsFiles& files);

// Reads the sea-state record (CWVHT, CSWLHT, CSWLHT2, TPEAK; the second
// file's replace the first's) and, per line, the five top-end pairs into
// MOTCOM's T members; B and R members are 0 except for the hawser in the
// two-vessel case, read as B hinge pairs (unit 11), R hinge pairs (unit 12),
// B normal and along (unit 11), R normal and along (unit 12). A first file
// that ends where the sea-state record would start holds no statistics:
// the sea state and every line's members are 0.
void read_end_point_statistics(const MotionStatisticsFiles& files);

// Closes unit 10 and, in the two-vessel case, units 11 and 12.
void close_motion_statistics_files(const MotionStatisticsFiles& files);

}  // namespace harlox
