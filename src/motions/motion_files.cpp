/*
 * Moves raw records between memory and the unformatted units, and turns the mean squares held in
 * HIMEM into the statistics records that close a motion file. The byte-level transfers hand a
 * failure to FILERR. write_pass_statistics either writes one sea state with all points or walks
 * the sea states with one point block each. In both cases sea_state supplies the leading record
 * and write_point_pairs the five that follow.
 */
#include "motions/motion_files.hpp"

#include <algorithm>
#include <cmath>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/files.hpp"

namespace harlox {

void write_motion_record(std::int32_t unit, const void* words, std::size_t bytes, std::string_view file,
                         std::string_view caller) {
  if (const int rc = platform::units().write_bytes(unit, words, bytes); rc != 0) {
    // The cause is noted before FILERR, since the run stops there.
    platform::note_file_fault(file, platform::open_fault(rc, true));
    FILERR(file, caller, tpcm.EDUNIT, platform::kKeyboardUnit);
  }
}

void read_motion_record(std::int32_t unit, void* words, std::size_t bytes, std::string_view file,
                        std::string_view caller) {
  if (platform::units().read_bytes(unit, words, bytes) != platform::IoResult::Ok)
    FILERR(file, caller, tpcm.EDUNIT, platform::kKeyboardUnit);
}

void skip_motion_records(std::int32_t unit, std::size_t bytes, std::string_view file, std::string_view caller) {
  // Nothing to skip means the unit is not touched, so a file already at its end raises no report.
  if (bytes == 0) return;
  if (platform::units().skip_bytes(unit, bytes) != platform::IoResult::Ok)
    FILERR(file, caller, tpcm.EDUNIT, platform::kKeyboardUnit);
}

std::int32_t LOCAT0(const std::int32_t& NHTNHD, const std::int32_t& MAXHT, const std::int32_t& IHD,
                    const std::int32_t& IHT, const std::int32_t& IDOF, const std::int32_t& LOCN0) {
  // Height runs fastest, then heading, then degree of freedom, with two reals per pair. With
  // NHTNHD 12, MAXHT 4, heading 2, height 3, freedom 4 and start 100 the sum is 2 + 4 + 36 = 42,
  // so the value is at 184 and its rate at 185.
  return LOCN0 + 2 * ((IHT - 1) + (IHD - 1) * MAXHT + (IDOF - 1) * NHTNHD);
}

namespace {

constexpr std::string_view kRelativeFile = "RELMOT       ";
constexpr std::int32_t kRollDof = 4, kPitchDof = 5, kYawDof = 6;

float root(float v) { return std::sqrt(v); }

// H1-H3, D1, D2 of the point block whose pair of the current sea state starts
// at K in the hinge block (the displacement block lies at the same offset).
void write_point_pairs(std::int32_t unit, std::string_view file, std::int32_t K_hinge, std::int32_t K_disp) {
  const HIMEM& h = himem;
  // Distance from one component to the next at the same sea state: a pair for each of the NHTNHD
  // slots.
  const std::int32_t J = 2 * h.NHTNHD;
  for (std::int32_t c = 0; c < 3; ++c) {
    const PairStatsRecord H{root(h.RLDUM(K_hinge + c * J)), root(h.RLDUM(K_hinge + c * J + 1))};
    write_motion_record(unit, H, file, kResponsePassLabel);
  }
  // D1 joins the first two components, so their mean squares are added before the root: 9 and 16
  // give 5. D2 is the third component alone.
  const PairStatsRecord D1{root(h.RLDUM(K_disp) + h.RLDUM(K_disp + J)),
                           root(h.RLDUM(K_disp + 1) + h.RLDUM(K_disp + J + 1))};
  const PairStatsRecord D2{root(h.RLDUM(K_disp + 2 * J)), root(h.RLDUM(K_disp + 2 * J + 1))};
  write_motion_record(unit, D1, file, kResponsePassLabel);
  write_motion_record(unit, D2, file, kResponsePassLabel);
}

}  // namespace

namespace {

SeaStateStatsRecord sea_state(std::int32_t IHD, std::int32_t IHT) {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  // The wave block has three reals per height and does not depend on the heading; m0 is the first
  // and the peak period the third.
  const std::int32_t L = h.LCNWV + 3 * (IHT - 1);
  const auto rms = [&](std::int32_t dof) { return root(h.RLDUM(LOCAT0(h.NHTNHD, h.MAXHT, IHD, IHT, dof, h.LCNMOT))); };
  const SeaStateStatsRecord S{
      t.LRANDM != 0 ? 4.0f * root(h.RLDUM(L)) : 0.0f,
      t.LSWELL != 0 ? 4.0f * root(h.RLDUM(h.LCNSWL)) : 0.0f,
      t.LSWEL2 != 0 ? 4.0f * root(h.RLDUM(h.LCNSWL2)) : 0.0f,
      t.LRANDM != 0 ? h.RLDUM(L + 2) : 0.0f,
      rms(kRollDof),
      rms(kYawDof),
      rms(kPitchDof),
  };
  // Each call overwrites these, so after a loop they hold the last sea state.
  pascom.WRLRMS = S.roll;
  pascom.WPTRMS = S.pitch;
  pascom.WYWRMS = S.yaw;
  return S;
}

// One S record, then H1-H3, D1, D2 of every point.
void write_single_vessel_statistics(std::string_view own_file) {
  const HIMEM& h = himem;
  write_motion_record(kOwnMotionUnit, sea_state(1, 1), own_file, kResponsePassLabel);
  const std::int32_t points = std::clamp(tpcm.v1.NACC, 0, kMaxMotionPoints);
  for (std::int32_t IACC = 1; IACC <= points; ++IACC) {
    // A point takes three components of NHTNHD pairs, six reals per slot; with NHTNHD 12 the
    // second point starts 72 reals on.
    const std::int32_t offset = 6 * h.NHTNHD * (IACC - 1);
    write_point_pairs(kOwnMotionUnit, own_file, h.LCNHNG + offset, h.LCNDSP + offset);
  }
}

}  // namespace

void write_pass_statistics(std::int32_t ISPM, std::string_view own_file) {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  if (ISPM >= kRoleSpreadMoored || (ISPM == kRoleTug && t.SIMTYP() == kCreatorCalmBuoy)) {
    write_single_vessel_statistics(own_file);
    return;
  }
  std::int32_t headings = 1, heights = 1;
  if (t.LRANDM != 0) {
    headings = t.NSEAHG;
    heights = t.NSEAHT();
  } else if (t.LSWEL2 == 1) {
    headings = heights = 2;
  }
  for (std::int32_t IHD = 1; IHD <= headings; ++IHD) {
    for (std::int32_t IHT = 1; IHT <= heights; ++IHT) {
      const SeaStateStatsRecord S = sea_state(IHD, IHT);
      write_motion_record(kOwnMotionUnit, S, own_file, kResponsePassLabel);
      // The same step as LOCAT0 makes for the first degree of freedom, so the pairs match the sea
      // state just written.
      const std::int32_t offset = 2 * ((IHT - 1) + (IHD - 1) * h.MAXHT);
      write_point_pairs(kOwnMotionUnit, own_file, h.LCNHNG + offset, h.LCNDSP + offset);
      if (ISPM == kRoleBarge) {
        // In the barge pass the relative motion lies in the second point block, directly behind
        // the first.
        const std::int32_t second = 6 * h.NHTNHD;
        write_point_pairs(kRelativeMotionUnit, kRelativeFile, h.LCNHNG + offset + second,
                          h.LCNDSP + offset + second);
      }
    }
  }
}

}  // namespace harlox
