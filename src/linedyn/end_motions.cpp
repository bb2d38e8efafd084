#include "linedyn/end_motions.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "linedyn/dynlin.hpp"
#include "motions/motion_files.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/spreading.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"
#include "util/vectors.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

// The sea heading whose headings the motion files flag as the sea's
// (IRANFG): the line dynamics take the first sea heading alone.
constexpr std::int32_t kFirstSeaHeading = 1;
constexpr std::int32_t kUnformatted = 0;  // QZOPEN: unformatted file
constexpr std::int32_t kMustExist = 1;    // QZOPEN: the file must exist and is read from its start
constexpr std::int32_t kSlopeGiven = 1;   // LSLPHT: SLPHT is a slope in degrees

void set_name(char (&dst)[kDynFileNameLength], std::string_view name) {
  std::fill(std::begin(dst), std::end(dst), ' ');
  std::memcpy(dst, name.data(), std::min<std::size_t>(name.size(), kDynFileNameLength));
}

// The hawser of a two-vessel case has its bottom end on the second vessel.
bool hawser_of_two_vessels(const DynlinWork& w) { return w.TWO_VESSELS && w.ILIN == tpcm.HAWSLN; }

template <class R>
void read_first(const DynlinWork& w, R& rec) {
  read_motion_record(kFirstEndUnit, rec, motion_file_name(w.AUXFL1), kDynlinLabel);
}
template <class R>
void read_second(const DynlinWork& w, R& rec) {
  read_motion_record(kSecondEndUnit, rec, motion_file_name(w.AUXFL2), kDynlinLabel);
}

// The two heading records of one file into the heading's values.
template <class Reader>
void read_heading_pair(DynlinWork& w, Reader read) {
  MotionHeadingRecord head{};
  MotionFlagRecord flags{};
  read(head);
  read(flags);
  endcom.WVDIR = head.heading;
  w.LPRINT = head.requested;
  wavcom.NRAO = flags.NRAO;
  w.ISWLFG = flags.first_swell;
  w.ISWLFG2 = flags.second_swell;
  w.IRANFG = flags.first_sea;
  w.WAVRAD = flags.heading;
}

// One end's translations into X, Y, Z; the record's vessel rotations and
// hinge rotations into the work.
void take_end_record(DynlinWork& w, const LineEndMotionRecord& rec, std::complex<float>& X, std::complex<float>& Y,
                     std::complex<float>& Z) {
  X = rec.local[0];
  Y = rec.local[1];
  Z = rec.local[2];
  w.CROL = rec.rotation[0];
  w.CYAW = rec.rotation[1];
  w.CPIT = rec.rotation[2];
  w.CQFLD_X = rec.local_rotation[0];
  w.CQFLD_Y = rec.local_rotation[1];
  w.CQFLD_Z = rec.local_rotation[2];
}

}  // namespace

bool extension_given() { return tpcm.v1.LEXTND != 0; }

std::string_view motion_file_name(const char (&name)[kDynFileNameLength]) {
  std::string_view s(name, kDynFileNameLength);
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

void choose_motion_files(DynlinWork& w) {
  switch (tpcm.CREATR) {
    case kCreatorHarlox:
      set_name(w.AUXFL1, kTugSternFile);
      set_name(w.AUXFL2, kBargeBowFile);
      break;
    case kCreatorCalmBuoy:
      set_name(w.AUXFL1, kBuoyMotionFile);
      set_name(w.AUXFL2, kTankerBowFile);
      break;
    default:
      set_name(w.AUXFL1, kFairleadMotionFile);
      set_name(w.AUXFL2, kUnusedFile);
      break;
  }
  w.TWO_VESSELS = (two_vessels(tpcm.CREATR) && tpcm.v1.IANC == 0) ? 1 : 0;
}

void open_motion_files(const DynlinWork& w) {
  if (extension_given()) return;
  QZOPEN(motion_file_name(w.AUXFL1), kUnformatted, kMustExist, tpcm.IDRIVE, kFirstEndUnit, kDynlinLabel, tpcm.EDUNIT,
         tpcm.CMPUTR);
  if (w.TWO_VESSELS)
    QZOPEN(motion_file_name(w.AUXFL2), kUnformatted, kMustExist, tpcm.IDRIVE, kSecondEndUnit, kDynlinLabel,
           tpcm.EDUNIT, tpcm.CMPUTR);
}

void close_motion_files(const DynlinWork& w) {
  if (extension_given()) return;
  HCLOSE(kFirstEndUnit, motion_file_name(w.AUXFL1), kDynlinLabel, tpcm.EDUNIT);
  if (w.TWO_VESSELS) HCLOSE(kSecondEndUnit, motion_file_name(w.AUXFL2), kDynlinLabel, tpcm.EDUNIT);
}

void start_pass_end_values(DynlinWork& w) {
  w.CQXF = w.CQYF = w.CROL = w.CYAW = w.CPIT = w.CQFLD_X = w.CQFLD_Y = w.CQFLD_Z = {0.0F, 0.0F};
  w.CQZF = {1.0F, 0.0F};
  w.CQXB = w.CQYB = w.CQZB = {0.0F, 0.0F};
  ENDCOM& e = endcom;
  e.TGNRM1 = e.TGNRM2 = e.TGTAN1 = e.TGTAN2 = 0.0F;
  e.BGNRM1 = e.BGNRM2 = e.BGTAN1 = e.BGTAN2 = 0.0F;
  e.WVAMP = tpcm.SLPHT;
  w.LPRINT = 1;
  wavcom.NRAO = 1;
  if (extension_given()) return;
  std::int32_t count = 0;
  read_first(w, count);
  wavcom.NRAO = count;
  if (w.TWO_VESSELS) {
    read_second(w, count);
    wavcom.NRAO = count;
  }
}

void read_heading_records(DynlinWork& w) {
  endcom.WVDIR = 0.0F;
  // With a prescribed end extension no heading record exists: no wave system,
  // no wave direction and no significant amplitude.
  w.WVDIR_TUG = 0.0F;
  w.ISWLFG = w.ISWLFG2 = w.IRANFG = 0;
  w.SIGWAV_AMP = 0.0F;
  w.SPDVAL = 0.0F;
  if (!extension_given()) {
    read_heading_pair(w, [&](auto& rec) { read_first(w, rec); });
    w.WVDIR_TUG = endcom.WVDIR;
    if (w.TWO_VESSELS) read_heading_pair(w, [&](auto& rec) { read_second(w, rec); });
  }
  w.LSWL = (tpcm.LSWELL != 0 && w.ISWLFG != 0) ? 1 : 0;
  w.LSWL2 = (tpcm.LSWEL2 != 0 && w.ISWLFG2 != 0) ? 1 : 0;
  w.LRND = (tpcm.LRANDM != 0 && w.IRANFG != 0) ? 1 : 0;
  if (!(w.LSWL || w.LSWL2 || w.LRND)) return;
  w.SPDVAL = spreading_weight(w.IANGP, w.LRND);
  w.SIGWAV_AMP = significant_wave_amplitude(w.SPDVAL, w.LRND, w.LSWL, w.LSWL2);
}

float spreading_weight(std::int32_t IANGP, bool LRND) {
  if (tpcm.LSPRED == 0 || !LRND) return 1.0f;
  return spread_entry_share(IANGP, kFirstSeaHeading);
}

float significant_wave_amplitude(float SPDVAL, bool LRND, bool LSWL, bool LSWL2) {
  float S = 0.0F;
  if (LRND) S += SPDVAL * wavcom.SWH * wavcom.SWH;
  if (LSWL) S += tpcm.SWELHT * tpcm.SWELHT;
  if (LSWL2) S += tpcm.SWELHT2 * tpcm.SWELHT2;
  return 0.5F * std::sqrt(S);
}

void skip_excluded_line_records(const DynlinWork& w) {
  if (extension_given()) return;
  LineEndMotionRecord rec{};
  for (std::int32_t IW = 1; IW <= w.NWP; ++IW) read_first(w, rec);
  if (hawser_of_two_vessels(w))
    for (std::int32_t IW = 1; IW <= w.NWP; ++IW) read_second(w, rec);
}

void read_frequency_records(DynlinWork& w) {
  if (!extension_given()) {
    LineEndMotionRecord rec{};
    read_first(w, rec);
    take_end_record(w, rec, w.CQXF, w.CQYF, w.CQZF);
    if (hawser_of_two_vessels(w)) {
      // The hawser's far end is on the second vessel, whose rotations and
      // hinge rotations replace the first vessel's.
      read_second(w, rec);
      take_end_record(w, rec, w.CQXB, w.CQYB, w.CQZB);
    } else {
      w.CQXB = w.CQYB = w.CQZB = {0.0F, 0.0F};
    }
  }
  ENDCOM& e = endcom;
  e.CRBOTX(w.IW) = w.CQXB;
  e.CRBOTY(w.IW) = w.CQYB;
  e.CRBOTZ(w.IW) = w.CQZB;
  e.CRTOPX(w.IW) = w.CQXF;
  e.CRTOPY(w.IW) = w.CQYF;
  e.CRTOPZ(w.IW) = w.CQZF;
}

float wave_amplitude(float WFREQ, float SIGWAV_AMP) {
  if (extension_given()) return tpcm.SLPHT;
  if (tpcm.RMSFLG == 0) {
    if (tpcm.LSLPHT != kSlopeGiven) return 0.5F * tpcm.SLPHT;
    // The amplitude whose steepest slope is SLPHT degrees: slope = k A.
    const float OMEGA = WFREQ * std::sqrt(tpcm.DEPTH / wavcom.G);
    float WAVK = 0.0F;
    WAVVEC(OMEGA, WAVK);
    return tpcm.SLPHT * tpcm.DEPTH / (kDegPerRad5 * WAVK);
  }
  return SIGWAV_AMP;
}

}  // namespace harlox
