#include "tdexport/drift_spectra.hpp"

#include <string>

#include "environment/drift.hpp"
#include "environment/relative_heading.hpp"
#include "environment/wave_drag.hpp"
#include "platform/units.hpp"
#include "spectra/freeread.hpp"
#include "tdexport/export_files.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::string_view kCaller = "WRITE_LF_WAV_FRC_SPEC";
constexpr float kPi = 3.14159274f;
// Heading of waves meeting the bow head-on, relative to the vessel, degrees.
constexpr float kHeadSeasDegrees = 180.0f;
constexpr std::int32_t kVariableSpectrum = 1;  // DRIFTF, DRAGF: slowly varying density
constexpr std::int32_t kGivenRelativeHeading = 0;
// Every wave system's relative motions stand in slot 1 after the update with
// a given relative heading.
constexpr std::int32_t kMotionSlot = 1;
constexpr int kComponents = 3;

// The header of an existing file of the pair: its identity, or false when
// the file is missing or its first values are not three integers.
bool stored_identity(std::string_view path, int unit, std::int32_t& identity) {
  auto& u = platform::units();
  if (u.open(unit, std::string(path), platform::Form::Formatted, platform::Disp::ReadOnly) != 0) return false;
  std::int32_t angles = 0, frequencies = 0;
  const bool read = read_free_v(unit, angles, frequencies, identity);
  u.close(unit);
  return read;
}

// An earlier pair fits when both its files carry this identity, and the
// identity is no saturated one (which many sea states share).
bool earlier_pair_fits(std::string_view WrfSpec, std::string_view WSpec, std::int32_t WvID, std::int32_t unit,
                       std::int32_t ForceAllRebuilds) {
  if (ForceAllRebuilds != 0 || WvID == kSaturatedIdentity) return false;
  std::int32_t reflection = 0, total = 0;
  return stored_identity(WrfSpec, unit, reflection) && reflection == WvID && stored_identity(WSpec, unit, total) &&
         total == WvID;
}

void frequency_count_notice() {
  using platform::kScreenUnit;
  write_fmt(kScreenUnit, "(A)", " +++> Max Freq Overflow in ANGSPEC...");
  write_fmt(kScreenUnit, "(A)", "      Increase frequency interval for group spectral tables");
  write_fmt(kScreenUnit, "(A)", "      Press any key + <Return> to continue...");
  std::string answer;
  platform::units().read_record(platform::kKeyboardUnit, answer);
}

void write_record(int unit, float RELDEG, float GRPFRQ, const float (&sf)[kComponents]) {
  write_fmt(unit, "(1X,F6.1,F10.6,E18.8,E18.8,E18.8)", RELDEG, GRPFRQ, sf[0], sf[1], sf[2]);
}

}  // namespace

void WRITE_LF_WAV_FRC_SPEC(std::string_view WrfSpec, std::string_view WSpec, const std::int32_t& WvID,
                           const std::int32_t& NANG, const std::int32_t& NWT, const std::int32_t& MAXLFREQ,
                           const float& DELDEG, const float& SLOFRQ_DELTA, const float* WPSD, const float& WAVHDG,
                           const float& VWDFAC, const float& BEAMCF, const float& BOWCF, const float& LWL,
                           const std::int32_t& LEGDRG, const std::int32_t& IDRIVE, const std::int32_t& dftIOunit,
                           const std::int32_t& totIOunit, const std::int32_t& ForceAllRebuilds,
                           const std::int32_t& EDUNIT, const std::int32_t& CMPUTR) {
  if (NWT > MAXLFREQ) {
    frequency_count_notice();
    return;
  }
  if (earlier_pair_fits(WrfSpec, WSpec, WvID, totIOunit, ForceAllRebuilds)) return;

  StagedFamily family(kCaller);
  const std::string total_part = family.add(WSpec);
  const std::string reflection_part = family.add(WrfSpec);  // the header the reuse test reads: in place last
  QZOPEN(reflection_part, 1, 0, IDRIVE, dftIOunit, kCaller, EDUNIT, CMPUTR);
  write_free(dftIOunit, NANG + 1, NWT, WvID);
  QZOPEN(total_part, 1, 0, IDRIVE, totIOunit, kCaller, EDUNIT, CMPUTR);
  write_free(totIOunit, NANG + 1, NWT, WvID);

  const float scale[kComponents] = {2.0f * VWDFAC * BOWCF * BOWCF, 2.0f * VWDFAC * BEAMCF * BEAMCF,
                                    2.0f * VWDFAC * (LWL * BEAMCF) * (LWL * BEAMCF)};
  for (std::int32_t a = 1; a <= NANG + 1; ++a) {
    const float RELDEG = static_cast<float>(a - 1) * DELDEG;
    // The 360-degree rows repeat the physics of the 0-degree rows.
    const float RELANG = a == NANG + 1 ? 0.0f : RELDEG / kDegPerRad;
    const float heading = WAVHDG / kDegPerRad + kPi - RELANG;
    float relative_heading = RELDEG + kHeadSeasDegrees;
    relative_heading_update(relative_heading, heading, kGivenRelativeHeading, 0, 1);
    for (std::int32_t j = 1; j <= NWT; ++j) {
      float GRPFRQ = static_cast<float>(j - 1) * SLOFRQ_DELTA;
      float sf[kComponents];
      for (int k = 0; k < kComponents; ++k) {
        sf[k] = scale[k] * DRIFTF(kVariableSpectrum, k + 1, RELANG, WPSD, GRPFRQ, 0, kMotionSlot);
      }
      write_record(dftIOunit, RELDEG, GRPFRQ, sf);
      if (LEGDRG == 0) {
        for (int k = 0; k < kComponents; ++k) {
          float drag = 0.0f, mixed = 0.0f;
          DRAGF(kVariableSpectrum, k + 1, RELANG, WPSD, GRPFRQ, drag, mixed, kMotionSlot);
          sf[k] += drag + mixed;
        }
      }
      write_record(totIOunit, RELDEG, GRPFRQ, sf);
    }
  }
  HCLOSE(dftIOunit, reflection_part, kCaller, EDUNIT);
  HCLOSE(totIOunit, total_part, kCaller, EDUNIT);
  family.commit(EDUNIT);
}

}  // namespace harlox
