/*
 * Builds one angle pair per motion point and writes the same set of records once for each block of
 * the heading count. write_line_angle_file settles that count, then takes each pair from
 * line_record or, for the barge of a tow, from towline_record. Both fall on table_angle for the
 * lookup in the line's table. The work leaves its last line's table number, and in layered cases
 * its layer, in LINCOM.
 */
#include "motions/lineang.hpp"

#include <algorithm>
#include <cmath>

#include "lines/layers.hpp"
#include "motions/motion_files.hpp"
#include "motions/vesl1.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr std::int32_t kWriterUnit = 10;
constexpr std::string_view kFile = "LINEANG";

struct AnglePair {
  float ANGLAT;  // azimuth in the vessel axes, radians
  float ANGVRT;  // polar angle from the upward vertical, radians
};

float table_angle(const LineTable& column, std::int32_t ITYP, float span, float height) {
  const TPCM& t = tpcm;
  LINCOM& l = lincom;
  // At least two rows, so that there is an interval to interpolate in, and no more than the table
  // holds.
  const std::int32_t rows = std::clamp(t.v1.NTAB, 2, kMaxTableRows);
  // Only these cases pick a layer from the height; the rest read layer MIDLYR and ignore the
  // height.
  const bool layered = t.CREATR == kCreatorSpar || (t.CREATR == kCreatorTlp && t.LEGTLP == 0);
  std::int32_t IER = 0, MIN = 0;
  float a = 0.0f;
  if (layered) {
    float DELLAY = 0.0f;
    std::int32_t OUTWRN = 0;
    // ILAYER and DELLAY must be set before the search, and the search and the interpolation must
    // use the same pair, because MIN is found on that blend of layers.
    SETLYR(t.NLAYER, l.MIDLYR, l.DLAYER, t.ZSPAN, height, l.ILAYER, DELLAY, OUTWRN);
    BSRCHQ(&l.ANCDST(1, l.ILAYER, ITYP), DELLAY, span, IER, MIN, rows);
    INTRPQ(&l.ANCDST(1, l.ILAYER, ITYP), &column(1, l.ILAYER, ITYP), span, a, MIN, DELLAY);
  } else {
    BSRCH(&l.ANCDST(1, l.MIDLYR, ITYP), span, IER, MIN, rows);
    INTERP(&l.ANCDST(1, l.MIDLYR, ITYP), &column(1, l.MIDLYR, ITYP), span, a, MIN);
  }
  return a;
}

AnglePair line_record(std::int32_t i, const LineAngleSource& s) {
  LINCOM& l = lincom;
  // LINEID carries flag bits beside the table number. The mask drops them and the clamp keeps the
  // index within the tables, so 0 reads table 1.
  l.ITYP = std::clamp(l.LINEID(i) & kLineTableMask, 1, kMaxTables);
  if (tpcm.NBUG != 0) write_fmt(tpcm.EDUNIT, "(1X,'Line, type:',2I5)", i, l.ITYP);
  const bool excluded = (l.LINEID(i) & kLineExcluded) != 0;
  float ANGLE = 0.0f;
  if (s.tension_surface && !excluded && catcom.DTFDXF(i) != 0.0f) {
    // Equal derivatives give an arctangent of 0.785, so the angle is 2.356 rad, or 45 degrees
    // below the horizontal. A zero DTFDXF cannot be divided by and takes the table branch.
    ANGLE = kHalfPi + std::atan(catcom.DTFDZF(i) / catcom.DTFDXF(i));
  } else {
    ANGLE = kHalfPi + table_angle(l.TOPANG, l.ITYP, s.span[i - 1], s.height[i - 1]);
  }
  if (tpcm.NBUG != 0) write_fmt(tpcm.EDUNIT, "(1X,A,/,6E12.3)", std::string_view("ANGDPR(ILIN),ANGLE"), s.direction[i - 1], ANGLE);
  return {s.direction[i - 1] / kDegPerRad - s.heading, ANGLE};
}

// The towline seen from the barge: its direction there and the angle at its
// lower end.
AnglePair towline_record(std::int32_t hawser, const LineAngleSource& s) {
  LINCOM& l = lincom;
  l.ITYP = std::clamp(l.LINEID(hawser) & kLineTableMask, 1, kMaxTables);
  const float bottom = table_angle(l.BOTANG, l.ITYP, s.span[hawser - 1], s.height[hawser - 1]);
  // The angle is subtracted because this end looks up the line: 0.2 rad gives 1.371, above the
  // horizontal.
  return {ANGSYM(s.towline_direction / kDegPerRad - s.heading), kHalfPi - bottom};
}

}  // namespace

std::int32_t line_angle_blocks() {
  settle_spreading_steps();
  const TPCM& t = tpcm;
  // With LSPRED set, NA 5 and one swell the count is 5 + 1 + 1 = 7.
  return (t.LSPRED != 0 ? 1 : 0) * t.NA + 1 + (t.LSWELL != 0 ? 1 : 0) + (t.LSWEL2 != 0 ? 1 : 0);
}

void write_line_angle_file(const LineAngleSource& src) {
  const TPCM& t = tpcm;
  const std::int32_t K = line_angle_blocks();
  QZOPEN(kFile, 0, 0, t.IDRIVE, kWriterUnit, src.caller, t.EDUNIT, t.CMPUTR);
  const std::int32_t lines = std::clamp(t.NLIN, 0, kMaxLines - 1);
  const std::int32_t points = std::clamp(t.v1.NACC, 0, kMaxMotionPoints);
  // HAWSLN becomes an array index below, so it must name one of the case's lines first.
  const bool hawser_known = t.HAWSLN >= 1 && t.HAWSLN <= lines;
  const bool barge_of_tow = t.ISPM == kRoleBarge && t.v1.IANC == 0 && hawser_known;
  for (std::int32_t b = 1; b <= K; ++b) {
    write_motion_record(kWriterUnit, t.NLIN, kFile, src.caller);
    if (barge_of_tow) {
      const AnglePair rec = towline_record(t.HAWSLN, src);
      for (std::int32_t p = 1; p <= points; ++p) write_motion_record(kWriterUnit, rec, kFile, src.caller);
      continue;
    }
    for (std::int32_t p = 1; p <= points; ++p) {
      // A point with no line of its own (none at all: a horizontal line ahead).
      AnglePair rec{0.0f, kHalfPi};
      if (p <= lines) {
        rec = line_record(p, src);
      } else if (hawser_known) {
        rec = line_record(t.HAWSLN, src);
      }
      write_motion_record(kWriterUnit, rec, kFile, src.caller);
    }
  }
  HCLOSE(kWriterUnit, kFile, src.caller, t.EDUNIT);
}

}  // namespace harlox
