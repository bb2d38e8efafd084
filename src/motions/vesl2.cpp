/*
 * Takes one vessel through its heading table. For each heading the hull model fills the shared
 * store with driving forces, which are tabulated and reduced to statistics; the responses then
 * take their place and go the same way, and the point motions follow. The steps talk through
 * globals: wavcom.IRAO is the current heading, himem.LSKIP turns STAT1 off, LFRFLG says which
 * quantity is current and LOCSIG where its statistics go. A tilted vessel has the store turned and
 * turned back between steps, so their order matters. Paired vessels meet in motion files, which
 * the later pass reads in the order the earlier one wrote them.
 */
#include "motions/vesl2.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>

#include "hulls/hull_table.hpp"
#include "motions/accout.hpp"
#include "motions/motion_files.hpp"
#include "motions/raoout.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/stat1.hpp"
#include "spectra/usrrao.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/editor_place.hpp"
#include "util/files.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/stop_cause.hpp"
#include "util/value_text.hpp"

namespace harlox {

namespace {

using cfloat = std::complex<float>;

constexpr std::int32_t kGraphCount = 1000;  // NGRAF of the plot file header
// Wave headings this far apart, degrees, are two entries of every vessel's
// table: twice the distance under which the table takes them for one.
constexpr float kHeadingsApart = 0.1f;
// Where the editor shows the wave headings, for the stop that names them:
// the irregular-wave page's sea heading, spreading sector and number of
// wedges, and the swell page's heading.
constexpr std::int32_t kSeaPage = 26;
constexpr std::int32_t kSeaHeadingItem = 4;
constexpr std::int32_t kSectorItem = 22;
constexpr std::int32_t kWedgesItem = 23;
constexpr std::int32_t kSwellPage = 27;
constexpr std::int32_t kSwellHeadingItem = 4;

// Fills ROTVES from trim and heel, both given in degrees. The rows are orthonormal, so the
// transpose is the inverse and rotate_store(true) undoes rotate_store(false). With no tilt it is
// the identity; with heel 30 and trim 0, R(2,2) is 0.866, R(2,3) 0.5 and R(3,2) -0.5.
void build_rotation() {
  const VesselBlock& v = tpcm.v1;
  const float tr = v.TRIMDG / kDegPerRad, he = v.HEELDG / kDegPerRad;
  const float ct = std::cos(tr), st = std::sin(tr), ch = std::cos(he), sh = std::sin(he);
  FArray<float, 3, 3>& R = himem.ROTVES;
  R(1, 1) = ct;      R(1, 2) = 0.0f; R(1, 3) = -st;
  R(2, 1) = st * sh; R(2, 2) = ch;   R(2, 3) = ct * sh;
  R(3, 1) = st * ch; R(3, 2) = -sh;  R(3, 3) = ct * ch;
}

// Both vectors (surge, sway, heave) and (roll, pitch, yaw) of every frequency
// turned by ROTVES, or by its transpose.
void rotate_store(bool transpose) {
  HIMEM& h = himem;
  const std::int32_t nwp = std::clamp(tpcm.NWP, 0, kNarray);
  // The shared h.IW is the counter because INDXUP takes no argument: the six component indices in
  // h belong to the current frequency, so they are fetched again after each call. The loop leaves
  // IW one past the last frequency.
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    INDXUP();
    const std::int32_t groups[2][3] = {{h.LSG, h.LSW, h.LHV}, {h.LRL, h.LPT, h.LYA}};
    for (const auto& g : groups) {
      // The three components are copied out first, since every output component needs all the
      // inputs and the results go back into the same store words.
      const cfloat in[3] = {h.CXDUM(g[0]), h.CXDUM(g[1]), h.CXDUM(g[2])};
      cfloat out[3];
      if (transpose) {
        GTPDCX(h.ROTVES.data(), in, out, 3, 3, 1);
      } else {
        GMPDCX(h.ROTVES.data(), in, out, 3, 3, 1);
      }
      for (int c = 0; c < 3; ++c) h.CXDUM(g[c]) = out[c];
    }
  }
}

// Looks for wavcom.IRAO among the table entries that the sea headings and swells point at, and
// stops at the first match. Each sea heading contributes its INTGFL entries 1 to NA + 1 (seven for
// NA = 6, within kHeadingRoom) and its IRAN entry. VESL2 skips STAT1 for a heading that nothing
// points at.
bool heading_has_statistics() {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  const std::int32_t irao = wavcom.IRAO;
  const std::int32_t headings = std::clamp(t.NSEAHG, 0, kMaxHdg);
  for (std::int32_t IHD = 1; IHD <= headings; ++IHD) {
    for (std::int32_t IA = 1; IA <= t.NA + 1 && IA <= kHeadingRoom; ++IA)
      if (irao == h.INTGFL(IA, IHD)) return true;
    if (irao == h.IRAN(IHD)) return true;
    // With LSWLOK at 1 the swell entry depends on the sea heading, so it is looked up per IHD.
    if (t.LSWELL == 1 && t.LSWLOK == 1) {
      if (irao == h.ISWL(IHD)) return true;
      if (t.LSWEL2 == 1 && irao == h.ISWL2(IHD)) return true;
    }
  }
  // With LSWLOK at 0 each swell has a single entry for the whole case, so one comparison after the
  // loop is enough.
  return t.LSWLOK == 0 && (irao == wavcom.ISWELL || irao == wavcom.ISWEL2);
}

// Progress lines of the pass, dropped for the slow-drift product and when the case hides its
// simulation reports.
void console(fmt::LayoutText layout) {
  if (tpcm.SIMTYP() == kCreatorSlowDrift || tpcm.hideVeslSimReports != 0) return;
  write_fmt(tpcm.EDUNIT, layout);
}

// Waits for the user before ending the program, so that the message just written can be read; the
// same message becomes the recorded cause of the stop.
[[noreturn]] void stop_after_pause(const fmt::Record& message) {
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

// Degrees in thousandths: a heading or a distance as the case's headings
// give it, without the rounding of their turn into the vessel's axes.
float in_thousandths(float degrees) {
  constexpr float kShown = 1e3f;
  return std::round(degrees * kShown) / kShown;
}

// A wave heading as the editor shows it, for the stop that names it; a
// spread sea's direction with its heading as the case gives it, the sea
// heading SEA_HEADING plus the direction's offset, and the items that set it.
std::string heading_place(WaveHeading h, const TurnedApart& p, float sea_heading) {
  switch (h) {
    case WaveHeading::Sea: return "the irregular-sea heading (" + page_item(kSeaPage, kSeaHeadingItem) + ")";
    case WaveHeading::SeaDirection:
      return "direction " + std::to_string(p.direction) + " of the spread sea, at " +
             value_text(in_thousandths(sea_heading + p.offset)) +
             " degrees (the irregular-sea heading, the sector and the number of wedges: page " +
             std::to_string(kSeaPage) + ", items " + std::to_string(kSeaHeadingItem) + ", " +
             std::to_string(kSectorItem) + " and " + std::to_string(kWedgesItem) + ")";
    case WaveHeading::Swell: return "the swell heading (" + page_item(kSwellPage, kSwellHeadingItem) + ")";
    case WaveHeading::SecondSwell: break;
  }
  // The second swell is named by its field, SWLHDG2, where the other headings are named by editor
  // page and item.
  return "the second swell's heading (" + no_page("SWLHDG2") + ")";
}

// Why the partner's table holds another count than this pass's: two wave
// headings of the case that the tables of vessels at different headings
// enter differently, named with their distance; otherwise nothing in the
// case explains it.
std::string headings_apart_cause(float sea_heading) {
  const std::optional<TurnedApart> p = headings_a_turn_may_part();
  if (!p) return "nothing in the case parts the two tables, an internal fault";
  return heading_place(p->first, *p, sea_heading) + " and " + heading_place(p->second, *p, sea_heading) + " lie " +
         value_text(in_thousandths(p->apart)) + " degrees apart, which a pass takes for one heading or for two by "
         "its vessel's heading; give them the same heading, or headings " + value_text(kHeadingsApart) +
         " degrees apart or more";
}

// The partner's file starts with its heading count, followed by one record per heading. The barge
// pass reads those records one for one with its own headings, so a differing count would pair the
// wrong headings or run out of records; the pass stops here instead. On return the file stands at
// the first heading record.
void check_partner_headings(std::string_view partner, float sea_heading) {
  std::int32_t count = 0;
  read_motion_record(kPartnerMotionUnit, count, partner, kResponsePassLabel);
  if (count == wavcom.NRAO) return;
  const fmt::Record msg = fmt::format_v("(' ++> ',A,' holds',I4,' headings, this pass',I4,': ',A,'.')",
                                        partner.substr(0, partner.find_last_not_of(' ') + 1), count, wavcom.NRAO,
                                        headings_apart_cause(sea_heading));
  write_record_set(tpcm.EDUNIT, msg);
  stop_after_pause(msg);
}

}  // namespace

// The role decides first, and the hull type counts only for roles outside the three cases. Own and
// partner names must agree across passes: the tug writes TUGSTERN and the barge reads it, while in
// the buoy product the same two roles use BUOYMOTN.
PassFiles pass_files(std::int32_t ISPM, std::int32_t SIMTYP, std::int32_t VESTYP, bool semi_like) {
  const bool buoy = SIMTYP == kCreatorCalmBuoy;
  switch (ISPM) {
    case kRoleTanker: return {"TANKRAO.ktxt", "TANKRAO.plt", "YOKEMOT", "", "USERRAOS.txt"};
    case kRoleTug:
      return buoy ? PassFiles{"BUOYRAO.ktxt", "BUOYRAO.plt", "BUOYMOTN", "", "UBUOYRAO.txt"}
                  : PassFiles{"TUGRAO.ktxt", "TUGRAO.plt", "TUGSTERN", "", "UTUGSRAO.txt"};
    case kRoleBarge:
      return buoy ? PassFiles{"TANKRAO.ktxt", "TANKRAO.plt", "TANKBOW", "BUOYMOTN", "UTANKRAO.txt"}
                  : PassFiles{"BARGRAO.ktxt", "BARGRAO.plt", "BARGEBOW", "TUGSTERN", "UBARGRAO.txt"};
    default: break;
  }
  // A vessel without a role has no own motion file; the remaining roles write FAIRMOT. The jackup
  // test comes before semi_like, so a jackup with that flag set still gets the JACKRAO names.
  PassFiles f{"", "", ISPM == kRoleNone ? "" : "FAIRMOT", "", "USERRAOS.txt"};
  if (VESTYP == kHullShip) {
    f.report = "SHIPRAO.ktxt";
    f.plot = "SHIPRAO.plt";
  } else if (VESTYP == kHullJackup) {
    f.report = "JACKRAO.ktxt";
    f.plot = "JACKRAO.plt";
  } else if (semi_like) {
    f.report = "SEMIRAO.ktxt";
    f.plot = "SEMIRAO.plt";
  } else if (VESTYP == kHullDiscBuoy) {
    f.report = "DISCRAO.ktxt";
    f.plot = "DISCRAO.plt";
  }
  return f;
}

void refuse_unsupported_role() {
  const TPCM& t = tpcm;
  const std::int32_t role = t.ISPM;
  const bool pair_role = role == kRoleTug || role == kRoleBarge;
  // Each of the three tests needs a role, so a vessel with kRoleNone passes whatever its product.
  const bool refused = (pair_role && t.CREATR != kCreatorHarlox && t.CREATR != kCreatorCalmBuoy) ||
                       (role != kRoleNone && t.SIMTYP() == kCreatorSlowDrift) || (role == kRoleBarge && t.v1.IANC != 0);
  if (!refused) return;
  const fmt::Record msg = fmt::format_v("(' ++> Vessel role',I3,' cannot run in this case.')", role);
  write_record_set(t.EDUNIT, msg);
  stop_after_pause(msg);
}

void VESL2(float case_sea_heading) {
  TPCM& t = tpcm;
  HIMEM& h = himem;
  WAVCOM& w = wavcom;
  const VesselBlock& v = t.v1;
  // Comes before the first QZOPEN, so a refused case leaves no file open. It also means that
  // beyond this point the slow-drift product has no role, which is why the later motion-file
  // writes need no test of silent_type.
  refuse_unsupported_role();
  const std::int32_t role = t.ISPM;
  const bool silent_type = t.SIMTYP() == kCreatorSlowDrift;
  const bool tilted = v.HEELDG != 0.0f || v.TRIMDG != 0.0f;
  build_rotation();
  h.IUNX = kPartnerMotionUnit;
  const PassFiles f = pass_files(role, t.SIMTYP(), v.VESTYP, v.SEMI_LIKE != 0);
  const std::string_view label = kResponsePassLabel;
  const std::int32_t E = t.EDUNIT;
  // Settled once and used again at the end, so that each close matches its open. The report needs
  // NEGSUM at 0, while the plot file is held back only by NEGSUM of 1.
  const bool report = !silent_type && t.IUNIT == kReportFileUnit && t.NEGSUM == 0 && t.LODRAO() + t.LTABLE() != 0;
  const bool plot = !silent_type && t.IPLOTS != 0 && t.NEGSUM != 1;
  if (!silent_type) {
    if (role == kRoleBarge) {
      QZOPEN("RELMOT", 0, 0, t.IDRIVE, kRelativeMotionUnit, label, E, t.CMPUTR);
      QZOPEN(f.partner, 0, 1, t.IDRIVE, kPartnerMotionUnit, label, E, t.CMPUTR);
      // Compared before this pass opens its own motion file, so a mismatch stops the run with that
      // file untouched.
      check_partner_headings(f.partner, case_sea_heading);
    }
    if (role_on_lines(role)) QZOPEN("LINEANG", 0, 1, t.IDRIVE, kLineAngleUnit, label, E, t.CMPUTR);
    if (role != kRoleNone) QZOPEN(f.own, 0, 0, t.IDRIVE, kOwnMotionUnit, label, E, t.CMPUTR);
    if (report) QZOPEN(f.report, 1, 0, t.IDRIVE, t.IUNIT, label, E, t.CMPUTR);
    if (plot) {
      QZOPEN(f.plot, 1, 0, t.IDRIVE, kPlotUnit, label, E, t.CMPUTR);
      if (t.IPLOTS == 2) {
        write_fmt(kPlotUnit, "(1X,I5)", t.IUNIT, kGraphCount);
        h.NCURV = 1;
        h.IXFLAG = 1;
      }
    }
    // The count goes first because check_partner_headings of the later pass reads it before any
    // heading record.
    if (role_on_lines(role)) write_motion_record(kOwnMotionUnit, w.NRAO, f.own, label);
  }
  const HullModel* model = hull_model();
  // The counter is the shared IRAO, since heading_has_statistics and the table and statistics
  // calls below receive no heading argument.
  for (w.IRAO = 1; w.IRAO <= w.NRAO; ++w.IRAO) {
    h.LSKIP = heading_has_statistics() ? 0 : 1;
    if (!silent_type && t.hideVeslSimReports == 0)
      write_fmt(E, "(/,' --> Computing driving forces/torques',' for relative wave heading ',F7.2,/)",
                h.REDANG()(w.IRAO));
    if (model != nullptr) {
      std::int32_t pass = kResponsePass;
      model->forces(pass);
    }
    if (tilted) rotate_store(false);
    const bool tables = t.NEGSUM == 0 && (h.LRAO(w.IRAO) != 0 || t.ALLRAO != 0);
    // LFRFLG is 1 while the store holds driving forces, 0 for the vessel's motions and 2 to 4 for
    // point accelerations, velocities and displacements. LOCSIG must be set before each STAT1 so
    // that the variances land in the region VESL3 later reads.
    h.LFRFLG = 1;
    if (t.LTABLE() != 0 && tables) RUTIL();
    h.LOCSIG = h.LCNFTQ;
    console("(/,' --> Computing raos and irregular wave statistics...',/)");
    if (h.LSKIP == 0) STAT1();
    if (v.AUXVSH == 0) {
      // The forces were turned for their tables and statistics; they go back to the axes the model
      // left them in before it computes responses from them.
      if (tilted) rotate_store(true);
      if (model != nullptr) model->responses();
    } else {
      USRRAO(f.user);
    }
    if (tilted && (v.AUXVSH == 0 || v.DECKUP == 0)) rotate_store(false);
    h.LFRFLG = 0;
    if (t.LODRAO() != 0 && tables) RUTIL();
    h.LOCSIG = h.LCNMOT;
    if (h.LSKIP == 0) STAT1();
    if (tilted && (v.AUXVSH == 0 || v.DECKUP == 1)) rotate_store(true);
    if (role_on_lines(role)) {
      const MotionHeadingRecord rec{h.REDANG()(w.IRAO), h.LRAO(w.IRAO)};
      write_motion_record(kOwnMotionUnit, rec, f.own, label);
    }
    if (t.NBUG == 1) {
      write_free(E, "IRAO,NRAO,RAOANG(IRAO),LRAO(IRAO),LRAO(IRAO)");
      write_fmt(E, "(2I5,E12.4,L5,I5)", w.IRAO, w.NRAO, h.REDANG()(w.IRAO), h.LRAO(w.IRAO) != 0, h.LRAO(w.IRAO));
    }
    // One partner record is consumed per heading, which keeps the partner's file in step with
    // IRAO.
    if (role == kRoleBarge) {
      MotionHeadingRecord partner{};
      read_motion_record(kPartnerMotionUnit, partner, f.partner, label);
    }
    const std::int32_t points = std::clamp(v.NACC, 0, kMaxMotionPoints);
    // Each row holds the request switch, the statistics region and the LFRFLG code. With only LVEL
    // set, ACCOUT runs once, with LOCSIG at LCNVEL and LFRFLG at 3.
    const std::int32_t quantities[3][3] = {{v.LACC, h.LCNACC, 2}, {v.LVEL, h.LCNVEL, 3}, {v.LDSP, h.LCNDSP, 4}};
    for (const auto& q : quantities) {
      if (q[0] == 0) continue;
      h.LOCSIG = q[1];
      h.LFRFLG = q[2];
      ACCOUT(points, v.RACC.data());
    }
  }
  if (t.NBUG == 1) write_free(E, "LABEL 85");
  if (role != kRoleNone && !silent_type) {
    // The statistics records follow the last heading record, so they must be written before the
    // close. They need a random sea or a swell, and the tanker role writes none.
    if (!(t.NUM_SWEL == 0 && t.LRANDM == 0) && role != kRoleTanker) write_pass_statistics(role, f.own);
    HCLOSE(kOwnMotionUnit, f.own, label, E);
    if (role == kRoleBarge) {
      HCLOSE(kPartnerMotionUnit, f.partner, label, E);
      HCLOSE(kRelativeMotionUnit, "RELMOT", label, E);
    }
    if (role_on_lines(role)) HCLOSE(kLineAngleUnit, "LINEANG", label, E);
  }
  if (report) HCLOSE(t.IUNIT, f.report, label, E);
  if (plot) HCLOSE(kPlotUnit, f.plot, label, E);
}

}  // namespace harlox
