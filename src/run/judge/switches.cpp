#include "run/judge/switches.hpp"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "environment/speed_spectra.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "run/judge/pages.hpp"
#include "run/judge/words.hpp"
#include "session/warnings.hpp"
#include "statics/qstat.hpp"
#include "util/bits.hpp"

namespace harlox {

namespace {

// No code within a word's codes is left out.
constexpr std::int32_t kNoExcludedCode = -2147483647 - 1;

// The one value this program's editor leaves each of two switches it shows
// on no page: the swell heading global (not locked to the sea's), and the
// quiescent equilibrium computed.
constexpr std::int32_t kSwellHeadingGlobal = 0;
constexpr std::int32_t kQuiescentEquilibriumOn = 1;
// The swell page's item of its heading.
constexpr std::int32_t kSwellHeadingItem = 4;
// The regular wave's word a height (or, beside the line extension, the
// extension's amplitude), not a slope.
constexpr std::int32_t kWaveHeightGiven = 0;

// A switch (or a code) as the refusal names it, and whether a planned stage
// reads it with readers that disagree outside the values the page stores.
struct Switch {
  std::string name;     // "vessel motions summary switch", "barge's mooring feedback switch"
  std::string where;    // "page 29, item 8", or the member where no page shows it
  std::int32_t value;   // as the run reads it
  bool read;            // a planned stage reads it (a switch of 0 and 1: some readers against 0, others against 1)
  std::int32_t lowest = 0;   // the values the page stores: a switch 0 and 1, a code LOWEST to HIGHEST
  std::int32_t highest = 1;
  std::int32_t excluded = kNoExcludedCode;  // a code between LOWEST and HIGHEST (not either) the word does not take
  std::string_view excluded_is = {};        // what that code is, as the refusal names it
  std::string taken_is = {};                // a switch of one value (LOWEST): what it means and why it is the one
};

// A switch no page of this program's editor shows, refused at any value but
// TAKEN, the one its editor leaves it and the stages agree on: TAKEN_IS says
// what that value means and why it is the one.
Switch one_value_switch(std::string name, std::string where, std::int32_t value, bool read, std::int32_t taken,
                        std::string taken_is) {
  return {std::move(name), std::move(where), value, read, taken, taken, kNoExcludedCode, {}, std::move(taken_is)};
}

bool any_waves(const TPCM& t) { return t.LRANDM != 0 || t.LSWELL != 0; }

// Whether a stage evaluates the loads of the vessel in the first block:
// the low-frequency solver, or statics solving the environment.
bool first_vessel_loads(const TPCM& t, const StepPlan& plan) {
  return plan.runs(Stage::QDYNAM2) || solves_environment(t);
}

// The vessel passes and the hull models behind them run: in statics (with
// the low-frequency analysis on) and in every later stage.
bool hull_models_run(const TPCM& t) { return t.v1.LQUAS != 0; }

bool drift_from_user_file(const TPCM& t, const VesselBlock& v) {
  return ONEON(v.LWVCOF, kDriftUserFile, t.EDUNIT) != 0;
}


// ---- The switches.

// Of the case: the environment, the outputs, the line options.
void case_switches(const TPCM& t, const StepPlan& plan, std::vector<Switch>& s) {
  const bool line_dynamics = plan.runs(Stage::DYNLIN);
  const bool low_frequency = plan.runs(Stage::QDYNAM2);
  // The checks and statics take any nonzero value as on; the load
  // preparation, the low-frequency setup, the export and the reports only 1.
  s.push_back({"unit system", page_item(1, 3), t.NUNTS, true});
  s.push_back({"wind switch", page_item(8, 1), t.LWIND, true});
  s.push_back({"current switch", page_item(8, 11), t.LCURNT, true});
  s.push_back({"irregular-sea switch", page_item(26, 1), t.LRANDM, true});
  s.push_back({"swell switch", page_item(27, 1), t.LSWELL, true});
  s.push_back({"second swell's switch", no_page("LSWEL2"), t.LSWEL2, true});
  // The vessel passes add a locked swell's heading to the sea's, in the
  // vessel's axes, where statics, the low-frequency loads and the export
  // take it as global; any other value but 0 has the swell at no heading.
  // The swell page of this editor offers no lock and clears it.
  s.push_back(one_value_switch("swell direction lock", no_page("LSWLOK"), t.LSWLOK,
                               t.LSWELL != 0 && hull_models_run(t), kSwellHeadingGlobal,
                               "the swell heading (" + page_item(kSwellPage, kSwellHeadingItem) +
                                   ") global: its editor offers no lock and clears it on every draw of the swell page"));
  // For 1 statics computes the quiescent equilibrium, re-solving a start
  // pose out of it, and solves the environment from it; for 0 it keeps the
  // start pose as the case gives it and solves no environment, and with the
  // low-frequency analysis on no later stage finds a mean pose. The run
  // starts every tow with its towline hanging straight down between the
  // vessels, already in equilibrium, so that a run of statics alone reports
  // the same for either value; the switch is refused at any value but 1 in
  // every run all the same, as the one value this editor leaves it: it gives
  // every new case 1 and offers the switch to no case of a tow.
  s.push_back(one_value_switch("quiescent equilibrium switch", no_page("LRESET"), t.LRESET, true,
                               kQuiescentEquilibriumOn,
                               "statics computing the quiescent equilibrium and solving the environment from it: its "
                               "editor gives every new case 1 and offers no item for it"));
  // With the line extension on, the line dynamics take the regular wave's
  // word as the extension's amplitude, a length, whatever this switch, and
  // the vessel passes as a slope for 1. The regular wave page offers no
  // item for the switch with the extension on and clears it on every draw.
  s.push_back(one_value_switch(
      "regular wave's height or slope switch", page_item(kRegularWavePage, kHeightOrSlopeItem), t.LSLPHT,
      line_extension_read(t, plan) && plan.runs(Stage::AUXPRP), kWaveHeightGiven,
      "the line extension amplitude (" + page_item(kRegularWavePage, kWaveAmplitudeItem) +
          ") a length, as the line dynamics take it with the line extension (" +
          page_item(kLineExtensionPage, kLineExtensionItem) +
          ") on, where the vessel passes would take it as a slope in degrees: its editor offers no item for the "
          "switch with the extension on and clears it on every draw of the regular wave page"));
  // The single-point solver turns a free turret for 0 and holds a locked
  // one for 1.
  s.push_back({"turret lock", no_page("LOCK_TRT"), t.LOCK_TRT, t.MS3DOF == 0});
  // The wave-current interaction of the drift: the group speed drops the
  // current for 1, the drift correction for any value but 0.
  s.push_back({"legacy wave-current interaction switch", page_item(28, 33), t.LEGDFC,
               t.LCURNT != 0 && any_waves(t) && first_vessel_loads(t, plan)});
  // The checks refuse the legacy modal treatment with the time-domain files
  // for 1; the low-frequency stages take any value but 0 as legacy.
  s.push_back({"legacy modal treatment switch", page_item(28, 36), t.LEGACY_ID, low_frequency});
  // The line damping and the line dynamics solve the water line for 1, the
  // line tables for any value but 0.
  s.push_back({"towline's waterline switch", page_item(17, 10), t.WLFLAG, low_frequency || line_dynamics});
  // The line table of the dynamics corrects the inertia for 1, the
  // transfer functions for any value but 0.
  s.push_back({"inertial correction switch", page_item(28, 21), t.INRLFG, line_dynamics});
  // The node statistics' note tests 1, the node output any value but 0.
  s.push_back({"line nodes switch", page_item(28, 7), t.GETNODE,
               t.RMSFLG == 1 && (line_dynamics || plan.runs(Stage::WRTXCL))});
  // The line damping takes 1 as one sigma, the excursions and the node
  // report any value but 0, the line-load pages 0 alone as two sigma.
  s.push_back({"one- or two-sigma switch", page_item(29, 1), t.ONETWO, low_frequency});
  s.push_back({"spectral estimates switch", page_item(29, 2), t.RMSFLG, line_dynamics});
  // The summary pass opens the report for 0 and writes its pages for any
  // value but 1: another value writes to a unit never opened.
  // (The page shows it with the wave-frequency line dynamics on.)
  s.push_back({"vessel motions summary switch", t.v1.LDYN != 0 ? page_item(29, 8) : no_page("NEGSUM"), t.NEGSUM,
               plan.runs(Stage::AUXPRP)});
  // The export rebuilds the drift spectra for any value but 0, the maps for 1.
  s.push_back({"rebuild switch of the time-domain files", no_page("ForceAllRebuilds"), t.v1.ForceAllRebuilds,
               plan.export_files});
}

// The export copies switches and spectrum codes into the time-domain files
// (as three-column numbers) for a program that knows only the values the
// pages store: another value reaches it as no setting at all (and a wide one
// overflows its field). The switches of the environment and the applied
// forces it copies are judged above for the stages.
void exported_switches(const TPCM& t, const StepPlan& plan, std::vector<Switch>& s) {
  const bool read = plan.export_files;
  s.push_back({"line current loads switch", page_item(28, 30), t.LCURML, read});
  s.push_back({"legacy drag switch", page_item(28, 35), t.LEGDRG, read});
}

// The current profile's codes (LCSTCR): the 1/7 power law, uniform, the
// page's table, the file "CRNTPROF.txt". The loads take any other code for
// the table, which is judged for its own code alone.
constexpr std::int32_t kFirstProfileCode = 0;
constexpr std::int32_t kLastProfileCode = 3;

// The spectrum codes, read by the stages while their part of the
// environment is on and copied by the export whenever it writes. The stages
// build a spectrum for the codes the pages store only: another code gives a
// sea or swell of no density and a wind of none, and a current reads its
// densities from a file. The Ochi-Hubble spectrum sums the components of
// the irregular sea, which a swell has none of: its page refuses the code.
// The current profile's code is read with the current on.
void spectrum_codes(const TPCM& t, const StepPlan& plan, std::vector<Switch>& s) {
  const bool exported = plan.export_files;
  const bool swell = t.LSWELL != 0;
  constexpr std::string_view kOchiHubble = "the Ochi-Hubble spectrum, for irregular seas only";
  s.push_back({"sea spectrum type", page_item(26, 2), t.WAVTYP, t.LRANDM != 0 || exported, kSpectrumSwellBandwidth,
               kSpectrumTmaShallowWater});
  s.push_back({"swell spectrum type", page_item(27, 2), t.SWLTYP, swell || exported, kSpectrumSwellBandwidth,
               kSpectrumTmaShallowWater, kSpectrumOchiHubble, kOchiHubble});
  s.push_back({"second swell's spectrum type", no_page("SWLTYP2"), t.SWLTYP2, (swell && t.LSWEL2 != 0) || exported,
               kSpectrumSwellBandwidth, kSpectrumTmaShallowWater, kSpectrumOchiHubble, kOchiHubble});
  s.push_back({"wind spectrum type", page_item(22, 3), t.WNDTYP, t.LWIND != 0 || exported, kWindSpectrumDavenport,
               kWindSpectrumFile});
  s.push_back({"current spectrum type", page_item(23, 6), t.CURTYP, t.LCURNT != 0 || exported,
               kCurrentSpectrumSteady, kCurrentSpectrumBandLimited});
  s.push_back({"current profile type", page_item(23, 3), t.LCSTCR, t.LCURNT != 0, kFirstProfileCode,
               kLastProfileCode});
}

// The applied forces of the vessel in the first block (on the barge's
// page; the tug moored alone has none on its pages).
void applied_force_switches(const TPCM& t, std::vector<Switch>& s) {
  const bool barge = t.ISPM == kRoleBarge;
  const std::string of = barge ? "barge's " : "tug's ";
  const VesselBlock& v = t.v1;
  const bool read = hull_models_run(t);
  // Statics applies a force for any value but 0; the excursions turn it
  // and the peak factors count it for 1 only.
  s.push_back({of + "applied force switch", barge ? page_item(7, 1) : no_page("AUXFRC"), v.AUXFRC, read});
  s.push_back({of + "second applied force switch", no_page("AXFC2"), v.AXFC2, read});
  s.push_back({of + "third applied force switch", no_page("AXFC3"), v.AXFC3, read});
  // Statics and the excursions take the force in global axes for 0, the
  // export in vessel axes for 1 and none for another value.
  s.push_back({of + "applied force's axes switch", barge ? page_item(7, 5) : no_page("CRDSYS"), v.CRDSYS,
               read && v.AUXFRC != 0});
  // Statics takes forces 2 and 3 in vessel axes for any value but 0, the
  // excursions' report for 1 alone.
  s.push_back({of + "second applied force's axes switch", no_page("CRDS2"), v.CRDS2, read && v.AXFC2 != 0});
  s.push_back({of + "third applied force's axes switch", no_page("CRDS3"), v.CRDS3, read && v.AXFC3 != 0});
  // Statics applies a force to the moorings for any value but 0, the
  // excursions' report says so for 1 alone.
  s.push_back({of + "applied force's moorings switch", no_page("LVMR1"), v.LVMR1, read && v.AUXFRC != 0});
  s.push_back({of + "second applied force's moorings switch", no_page("LVMR2"), v.LVMR2, read && v.AXFC2 != 0});
  s.push_back({of + "third applied force's moorings switch", no_page("LVMR3"), v.LVMR3, read && v.AXFC3 != 0});
}

// Of each riding vessel.
void vessel_switches(const TPCM& t, const StepPlan& plan, const RidingVessel& r, std::vector<Switch>& s) {
  const VesselBlock& v = *r.block;
  const std::string of = r.role == kRoleBarge ? "barge's " : "tug's ";
  const std::int32_t gyradii_page = page_number(VesselPage::Gyradii, r.role);
  const std::int32_t damping_page = page_number(VesselPage::Damping, r.role);
  const std::int32_t load_model_page = page_number(VesselPage::LoadModels, r.role);
  const bool passes = plan.runs(Stage::AUXPRP);
  const bool disc = v.VESTYP == kHullDiscBuoy;
  // The drift with a user file corrects the frequency for the current for 1
  // and encounters the waves at the corrected frequency for any value but 0.
  s.push_back({of + "current correction of the drift", page_item(load_model_page, 26), v.CURCOR,
               t.LCURNT != 0 && any_waves(t) && drift_from_user_file(t, v) && loads_evaluated(r, plan)});
  // User motions are turned from deck axes for 1 and from vessel axes for
  // 0: another value turns them neither way.
  s.push_back({of + "deck-axes switch of the user RAOs", page_item(gyradii_page, 14), v.DECKUP,
               v.AUXVSH != 0 && hull_models_run(t)});
  // The disc hull's responses are moored for any value but 0, its forces and
  // natural periods for 1; the ship hull's summary prints its damping lines
  // for 0 or 1 alone.
  s.push_back({of + "mooring feedback switch",
               disc ? page_item(damping_page, 13) : no_page("MORFBK"), v.MORFBK, passes});
  if (disc && v.MORFBK == 1) {
    // With feedback the disc's responses take a user period for any value
    // but 0, its natural frequencies for 1 alone.
    s.push_back({of + "surge period switch", no_page("LSGPRD"), v.LSGPRD, passes});
    s.push_back({of + "sway period switch", no_page("LSWPRD"), v.LSWPRD, passes});
    s.push_back({of + "yaw period switch", no_page("LYWPRD"), v.LYWPRD, passes});
  }
}

// The codes a word takes: "0 to 10", "0 to 8 or 10".
std::string codes_text(const Switch& s) {
  const auto span = [](std::int32_t low, std::int32_t high) {
    return low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
  };
  if (s.excluded == kNoExcludedCode) return span(s.lowest, s.highest);
  return span(s.lowest, s.excluded - 1) + " or " + span(s.excluded + 1, s.highest);
}

}  // namespace

std::optional<std::string> unrunnable_switch(const TPCM& t, const StepPlan& plan) {
  std::vector<Switch> switches;
  case_switches(t, plan, switches);
  applied_force_switches(t, switches);
  for (const RidingVessel& v : riding_vessels()) vessel_switches(t, plan, v, switches);
  exported_switches(t, plan, switches);
  spectrum_codes(t, plan, switches);
  for (const Switch& s : switches) {
    if (!s.read || (s.value >= s.lowest && s.value <= s.highest && s.value != s.excluded)) continue;
    // "is 1; this program takes 0, the swell heading ... global: ..."
    if (!s.taken_is.empty()) {
      return " ++> The " + s.name + " (" + s.where + ") is " + std::to_string(s.value) + "; this program takes " +
             std::to_string(s.lowest) + ", " + s.taken_is + ".";
    }
    std::string stored = s.lowest == 0 && s.highest == 1 ? "neither 0 nor 1" : "not a code from " + codes_text(s);
    // "is 9 (the Ochi-Hubble spectrum, ...), not a code from 0 to 8 or 10."
    if (s.value == s.excluded) stored = "(" + std::string(s.excluded_is) + "), " + stored;
    const std::string_view after = s.value == s.excluded ? " " : ", ";
    return " ++> The " + s.name + " (" + s.where + ") is " + std::to_string(s.value) + std::string(after) + stored + ".";
  }
  return std::nullopt;
}

}  // namespace harlox
