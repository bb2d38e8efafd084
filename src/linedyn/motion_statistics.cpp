/*
 * Reads the end-point motion statistics of the lines from one file, or from three when a second
 * vessel takes part, into MOTCOM, and the sea state into ENDCOM. The files are read record by
 * record, so the transfer functions at their head must be passed over before the statistics can be
 * read. One MotionStatisticsFiles value should serve the whole sequence of open, pass over, read
 * and close, since its two_vessel flag decides which units each step touches.
 */
#include "linedyn/motion_statistics.hpp"

#include <algorithm>

#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/endcom.hpp"
#include "records/motcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/files.hpp"

namespace harlox {

namespace {

// QZOPEN: unformatted, the file must exist.
constexpr std::int32_t kUnformatted = 0;
constexpr std::int32_t kMustExist = 1;
// Lines the stage handles at most.
constexpr std::int32_t kMaxStageLines = 149;

// A negative count gives 0 and 200 gives 149. The skip and the statistics reads share this count,
// which keeps them in step with each other.
std::int32_t line_count() { return std::clamp(tpcm.NLIN, 0, kMaxStageLines); }

// One record of a motion file; any failure ends the run naming the file.
template <class R>
void read_from(std::int32_t unit, std::string_view file, R& rec) {
  read_motion_record(unit, rec, file, kStatisticsStageLabel);
}

// The two header records of a heading: the wave direction, and the heading
// count again.
void pass_over_heading_header(std::int32_t unit, std::string_view file) {
  MotionHeadingRecord heading{};
  read_from(unit, file, heading);
  // Passing over still stores the values, so with two vessels WVDIR and NRAO end up as read from
  // the second file.
  endcom.WVDIR = heading.heading;
  MotionFlagRecord flags{};
  read_from(unit, file, flags);
  wavcom.NRAO = flags.NRAO;
}

void store_sea_state(const SeaStateStatsRecord& s) {
  ENDCOM& e = endcom;
  e.CWVHT = s.sea_height;
  e.CSWLHT = s.swell_height;
  e.CSWLHT2 = s.swell2_height;
  e.TPEAK = s.sea_peak;
}

// Reads one (RMS, rate) pair into the members of line ILIN.
void read_pair(std::int32_t unit, std::string_view file, FArray<float, kMaxLines>& rms,
               FArray<float, kMaxLines>& rate, std::int32_t ILIN) {
  PairStatsRecord p{};
  read_from(unit, file, p);
  rms(ILIN) = p.rms;
  rate(ILIN) = p.rate;
}

// Every bottom-end and relative member of line ILIN to 0.
void zero_far_end(std::int32_t ILIN) {
  MOTCOM& m = motcom;
  for (FArray<float, kMaxLines>* a :
       {&m.BX_HING, &m.BY_HING, &m.BZ_HING, &m.RX_HING, &m.RY_HING, &m.RZ_HING, &m.BX_HING_DOT, &m.BY_HING_DOT,
        &m.BZ_HING_DOT, &m.RX_HING_DOT, &m.RY_HING_DOT, &m.RZ_HING_DOT, &m.BNORM1, &m.BTAN1, &m.BNORM2, &m.BTAN2,
        &m.RNORM1, &m.RTAN1, &m.RNORM2, &m.RTAN2}) {
    (*a)(ILIN) = 0.0f;
  }
}

// Every member of line ILIN to 0.
void zero_line(std::int32_t ILIN) {
  MOTCOM& m = motcom;
  for (FArray<float, kMaxLines>* a : {&m.TX_HING, &m.TY_HING, &m.TZ_HING, &m.TX_HING_DOT, &m.TY_HING_DOT,
                                      &m.TZ_HING_DOT, &m.TNORM1, &m.TTAN1, &m.TNORM2, &m.TTAN2}) {
    (*a)(ILIN) = 0.0f;
  }
  zero_far_end(ILIN);
}

// The hawser's far-end and relative pairs, the two files taken in turn.
void read_hawser_far_end(const MotionStatisticsFiles& f, std::int32_t ILIN) {
  MOTCOM& m = motcom;
  constexpr std::int32_t B = kSecondVesselStatisticsUnit;
  constexpr std::int32_t R = kRelativeStatisticsUnit;
  // Each file is read in sequence, so the order of calls on one unit must match its records;
  // exchanging two calls would swap their values unnoticed.
  read_pair(B, f.second, m.BX_HING, m.BX_HING_DOT, ILIN);
  read_pair(B, f.second, m.BY_HING, m.BY_HING_DOT, ILIN);
  read_pair(B, f.second, m.BZ_HING, m.BZ_HING_DOT, ILIN);
  read_pair(R, f.relative, m.RX_HING, m.RX_HING_DOT, ILIN);
  read_pair(R, f.relative, m.RY_HING, m.RY_HING_DOT, ILIN);
  read_pair(R, f.relative, m.RZ_HING, m.RZ_HING_DOT, ILIN);
  // From here the pair fills members ending in 1 and 2: the record's rms goes to BNORM1 and its
  // rate to BNORM2.
  read_pair(B, f.second, m.BNORM1, m.BNORM2, ILIN);
  read_pair(B, f.second, m.BTAN1, m.BTAN2, ILIN);
  read_pair(R, f.relative, m.RNORM1, m.RNORM2, ILIN);
  read_pair(R, f.relative, m.RTAN1, m.RTAN2, ILIN);
}

}  // namespace

MotionStatisticsFiles motion_statistics_files() {
  const std::int32_t creator = tpcm.CREATR;
  MotionStatisticsFiles f{"FAIRMOT", "", "RELMOT", false};
  if (creator == kCreatorHarlox) {
    f.first = "TUGSTERN";
    f.second = "BARGEBOW";
  } else if (creator == kCreatorCalmBuoy) {
    f.first = "BUOYMOTN";
    f.second = "TANKBOW";
  }
  // A nonzero IANC switches the second vessel off even for a two-vessel creator. The names stay
  // filled in, but the second and relative files are then neither opened nor read.
  f.two_vessel = two_vessels(creator) && tpcm.v1.IANC == 0;
  return f;
}

void open_motion_statistics_files(const MotionStatisticsFiles& f) {
  const TPCM& t = tpcm;
  QZOPEN(f.first, kUnformatted, kMustExist, t.IDRIVE, kFirstVesselStatisticsUnit, kStatisticsStageLabel, t.EDUNIT,
         t.CMPUTR);
  if (!f.two_vessel) return;
  QZOPEN(f.second, kUnformatted, kMustExist, t.IDRIVE, kSecondVesselStatisticsUnit, kStatisticsStageLabel,
         t.EDUNIT, t.CMPUTR);
  QZOPEN(f.relative, kUnformatted, kMustExist, t.IDRIVE, kRelativeStatisticsUnit, kStatisticsStageLabel, t.EDUNIT,
         t.CMPUTR);
}

void pass_over_transfer_functions(const MotionStatisticsFiles& f) {
  WAVCOM& w = wavcom;
  read_from(kFirstVesselStatisticsUnit, f.first, w.NRAO);
  // The second count replaces the first, and one loop steps through both files, so the two must
  // hold the same number of headings.
  if (f.two_vessel) read_from(kSecondVesselStatisticsUnit, f.second, w.NRAO);
  // Copied because each heading header overwrites NRAO, and the loop bound must not move with it.
  const std::int32_t headings = w.NRAO;
  const std::int32_t NLIN = line_count();
  const std::int32_t NWP = tpcm.NWP;
  LineEndMotionRecord discarded{};
  for (std::int32_t h = 1; h <= headings; ++h) {
    pass_over_heading_header(kFirstVesselStatisticsUnit, f.first);
    if (f.two_vessel) pass_over_heading_header(kSecondVesselStatisticsUnit, f.second);
    for (std::int32_t ILIN = 1; ILIN <= NLIN; ++ILIN) {
      // The second file holds transfer functions for the hawser line alone. With 2 headings, 8
      // lines and 30 frequencies, 1 + 2 * (2 + 240) = 485 records are passed in the first file and
      // 1 + 2 * (2 + 30) = 65 in the second.
      const bool hawser = f.two_vessel && ILIN == tpcm.HAWSLN;
      for (std::int32_t IW = 1; IW <= NWP; ++IW) {
        read_from(kFirstVesselStatisticsUnit, f.first, discarded);
        if (hawser) read_from(kSecondVesselStatisticsUnit, f.second, discarded);
      }
    }
  }
}

void read_end_point_statistics(const MotionStatisticsFiles& f) {
  const std::int32_t NLIN = line_count();
  SeaStateStatsRecord sea{};
  std::size_t got = 0;
  // Read directly rather than through read_from, which would end the run at an end of file that is
  // a valid case here.
  const platform::IoResult first =
      platform::units().read_bytes(kFirstVesselStatisticsUnit, &sea, sizeof sea, &got);
  // Only an end with no bytes read means absent statistics; a record cut short has got above 0 and
  // goes on to the file error.
  if (first == platform::IoResult::End && got == 0) {
    // No sea and no swell: the vessel passes wrote no statistics.
    store_sea_state(SeaStateStatsRecord{});
    for (std::int32_t ILIN = 1; ILIN <= NLIN; ++ILIN) zero_line(ILIN);
    // The second and relative files are left unread on this path.
    return;
  }
  if (first != platform::IoResult::Ok) FILERR(f.first, kStatisticsStageLabel, tpcm.EDUNIT, platform::kKeyboardUnit);
  store_sea_state(sea);
  if (f.two_vessel) {
    read_from(kSecondVesselStatisticsUnit, f.second, sea);
    // The second vessel's sea state replaces the first's in ENDCOM. The read itself is needed in
    // any case to reach the hawser pairs behind it.
    store_sea_state(sea);
  }

  MOTCOM& m = motcom;
  constexpr std::int32_t T = kFirstVesselStatisticsUnit;
  for (std::int32_t ILIN = 1; ILIN <= NLIN; ++ILIN) {
    read_pair(T, f.first, m.TX_HING, m.TX_HING_DOT, ILIN);
    read_pair(T, f.first, m.TY_HING, m.TY_HING_DOT, ILIN);
    read_pair(T, f.first, m.TZ_HING, m.TZ_HING_DOT, ILIN);
    read_pair(T, f.first, m.TNORM1, m.TNORM2, ILIN);
    read_pair(T, f.first, m.TTAN1, m.TTAN2, ILIN);
    // Clearing comes before the hawser read, which then fills the same members; the other lines
    // keep zeros instead of values from an earlier call.
    zero_far_end(ILIN);
    if (f.two_vessel && ILIN == tpcm.HAWSLN) read_hawser_far_end(f, ILIN);
  }
}

void close_motion_statistics_files(const MotionStatisticsFiles& f) {
  const std::int32_t screen = tpcm.EDUNIT;
  HCLOSE(kFirstVesselStatisticsUnit, f.first, kStatisticsStageLabel, screen);
  // Mirrors the opening: the flag must be the one the files were opened with, or units would stay
  // open or be closed unopened.
  if (!f.two_vessel) return;
  HCLOSE(kSecondVesselStatisticsUnit, f.second, kStatisticsStageLabel, screen);
  HCLOSE(kRelativeStatisticsUnit, f.relative, kStatisticsStageLabel, screen);
}

}  // namespace harlox
