/*
 * Loads the coefficient record lowcof from its data file, tells whether a vessel's wind or current
 * model uses the user tables, and replaces user-table model codes with other ones. The wind and
 * current lookups pass one column of a vessel's table to a shared routine, which folds the angle
 * before interpolating. They rely on the point counts held in the record, so it must be filled
 * first.
 */
#include "session/lowdat.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "session/identity.hpp"
#include "util/diskio.hpp"
#include "util/tables.hpp"

namespace harlox {

void read_coefficient_file(std::int32_t& IERR0, std::int32_t& NFOUND, std::span<std::int32_t, kLowcofWords> ILOBUF) {
  // Goes in as the number of words wanted; DISKIO gets it by reference along with IERR0.
  NFOUND = kLowcofWords;
  DISKIO(1, NFOUND, identity::LOWFIL, kDataFileUnit, IERR0, image_words(lowcof), identity::CMPUTQ);
  // The copy is taken whether or not the file was there: the save compares
  // the record with it to decide whether the file must be written.
  std::memcpy(ILOBUF.data(), &lowcof, sizeof lowcof);
}

bool uses_coefficient_tables(std::int32_t& LWBARG, std::int32_t& LCBARG, std::int32_t& LWVCOF,
                             std::int32_t IOSCRN) {
  std::int32_t swnfm = 0, scrfm = 0, swvfm = 0;
  INITFM(LWBARG, swnfm, LCBARG, scrfm, LWVCOF, swvfm, IOSCRN);
  std::int32_t wndusr = 0, curusr = 0, wavusr = 0, lctnkr = 0, lwtnkr = 0, lwnbrg = 0, lcrbrg = 0;
  TNKRID(LWBARG, swnfm, wndusr, LCBARG, scrfm, curusr, LWVCOF, swvfm, wavusr, lctnkr, lwtnkr, lwnbrg,
         lcrbrg, IOSCRN);
  // The wave drift result wavusr is left out: a user drift file alone does not make this true.
  return wndusr == kWindUserTable || curusr == kCurrentUserTable;
}

void replace_table_models(std::int32_t VESSEL, std::int32_t CREATQ, std::int32_t IOSCRN) {
  if (VESSEL == 1) {
    replace_model_code(tpcm.v1.LWBARG, kWindUserTable, kWindOcimfTanker, IOSCRN);
    replace_model_code(tpcm.v1.LCBARG, kCurrentUserTable, kCurrentOcimfTanker, IOSCRN);
    replace_model_code(tpcm.v1.LWVCOF, kDriftUserFile, kDriftTankerLegacy, IOSCRN);
  } else if (second_vessel_has_tables(CREATQ)) {
    replace_model_code(tpcm.BLWBRG(), kWindUserTable, kWindBarge, IOSCRN);
    replace_model_code(tpcm.BLCBRG(), kCurrentUserTable, kCurrentBarge, IOSCRN);
    replace_model_code(tpcm.BWVCOF(), kDriftUserFile,
                       CREATQ == kCreatorCalmBuoy ? kDriftRoundHull : kDriftTankerLegacy, IOSCRN);
  }
}

// Raises counts below 2 to 2 and keeps larger ones, for both vessels.
void new_case_table_counts() {
  for (LowcofVessel* v : {&lowcof.v1, &lowcof.v2}) {
    for (std::int32_t* n : {&v->NUWNPT, &v->NUCRPT, &v->NUWVPT}) *n = std::max(*n, 2);
  }
}

float table_coefficient(const float* ANG, const float* CF, std::int32_t N, float ANGLE, bool LATERAL) {
  // fmod keeps the sign, so one turn either way is enough to reach (-180, 180]: 270 becomes -90,
  // and -180 becomes 180.
  float phi = std::fmod(ANGLE, 360.0f);
  if (phi > 180.0f) phi -= 360.0f;
  if (phi <= -180.0f) phi += 360.0f;
  return symmetric_angle_table(ANG, CF, N, phi, LATERAL);
}

float wind_table_coefficient(const LowcofVessel& v, float ANGLE, std::int32_t COMPONENT) {
  const auto& cfs = v.UWNCFS();
  // Component 1 is looked up with LATERAL false, the others with true.
  return table_coefficient(v.UWNANG.data(), &cfs(1, COMPONENT), v.NUWNPT, ANGLE, COMPONENT != 1);
}

float current_table_coefficient(const LowcofVessel& v, float ANGLE, std::int32_t COMPONENT) {
  const auto& cfs = v.UCRCFS();
  return table_coefficient(v.UCRANG.data(), &cfs(1, COMPONENT), v.NUCRPT, ANGLE, COMPONENT != 1);
}

}  // namespace harlox
