/*
 * Makes the cases of whole runs in two ways: by typing a key file into the program, and by
 * changing the records of a case already saved. For the second, rewrite_saved_case loads both
 * files from the current folder, adds a sea, a swell and outputs, applies one change function and
 * writes the files again. The change functions only assign fields, and several start by calling
 * another, so a later assignment wins and the order of calls matters. Fields they do not name keep
 * the values of the loaded case.
 */
#include "support/full_run_case.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/identity.hpp"
#include "session/towed.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "util/diskio.hpp"
#include "support/source_tree.hpp"
#include "support/stops.hpp"

namespace harlox::testing {

namespace {

// Initialised from the top down before main, so kSupport must stay above the two paths built from
// it.
const std::filesystem::path kSupport = tests_source_dir() / "support";
const std::filesystem::path kWholeRunKeys = kSupport / "full_run_tow.keys";
const std::filesystem::path kExampleKeys = kSupport / "../../scripts/example.keys";

constexpr std::int32_t kRead = 1;  // DISKIO: read the file into the record

std::vector<std::string> keys_of(const std::filesystem::path& key_file) {
  std::istringstream file(ConsoleSession::read_file(key_file));
  std::vector<std::string> keys;
  for (std::string line; std::getline(file, line);) {
    // A line that starts with # is left out altogether, whereas blanks followed by # become an
    // empty answer, a bare RETURN, as an empty line does. "5  # depth" is typed as "5". Leading
    // blanks are kept, and an answer cannot contain #.
    if (line.starts_with("#")) continue;
    line = line.substr(0, line.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    keys.push_back(line);
  }
  return keys;
}

}  // namespace

const SavedCaseFiles& calm_tow_files() {
  // Typed once per process; later calls return the same bytes. If it throws, the next call tries
  // again. The first call opens a ConsoleSession, which closes all open units, so a caller must
  // not count on a unit staying open across it.
  static const SavedCaseFiles files = [] {
    ConsoleSession session(whole_run_keys());
    if (stop_status(TOWED) != 0) throw std::runtime_error("the editor did not save the calm tow:\n" + session.screen());
    // The bytes must be read before the session ends, because its destructor removes the folder
    // with both files.
    return SavedCaseFiles{ConsoleSession::read_file("HARDAT"), ConsoleSession::read_file("LOWDAT")};
  }();
  return files;
}

std::vector<std::string> whole_run_keys() { return keys_of(kWholeRunKeys); }

std::vector<std::string> example_keys() { return keys_of(kExampleKeys); }

bool load_saved_case() {
  namespace id = identity;
  // DISKIO takes the count by reference, so n is the wanted number of words going in and is
  // compared again afterwards: a file of another length is refused even when the status is good.
  std::int32_t n = id::NTOGOQ;
  std::int32_t status = 0;
  DISKIO(kRead, n, "HARDAT", kDataFileUnit, status, image_words(tpcm), id::CMPUTQ);
  if (status != kDiskioOk || n != id::NTOGOQ) return false;
  // Set anew for the second record, which has its own length. A failure from here on returns false
  // with tpcm already replaced.
  n = kLowcofWords;
  DISKIO(kRead, n, "LOWDAT", kDataFileUnit, status, image_words(lowcof), id::CMPUTQ);
  return status == kDiskioOk && n == kLowcofWords;
}

void add_sea_swell_and_outputs(TPCM& t) {
  sea_from_ahead(t);
  swell_toward_150(t);
  t.EXLOUT = 1;
  t.v1.LDYN = 1;
  t.GETNODE = 1;
  t.DOHINGE() = 1;
  t.LFLDLN() = 1;
  t.LSTDYN() = 1;
  t.RANPAG = 1;
  // The regular waves of the line dynamics: the sea's height over the
  // square root of 2, as the check of the two heights advises.
  t.LSLPHT = 0;
  // Needs the SWHT(1) that sea_from_ahead has just set: 8 / 1.414 = 5.66. A change that alters
  // SWHT(1) afterwards must set SLPHT again, as the tows and the anchored tug below do.
  t.SLPHT = t.SWHT(1) / std::sqrt(2.0f);
}

void current_toward_120(TPCM& t) {
  t.LCURNT = 1;
  t.CURTYP = 0;  // steady
  t.CURSPD = 2.0f;
  t.CURHDG = 120.0f;
  // Both vessels get the same areas, replacing their own; a caller that wants others must set them
  // after this call.
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->XCURAR = 400.0f;
    v->YCURAR = 2000.0f;
    v->LCBARG = all_three(kCurrentBarge);
  }
}

void current_profile_table(TPCM& t) {
  // Called first for the switch, the heading and the vessels' models; the table is then laid on
  // top. NCURNT must match the number of rows filled below, here two.
  current_toward_120(t);
  t.LCSTCR = 2;
  t.NCURNT = 2;
  t.DPTHI(1) = 10.0f;
  t.DPTHI(2) = 100.0f;
  t.VELI(1) = 2.0f;
  t.VELI(2) = 1.0f;
}

void wind_toward_15(TPCM& t) {
  t.LWIND = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 15.0f;
  // The wind models stay as they are in the case; wind_30kn_toward_40 is the variant that sets
  // them too.
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->XWNDAR = 2000.0f;
    v->YWNDAR = 6000.0f;
    v->WNDFAC = 1.0f;
  }
}

void wind_30kn_toward_40(TPCM& t) {
  // Must come before the two assignments below, which replace its speed of 40 by 30 and its
  // heading of 15 by 40.
  wind_toward_15(t);
  t.WNDSPD = 30.0f;
  t.WNDHDG = 40.0f;
  for (VesselBlock* v : {&t.v1, &t.v2}) v->LWBARG = all_three(kWindBarge);
}

void tug_moored_in_wind_and_current(TPCM& t) {
  // This switch is in the barge's block, v1, while the models and areas below go to the tug, v2,
  // alone.
  t.v1.IANC = 1;
  t.LWIND = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 15.0f;
  t.LCURNT = 1;
  t.CURSPD = 2.0f;
  t.CURHDG = 345.0f;
  t.LCSTCR = 1;  // uniform with depth
  VesselBlock& tug = t.v2;
  tug.LWBARG = all_three(kWindBarge);
  tug.LCBARG = all_three(kCurrentBarge);
  tug.XWNDAR = 900.0f;
  tug.YWNDAR = 2400.0f;
  tug.WNDFAC = 1.0f;
  // The current areas follow from the tug's hull of 120 x 36 ft at 14 ft draft: 36 x 14 = 504
  // across the bow and 120 x 14 = 1680 along the side.
  tug.XCURAR = 504.0f;
  tug.YCURAR = 1680.0f;
  tug.CURFAC = 1.0f;
}

void tug_moored_in_current_toward_120(TPCM& t) {
  tug_moored_in_wind_and_current(t);
  // Replaces the heading of 345 by 120 and the tug's current areas of 504 and 1680 by 400 and
  // 2000, and gives the barge a current model as well. The wind and LCSTCR stay as set by the
  // first call.
  current_toward_120(t);
}

void tug_with_damped_user_force(TPCM& t) {
  // Sets none of the fields assigned below, so the force comes on top of the wind and the current.
  tug_moored_in_wind_and_current(t);
  VesselBlock& tug = t.v2;
  tug.AUXFRC = 1;
  tug.CRDSYS = 0;
  tug.YVFRC = 10.0f;
  tug.XVLOC = 0.0f;
  tug.FEXDP1 = 2.0f;
  tug.MEXDP1 = 400.0f;
}

void anchored_tug_in_sea(TPCM& t, float significant_height) {
  tug_moored_in_wind_and_current(t);
  t.LWIND = 1;
  t.WNDSPD = 22.6f;
  t.WNDHDG = 238.2f;
  // Switches off the current that the first call switched on; its speed and heading stay in the
  // record.
  t.LCURNT = 0;
  t.LRANDM = 1;
  t.WAVTYP = 2;
  t.SWHT(1) = significant_height;
  t.SIGPD(1) = 5.5f;
  t.SEAHDG(1) = 239.1f;
  // Follows the height given, so the two stay in step: a height of 6 gives 4.24.
  t.SLPHT = significant_height / std::sqrt(2.0f);
  t.DURATN = 4.0f;
  t.LSWELL = 1;
  t.SWELHT = 7.11f;
  t.SWELPD = 16.96f;
  t.SWLHDG = 258.4f;
  t.SLEN(1, 1) = 1843.2f;
  VesselBlock& tug = t.v2;
  // These go with the lighter draft and must change with it: 150 x 12.544 = 1881.6 for DISPL and
  // half of 12.544 for VKB. The current areas below are 36 x 12.544 = 451.6 and 120 x 12.544 =
  // 1505.3.
  tug.DISPL = 1881.6f;
  tug.VKB = 6.272f;
  tug.DRAFT = 12.544f;
  tug.VKMT = 19.665f;
  tug.VKML = 137.968f;
  tug.LCBARG = 0x333;
  tug.LWBARG = 0x333;
  tug.XCURAR = 451.6f;
  tug.YCURAR = 1505.3f;
}

namespace {

// A plausible tow of the reviews of unit consistency: the whole-run tow with
// one sea (and the swell kept or not), a wind and a current, both vessels'
// wind and the barge's current by projected areas (code 3 for each
// component), another barge and towline length. The tug's areas are the
// same in both.
struct PlausibleTow {
  // The designated initialisers below must name the members in this order, as C++ demands; one
  // left out would be 0.
  std::int32_t WAVTYP;
  float SWHT, SIGPD, SEAHDG, SLPHT, DURATN;  // sea, its regular waves and the storm
  bool swell;                                 // keep the swell on, of these values
  float SWELHT, SWELPD, SWLHDG;
  float WNDSPD, WNDHDG, CURSPD, CURHDG;
  float towline;  // ft
  float XWNDAR, YWNDAR, XCURAR, YCURAR;  // barge areas, ft^2
  float DISPL, VKB, DRAFT, VKMT, VKML;   // barge particulars
};

void plausible_tow(TPCM& t, const PlausibleTow& p) {
  t.WAVTYP = p.WAVTYP;
  t.SWHT(1) = p.SWHT;
  t.SIGPD(1) = p.SIGPD;
  t.SEAHDG(1) = p.SEAHDG;
  t.SLPHT = p.SLPHT;
  t.DURATN = p.DURATN;
  // With the swell off, the swell values already in the record are left alone rather than cleared.
  t.LSWELL = p.swell ? 1 : 0;
  if (p.swell) {
    t.SWELHT = p.SWELHT;
    t.SWELPD = p.SWELPD;
    t.SWLHDG = p.SWLHDG;
  }
  t.LWIND = 1;
  t.WNDSPD = p.WNDSPD;
  t.WNDHDG = p.WNDHDG;
  t.LCURNT = 1;
  t.CURSPD = p.CURSPD;
  t.CURHDG = p.CURHDG;
  t.SLEN(1, 1) = p.towline;
  VesselBlock& barge = t.v1;
  barge.LCBARG = all_three(kCurrentBarge);
  barge.LWBARG = all_three(kWindBarge);
  barge.XWNDAR = p.XWNDAR;
  barge.YWNDAR = p.YWNDAR;
  barge.XCURAR = p.XCURAR;
  barge.YCURAR = p.YCURAR;
  barge.DISPL = p.DISPL;
  barge.VKB = p.VKB;
  barge.DRAFT = p.DRAFT;
  barge.VKMT = p.VKMT;
  barge.VKML = p.VKML;
  // The tug's LCBARG is not touched, so its current model is the one already in the case, although
  // its areas are written here.
  VesselBlock& tug = t.v2;
  tug.LWBARG = all_three(kWindBarge);
  tug.XWNDAR = 900.0f;
  tug.YWNDAR = 2400.0f;
  tug.XCURAR = 504.0f;
  tug.YCURAR = 1680.0f;
}

}  // namespace

void tow_in_15ft_sea(TPCM& t) {
  // The figures belong together. SLPHT is 15.16 / 1.414 = 10.72. For the barge of 300 x 90 ft the
  // current areas are 90 and 300 times the draft of 13.425, and the wind areas 90 and 300 times
  // the remaining 25 - 13.425 = 11.575. A new draft needs new areas.
  plausible_tow(t, {.WAVTYP = kSpectrumBretschneider,
                    .SWHT = 15.16f,
                    .SIGPD = 8.29f,
                    .SEAHDG = 318.8f,
                    .SLPHT = 10.72f,
                    .DURATN = 5.47f,
                    .swell = false,
                    .SWELHT = 0.0f,
                    .SWELPD = 0.0f,
                    .SWLHDG = 0.0f,
                    .WNDSPD = 25.5f,
                    .WNDHDG = 342.3f,
                    .CURSPD = 2.1f,
                    .CURHDG = 157.4f,
                    .towline = 1918.8f,
                    .XWNDAR = 1041.8f,
                    .YWNDAR = 3472.5f,
                    .XCURAR = 1208.2f,
                    .YCURAR = 4027.5f,
                    .DISPL = 20585.0f,
                    .VKB = 6.891f,
                    .DRAFT = 13.425f,
                    .VKMT = 54.154f,
                    .VKML = 523.428f});
}

void tow_in_11ft_sea(TPCM& t) {
  // Built as in the 15 ft sea: 10.92 / 1.414 = 7.722 for SLPHT, 90 x 18.9 = 1701 for XCURAR and 90
  // x (25 - 18.9) = 549 for XWNDAR. DISPL grows with the draft, 1533.3 a foot in both tows.
  plausible_tow(t, {.WAVTYP = kSpectrumMeanJonswap,
                    .SWHT = 10.92f,
                    .SIGPD = 7.66f,
                    .SEAHDG = 192.3f,
                    .SLPHT = 7.722f,
                    .DURATN = 4.72f,
                    .swell = true,
                    .SWELHT = 3.33f,
                    .SWELPD = 11.22f,
                    .SWLHDG = 258.7f,
                    .WNDSPD = 4.3f,
                    .WNDHDG = 191.6f,
                    .CURSPD = 1.32f,
                    .CURHDG = 346.1f,
                    .towline = 1978.2f,
                    .XWNDAR = 549.0f,
                    .YWNDAR = 1830.0f,
                    .XCURAR = 1701.0f,
                    .YCURAR = 5670.0f,
                    .DISPL = 28980.0f,
                    .VKB = 9.702f,
                    .DRAFT = 18.9f,
                    .VKMT = 43.273f,
                    .VKML = 376.607f});
}

void tow_with_area_arms(TPCM& t) {
  // Supplies the wind and the current, both switched on, with the barge's areas; the tug gets no
  // arms here.
  tow_in_15ft_sea(t);
  t.CURTYP = 1;  // a constant spectral density of the current speed
  t.CURDEN = 1.0f;
  t.v1.YCARM = 10.0f;
  t.v1.YWARM = 60.0f;
}

void rewrite_saved_case(void (*change)(TPCM&)) {
  if (!load_saved_case()) throw std::runtime_error("the saved case cannot be read");
  // Before the change, so that the change can override the sea, the swell and the outputs. The
  // global records still hold the changed case after the files are written.
  add_sea_swell_and_outputs(tpcm);
  change(tpcm);
  write_case_files();
}

// The regular-wave period in the middle of the grid: a swell's or a
// bandwidth sea's peak must lie on it.
float grid_period(const TPCM& t) { return t.T(std::clamp(t.NWP, 1, 100) / 2 + 1); }
void user_densities(TPCM& t) {
  // One equal density for each period in use: an NWP of 30 fills 1 to 30. The clamp keeps the
  // index within 100 and fills the first even when NWP is 0; densities beyond NWP keep their old
  // values.
  for (std::int32_t i = 1; i <= std::clamp(t.NWP, 1, 100); ++i) t.USRPSD(i) = 1.0f;
}
void second_swell_on(TPCM& t) {
  // The first swell has fields of its own and stays as it was, so both can be on together.
  t.LSWEL2 = 1;
  t.SWLTYP2 = kSpectrumBretschneider;
  t.SWELHT2 = 3.0f;
  t.SWELPD2 = 11.0f;
  t.SWLHDG2 = 120.0f;
}

// 5 ft-kips a step of 5 degrees, over the line tables' 90 rows.
void yaw_table_on(VesselBlock& v, bool) {
  v.YAWTBL = 1;
  v.YAWINC = 5.0f;
  v.EQLYAW = 0.0f;
  // Row 1 holds 0, row 2 holds 5 and row 90 holds 445.
  for (int i = 1; i <= 90; ++i) v.AUXTRQ(i) = 5.0f * static_cast<float>(i - 1);
}
// The heading near the vessel's own, held by the case's spring.
void dp_heading_on(VesselBlock& v, bool tug) {
  v.DPAFLG = 1;
  v.DPANG = tug ? -3.0f : -5.0f;
  v.DPASPR = 1000.0f;
  v.DPADMP = 10.0f;
}
// The set point near the vessel's free equilibrium.
void dp_position_on(VesselBlock& v, bool tug) {
  v.DPRFLG = 1;
  // The flag must agree with the block passed: v2 with false would send the tug to the barge's set
  // point, 3360 away in X.
  v.DPXPNT = tug ? 1760.0f : -1600.0f;
  v.DPYPNT = tug ? -60.0f : 0.0f;
  v.DPXSPR = v.DPYSPR = 1.0f;
  v.DPXDMP = v.DPYDMP = 10.0f;
}
void applied_forces_on(VesselBlock& v, bool) {
  // Switches on all three applied forces, the second with another coordinate code than the first
  // and third. Components not named below, such as YVFRC, keep their values: after
  // tug_with_damped_user_force its 10 stays, while XVLOC, FEXDP1 and MEXDP1 are replaced.
  v.AUXFRC = v.AXFC2 = v.AXFC3 = 1;
  v.CRDSYS = v.CRDS3 = 0;
  v.CRDS2 = 1;
  v.LVMR1 = v.LVMR2 = v.LVMR3 = 0;
  v.XVFRC = 1.0f;
  v.YVFRC2 = 0.5f;
  v.XVFRC3 = -0.5f;
  v.VESMOM = 10.0f;
  v.XVLOC = v.XVLOC2 = v.XVLOC3 = 20.0f;
  v.SPECF1 = v.SPECF2 = v.SPECF3 = 0.01f;
  v.SPECM1 = v.SPECM2 = v.SPECM3 = 1.0f;
  v.FEXDP1 = v.FEXDP2 = v.FEXDP3 = 1.0f;
  v.MEXDP1 = v.MEXDP2 = v.MEXDP3 = 1.0f;
  v.PKFCM1 = v.PKFCM2 = v.PKFCM3 = 3.0f;
}

}  // namespace harlox::testing
