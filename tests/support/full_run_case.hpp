// The case of the whole-run tests: a calm tow saved by the editor (made from
// tests/support/full_run_tow.keys) is loaded back, given a sea, a swell and
// every output of the later stages, and saved again in the same folder, as a
// user would after a second editor session. Also the keys of the example of
// ./scripts/run --example (scripts/example.keys), a tow in a sea made through
// the editor's pages alone.
#pragma once

#include <string>
#include <vector>

namespace harlox {
struct TPCM;
struct VesselBlock;
}

namespace harlox::testing {

// The keys of a key file as ./scripts/run --example types them: lines
// starting with "#" are dropped, and every other line loses a note that
// starts with "#" and the blanks before it. whole_run_keys: the calm tow of
// the whole-run tests; example_keys: the example, scripts/example.keys.
std::vector<std::string> whole_run_keys();
std::vector<std::string> example_keys();

// The calm tow's "HARDAT" and "LOWDAT" as the editor saves them from
// whole_run_keys(), made once per test program (in a session of its own).
// Throws when the editor does not save it.
struct SavedCaseFiles {
  std::string hardat, lowdat;
};
const SavedCaseFiles& calm_tow_files();

// Loads "HARDAT" and "LOWDAT" of the current folder into the records;
// false when either cannot be read whole.
bool load_saved_case();

// What the whole-run tests add to the example tow:
//  - the sea of sea_from_ahead (8 ft Pierson-Moskowitz, 9 s, toward 180
//    degrees, the tanker drift model on both vessels);
//  - a swell: 4 ft, 13 s, of the two-parameter (Bretschneider) form, toward
//    150 degrees;
//  - the summary "XCLDAT.ktxt" (EXLOUT), the line dynamics (LDYN), the node
//    output (GETNODE) and the hinge file (DOHINGE);
//  - sections VII and VIII of the towline's fairlead end in "DYNOUT.ktxt"
//    (LFLDLN, LSTDYN) and section X in "RANOUT.ktxt" (RANPAG), with regular waves of the sea's height over the
//    square root of 2 (the check of the two heights is then content).
void add_sea_swell_and_outputs(TPCM& t);

// A steady current of 2 knots toward 120 degrees on both vessels' projected
// areas (400 and 2,000 ft^2, each vessel's current model 3).
void current_toward_120(TPCM& t);

// The current of current_toward_120 given by a profile table of two layers
// (measured from the surface down): 2 knots at 10 ft, 1 knot at 100 ft. A
// first depth of zero would be a layer of no thickness, which statics
// refuses to take.
void current_profile_table(TPCM& t);

// The wind of wind_toward_15 at 30 knots toward 40 degrees, each vessel's
// wind model 3 (force factor 1, as the case has it): the barge swings some
// 356 ft (12 degrees) to each side of its mean offset of 1755 ft, twice the
// towline's slack in what a straight sideways step adds to the separation.
void wind_30kn_toward_40(TPCM& t);

// A wind of 40 knots toward 15 degrees on both vessels' areas (2,000 and
// 6,000 ft^2, force factor 1), their wind models as the case has them.
void wind_toward_15(TPCM& t);

// The barge treated as an anchor: the tug moored alone on the towline, in a
// wind (40 kn toward 15 degrees) and a current (2 kn toward 345 degrees,
// uniform with depth) of its own, with projected-area load models on the
// tug's pages; the barge keeps models the run must not use.
void tug_moored_in_wind_and_current(TPCM& t);

// The tug moored alone as above, in the current of current_toward_120
// instead of its own: its mean offset lies 10 degrees off the global y axis.
void tug_moored_in_current_toward_120(TPCM& t);

// The tug moored alone as above with user force 1: 10 kips along global y
// at its centre of gravity, damped by 2 kips per ft/s along its line and by
// 400 ft-kips per rad/s in yaw.
void tug_with_damped_user_force(TPCM& t);

// The tug moored alone as a lighter tug (1,881.6 long tons) on 1,843.2 ft of
// line, the current off: a wind of 22.6 knots toward 238.2 degrees, a
// JONSWAP sea of SIGNIFICANT_HEIGHT ft, 5.5 s toward 239.1 degrees (regular
// waves of that height / sqrt 2) for 4 hours, a swell of 7.11 ft, 16.96 s
// toward 258.4 degrees; its drift and drag by projected areas (code 3 for
// each component). In seas from about 3.5 to 5 ft its mean wave drag lies
// between 0.1 kips and 0.1 t.
void anchored_tug_in_sea(TPCM& t, float significant_height);

// The whole-run tow as a plausible barge in a 15.16-ft Bretschneider sea
// (8.29 s, toward 318.8 degrees, for 5.47 hours, regular waves of 10.72 ft),
// no swell, a wind of 25.5 knots toward 342.3 degrees and a current of 2.1
// knots toward 157.4 degrees: a 20,585-long-ton barge (draft 13.425 ft) and
// the tug with projected-area wind and current models (code 3; the barge's
// areas 1,041.8 / 3,472.5 ft^2 of wind and 1,208.2 / 4,027.5 ft^2 of current,
// the tug's 900 / 2,400 and 504 / 1,680), on 1,918.8 ft of towline. The
// barge lies with the sea near its beam, so its sway takes a large wave drag.
void tow_in_15ft_sea(TPCM& t);

// The whole-run tow in an 11-ft mean JONSWAP sea (10.92 ft, 7.66 s, toward
// 192.3 degrees, for 4.72 hours, regular waves of 7.722 ft), a swell of
// 3.33 ft, 11.22 s toward 258.7 degrees, a light wind (4.3 knots toward
// 191.6 degrees) and a current of 1.32 knots toward 346.1 degrees: a
// 28,980-long-ton barge (draft 18.9 ft; areas 549 / 1,830 ft^2 of wind and
// 1,701 / 5,670 ft^2 of current) and the tug's areas as above, on 1,978.2 ft
// of towline. The barge's current and wave-drift yaw moments nearly balance
// (4,192 and -4,023 ft-kips): a current load 1.2e-4 larger turns its mean
// heading by 1.2e-4 rad, the phase of its towline end against the tug's in
// the 6-s wave by 67 times that, and the 6-s minimum line load by a quarter
// of a kip.
void tow_in_11ft_sea(TPCM& t);

// The tow in the 15-ft sea with the barge's beam-on current and wind area
// centroids 10 ft and 60 ft forward of its centre of gravity, so that the
// wind, the current and the wave drag (whose coefficient is the hull's
// current coefficient) turn it about that point, and a current speed of a
// constant spectral density, 1 (ft/s)^2 per rad/s: .72 degrees of yaw from
// the wind, .63 from the current and 1.24 from the wave drag, two sigma, in
// its yaw block. On every other tow of the tests the centroids lie at the
// centre of gravity and the yaw block prints .00 for those sources.
void tow_with_area_arms(TPCM& t);

// A vessel swinging on a towline 1,800 ft or more long: its springs are
// differences of the mooring load over a step of 0.1 ft (0.03048 m) at that
// distance, which 32-bit positions and loads resolve to about 2e-3 across
// the towline (a pull of 1e-3 kips in 20 kips) and 7e-4 along it, in either
// unit system. In English units alone, as the towline moves by 0.01 to
// 0.03 ft, the tug moored alone swings in sway at 725.34 s or 726.85 s and
// surges at 104.83 s or 104.90 s (net damping 165.91 or 166.03 %), the tow
// in the 15-ft sea swings at 1,826.28 s or 1,824.27 s, and the tug under a
// user force of its own swings at 625.44 s or 626.89 s as the depth moves by
// 0.01 ft (the metric run gives 626.71 s). A current or wind 3e-5 to 6e-5
// of its speed faster or slower moves the yaw period of the tow in the
// 11-ft sea (whose heading a current and a wave drift that nearly balance
// hold) between 2365.7 and 2368.0 s, and of the tow in a 30-knot wind
// toward 40 degrees between 2285.9 and 2288.2 s. Their low-frequency
// periods, dampings and extremes are held to this share when two runs of
// one such vessel are compared (in two unit systems, or moored by either
// end).
inline constexpr double kSwingRelative = 2.5e-3;

// The saved case of the current folder loaded, add_sea_swell_and_outputs and
// then CHANGE applied, and saved again over "HARDAT" and "LOWDAT". Throws
// when the saved case cannot be read.
void rewrite_saved_case(void (*change)(TPCM&) = [](TPCM&) {});

// The optional settings the reading states of the judged words switch on,
// with values a run completes with.

// The regular-wave period in the middle of the grid: a swell's or a
// bandwidth sea's peak must lie on it.
float grid_period(const TPCM& t);
// A user spectral density of 1 at every period of the grid.
void user_densities(TPCM& t);
// A second swell of the two-parameter form: 3 ft, 11 s, toward 120 degrees.
void second_swell_on(TPCM& t);
// A yaw table of 5 ft-kips a step of 5 degrees over the line tables' 90 rows
// (TUG: the block is the tug's).
void yaw_table_on(VesselBlock& v, bool tug);
// Positioning of the heading near the vessel's own, held by a spring.
void dp_heading_on(VesselBlock& v, bool tug);
// Positioning at a set point near the vessel's free equilibrium.
void dp_position_on(VesselBlock& v, bool tug);
// All three applied forces, the second in the other coordinate system.
void applied_forces_on(VesselBlock& v, bool tug);

}  // namespace harlox::testing
