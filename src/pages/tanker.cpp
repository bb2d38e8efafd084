#include "pages/tanker.hpp"

#include <array>
#include <string>

#include "pages/estim8.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"

namespace harlox {

namespace {

// The working set of the sub-page, one for the whole run and both vessels.
// Each value is the working copy of the argument of the same stem, in the
// case's units, except the deadweight.
struct TankerWorkingSet {
  float DWTONQ = 0.0f;  // deadweight, long tons
  float LOADEQ = 0.0f;  // freeboard-based load, percent
  float DISPLQ = 0.0f;  // displacement, kips or metric tons
  float DRAFTQ = 0.0f;  // simulation draft, ft or m
  float DFTPCQ = 0.0f;  // draft-based load, percent
  float DSPPCQ = 0.0f;  // displacement-based load, percent
  float VKMTQ = 0.0f;   // transverse metacentre above the keel, ft or m
  float VKMLQ = 0.0f;   // longitudinal metacentre above the keel, ft or m
  float VKBQ = 0.0f;    // centre of buoyancy above the keel, ft or m
  float VKGQ = 0.0f;    // centre of gravity above the keel, ft or m
  float LWLQ = 0.0f;    // length between perpendiculars, ft or m
  float BWLQ = 0.0f;    // beam, ft or m
  float PGYRQ = 0.0f;   // pitch radius of gyration, ft or m
  float RGYRQ = 0.0f;   // roll radius of gyration, ft or m
  float YGYRQ = 0.0f;   // yaw radius of gyration, ft or m
  float BILGRQ = 0.0f;  // bilge radius, ft or m
  float AWPQ = 0.0f;    // waterplane area, ft^2 or m^2
  float XWNDAQ = 0.0f;  // head-on wind area, ft^2 or m^2
  float YWNDAQ = 0.0f;  // beam-on wind area, ft^2 or m^2
  float XCURAQ = 0.0f;  // head-on current area, ft^2 or m^2
  float YCURAQ = 0.0f;  // beam-on current area, ft^2 or m^2
  bool FRSTIM = true;   // the working set has not been loaded yet
};
TankerWorkingSet tanker_work;

// Long tons per unit of the case's weight.
float long_tons_per_unit(std::int32_t NUNTS) { return NUNTS == kUnitsMetric ? 0.9842f : 0.44642857f; }

constexpr std::size_t kReplyWidth = 40;    // the reply buffer
constexpr std::size_t kReplyTaken = 20;    // characters of a reply that count
constexpr std::size_t kNumberField = 6;    // a numeric reply's field

// The vessel fields the letters A to U replace, with their working copies.
// S, the deadweight, is converted between long tons and the case's unit.
struct Replacement {
  char letter;
  float* field;
  float* working;
};
constexpr char kDeadweightLetter = 'S';

struct VesselFields {
  float &DISPL, &VKB, &VKG, &DRAFT, &AWP, &VKMT, &VKML, &LWL, &BWL, &PGYR, &RGYR, &YGYR, &BILGR;
  float &XWNDAR, &YWNDAR, &XCURAR, &YCURAR, &DWTONS, &LOADED, &DFTPCT, &DSPPCT;
};

std::array<Replacement, 21> replacements(VesselFields& v) {
  TankerWorkingSet& q = tanker_work;
  return {{{'A', &v.DISPL, &q.DISPLQ},   {'B', &v.DSPPCT, &q.DSPPCQ}, {'C', &v.LWL, &q.LWLQ},
           {'D', &v.BWL, &q.BWLQ},       {'E', &v.DRAFT, &q.DRAFTQ},  {'F', &v.RGYR, &q.RGYRQ},
           {'G', &v.PGYR, &q.PGYRQ},     {'H', &v.YGYR, &q.YGYRQ},    {'I', &v.AWP, &q.AWPQ},
           {'J', &v.XCURAR, &q.XCURAQ},  {'K', &v.YCURAR, &q.YCURAQ}, {'L', &v.LOADED, &q.LOADEQ},
           {'M', &v.DFTPCT, &q.DFTPCQ},  {'N', &v.VKMT, &q.VKMTQ},    {'O', &v.VKML, &q.VKMLQ},
           {'P', &v.VKB, &q.VKBQ},       {'Q', &v.VKG, &q.VKGQ},      {'R', &v.BILGR, &q.BILGRQ},
           {'S', &v.DWTONS, &q.DWTONQ},  {'T', &v.XWNDAR, &q.XWNDAQ}, {'U', &v.YWNDAR, &q.YWNDAQ}}};
}

void replace(const Replacement& r, std::int32_t NUNTS) {
  *r.field = r.letter == kDeadweightLetter ? *r.working / long_tons_per_unit(NUNTS) : *r.working;
}

// The first opening of the run loads the working set from the vessel.
void load_working_set(VesselFields& v, std::int32_t NUNTS) {
  for (const Replacement& r : replacements(v)) *r.working = *r.field;
  tanker_work.DWTONQ = v.DWTONS * long_tons_per_unit(NUNTS);
}

void estimate(std::int32_t& LCOPY, std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK,
              std::int32_t& NUNTS, std::int32_t& IPAG) {
  TankerWorkingSet& q = tanker_work;
  ESTIM8(q.DISPLQ, q.VKBQ, q.VKGQ, q.DRAFTQ, q.AWPQ, q.VKMTQ, q.VKMLQ, q.LWLQ, q.BWLQ, q.PGYRQ, q.RGYRQ, q.YGYRQ,
         q.BILGRQ, q.XWNDAQ, q.YWNDAQ, q.XCURAQ, q.YCURAQ, q.DWTONQ, q.LOADEQ, q.DFTPCQ, q.DSPPCQ, LCOPY, EDUNIT,
         KBD, LBACK, NUNTS, IPAG);
}

FText<16> weight_caption(std::int32_t NUNTS) {
  if (NUNTS == kUnitsEnglish) return FText<16>("Kips");
  if (NUNTS == kUnitsMetric) return FText<16>("M.Tons");
  return FText<16>("Whoops");
}

// The table of the working values; the right-hand item of a row starts in
// column 43.
void draw(std::int32_t EDUNIT, std::int32_t NUNTS) {
  const TankerWorkingSet& q = tanker_work;
  const FText<16> length = UNITP(NUNTS + 7);
  using sv = std::string_view;
  CLEAR(EDUNIT);
  write_text(EDUNIT, "");
  write_fmt(EDUNIT, "(A,T36,A,F8.0,A)", sv(" >>> Independent variables for"), sv("1. Deadweight (DWT).... "),
            q.DWTONQ, sv(" Long Tons"));
  write_fmt(EDUNIT, "(A,T36,A,F7.2,1X,A16)", sv("     tanker property estimates:"),
            sv("2. Simulation Draft ... "), q.DRAFTQ, length);
  write_text(EDUNIT, "");
  write_fmt(EDUNIT, "(1X,A,F9.0,1X,A6,T43,A,F8.1,'%')", sv("A. Vessel Displacement   "), q.DISPLQ,
            weight_caption(NUNTS), sv("L. Freeboard-based load..."), q.LOADEQ);
  write_fmt(EDUNIT, "(1X,A,F9.1,'%',T43,A,F8.1,'%')", sv("B. Displacement-based load"), q.DSPPCQ,
            sv("M. Draft-based load......."), q.DFTPCQ);
  write_text(EDUNIT, "");
  constexpr fmt::LayoutText kPair = "(1X,A,F9.2,T43,A,F9.2)";
  write_fmt(EDUNIT, kPair, sv("C. Length (LPP) .........."), q.LWLQ, sv("N. Transverse KM ........."), q.VKMTQ);
  write_fmt(EDUNIT, kPair, sv("D. Beam .................."), q.BWLQ, sv("O. Longitudinal KM ......."), q.VKMLQ);
  write_fmt(EDUNIT, kPair, sv("E. Draft ................."), q.DRAFTQ, sv("P. VKB ..................."), q.VKBQ);
  write_fmt(EDUNIT, kPair, sv("F. Roll Gyradius.........."), q.RGYRQ, sv("Q. VKG ..................."), q.VKGQ);
  write_fmt(EDUNIT, kPair, sv("G. Pitch Gyradius ........"), q.PGYRQ, sv("R. Bilge radius .........."), q.BILGRQ);
  write_fmt(EDUNIT, "(1X,A,F9.2)", sv("H. Yaw Gyradius .........."), q.YGYRQ);
  write_text(EDUNIT, "");
  constexpr fmt::LayoutText kAreas = "(1X,A,F9.0,T43,A,F9.0)";
  write_fmt(EDUNIT, kAreas, sv("I. Water Plane Area ...... "), q.AWPQ, sv("S. Deadweight (DWT) ...... "), q.DWTONQ);
  write_fmt(EDUNIT, kAreas, sv("J. Head-on Current Area .. "), q.XCURAQ, sv("T. Head-on Wind Area ..... "), q.XWNDAQ);
  write_fmt(EDUNIT, kAreas, sv("K. Beam-on Current Area .. "), q.YCURAQ, sv("U. Beam-on Wind Area ..... "), q.YWNDAQ);
}

// One keyboard line; the end of the input ends the program (status 2).
std::string read_reply(std::int32_t KBD) {
  std::string line;
  if (platform::units().read_record(KBD, line) != platform::IoResult::Ok) platform::keyboard_ended();
  return line;
}

}  // namespace

void reset_tanker_working_set() { tanker_work = TankerWorkingSet{}; }

void ENTEST(std::int32_t& LBACK, std::int32_t IOSCRN, std::int32_t KBD, char (&CHARAY)[40]) {
  write_text(IOSCRN, "");
  write_text(IOSCRN, " >>> Change items 1 or 2 for new estimates or input letter(s) (\"ACD...\")");
  write_text(IOSCRN, "     to select individual replacements (or \"Z\" to replace all);");
  constexpr std::string_view kPrompt = "    \"?\" for help, <Return> to continue WITHOUT replacement: ";
  WRTLIN(kPrompt, static_cast<std::int32_t>(kPrompt.size()), IOSCRN);

  std::string reply = read_reply(KBD).substr(0, kReplyTaken);
  reply.resize(kReplyWidth, ' ');
  const char first = reply[0];
  if (first == 'Z' || first == 'z') {
    LBACK = kTankerReplaceAll;
  } else if (first == '1' || first == '2' || first == ' ') {
    // Blanks are ignored; a field that is no whole number leaves without
    // replacing anything, as a blank reply does.
    std::int32_t n = 0;
    if (!fmt::read_int_field(std::string_view(reply).substr(0, kNumberField), n)) n = 0;
    LBACK = n;
  } else if (first == '?') {
    LBACK = kNavHelp;
  } else {
    std::size_t k = 0;
    for (char c : reply) {
      const bool letter = (c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y');
      if (!letter) continue;
      std::int32_t ierr = 0;
      UPCASE(c, ierr);
      CHARAY[k++] = c;
    }
    CHARAY[k] = ' ';
    LBACK = kTankerLetters;
  }
}

void TNKHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  CLEAR(IOSCRN);
  for (std::string_view l : {
           "",
           " ++> A built-in database of average crude-oil tanker characteristics gives",
           "     an internally consistent set of vessel properties for a given",
           "     deadweight (ALWAYS in long tons) and simulation draft (in",
           "     user-specified simulation units). Change item 1 or 2 and the",
           "     estimates are made again.",
           "",
           "     A value is placed into the data file by typing its letter; all values",
           "     by typing \"Z\"; a subset by a string of letters, with or without",
           "     delimiters (for example \"AGQ\" or \"A,G,Q\"). <Return> at the prompt",
           "     leaves this page with no changes.",
           "",
           " ++> Note: tankers of the same deadweight commonly vary by 15% or more",
           "     about these average values. The maximum displacement of the",
           "     estimate equals the deadweight (cargo capacity) plus the lightship",
           "     weight.",
       }) {
    write_text(IOSCRN, l);
  }
  PRSRET(IOSCRN, KBD, LINE);
}

void TANKER(std::string_view /*PAGE*/, std::string_view /*TUGBAR*/, float& DISPL, float& VKB, float& VKG,
            float& DRAFT, float& AWP, float& VKMT, float& VKML, float& LWL, float& BWL, float& PGYR, float& RGYR,
            float& YGYR, float& BILGR, float& XWNDAR, float& YWNDAR, float& XCURAR, float& YCURAR, float& DWTONS,
            float& LOADED, float& DFTPCT, float& DSPPCT, const std::int32_t& /*CREATR*/, std::int32_t& LCOPY,
            std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG) {
  VesselFields v{DISPL,  VKB,    VKG,    DRAFT,  AWP,    VKMT,   VKML,   LWL,    BWL,    PGYR,  RGYR,
                 YGYR,   BILGR,  XWNDAR, YWNDAR, XCURAR, YCURAR, DWTONS, LOADED, DFTPCT, DSPPCT};
  TankerWorkingSet& q = tanker_work;
  if (q.FRSTIM) {
    load_working_set(v, NUNTS);
    q.FRSTIM = false;
  }
  bool REFRSH = q.DWTONQ > 0.0f && q.DRAFTQ > 0.0f;
  char CHARAY[40];
  for (;;) {
    if (REFRSH) {
      estimate(LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG);
      REFRSH = false;
    }
    draw(EDUNIT, NUNTS);
    ENTEST(LBACK, EDUNIT, KBD, CHARAY);
    if (LBACK == kNavHelp) {
      TNKHLP(EDUNIT, KBD, IPAG);
      continue;
    }
    if (LBACK == 1) {
      write_fmt(EDUNIT, "(/,1X,A,F7.0,A)", std::string_view("1. Deadweight ............... "), q.DWTONQ,
                std::string_view(" Long Tons"));
      ENTERF(q.DWTONQ, EDUNIT, KBD);
      REFRSH = true;
      continue;
    }
    if (LBACK == 2) {
      write_fmt(EDUNIT, "(/,1X,A,F6.2,1X,A16)", std::string_view("2. Simulation Draft ......... "), q.DRAFTQ,
                UNITP(NUNTS + 7));
      ENTERF(q.DRAFTQ, EDUNIT, KBD);
      REFRSH = true;
      continue;
    }
    if (LBACK > 0) {
      REFRSH = true;
      continue;
    }
    if (LBACK == kTankerLetters) {
      const auto table = replacements(v);
      for (char c : CHARAY) {
        if (c == ' ') break;
        for (const Replacement& r : table) {
          if (r.letter == c) replace(r, NUNTS);
        }
      }
      return;
    }
    if (LBACK == kTankerReplaceAll) {
      for (const Replacement& r : replacements(v)) replace(r, NUNTS);
    }
    return;
  }
}

}  // namespace harlox
