/*
 * Prints the response amplitude tables, at most three motions wide, and sends tabbed tables or
 * curve blocks to the plot file. RUTIL splits the requested motions into tables with rutil_tables,
 * loads each set of columns into HIMEM and calls RAOOUT. That fixes the speed component and
 * transfer arms once, prints the table, again if the user steps back, and then writes the curves.
 * Tables and curves share column_value and shown_amplitude, so both show the same amplitudes.
 * These work on the current slot indices in HIMEM, which is why INDXUP follows every new IW before
 * they are called.
 */
#include "motions/raoout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <span>
#include <string_view>

#include "motions/headers.hpp"
#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/captions.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

using cfloat = std::complex<float>;

constexpr float kTwoPi = 6.2831855f;
constexpr float kZeroGuard = 1.0e-10f;  // stands for an encounter frequency of 0
constexpr std::int32_t kForceTable = 1;
constexpr std::int32_t kMetric = 1;
constexpr std::string_view kTab = "\t";
constexpr std::string_view kAmpPhase = "AM/PHASE";

// Units of one response column.
struct ColumnUnits {
  std::string_view caption;  // CDUM, the table caption
  std::string_view first;    // FRSTHF, plot label first half
  std::string_view second;   // SCNDHF, plot label second half
};

// Translations are length per length. Rotations are degrees per length when LENDEG is 1, else
// degrees per degree of wave slope, matching the scaling in shown_amplitude. The label halves are
// padded on their outer sides, so that they join around the word PER with single blanks.
ColumnUnits column_units(std::int32_t dof) {
  const bool metric = tpcm.NUNTS == kMetric;
  if (dof <= 3) return metric ? ColumnUnits{"( M./ M.)      ", "  M", "M  "} : ColumnUnits{"(FT./FT.)      ", " FT", "FT "};
  if (tpcm.LENDEG == 1)
    return metric ? ColumnUnits{"(DEG/ M.)      ", "DEG", "M  "} : ColumnUnits{"(DEG/FT.)      ", "DEG", "FT "};
  return {"(DEG/DEG)      ", "DEG", "DEG"};
}

// What one call fixes before it prints.
struct Entry {
  std::string_view ENCNTR;  // "ENCOUNTER" with forward speed, else nine blanks
  float VCOMP;              // speed component along the wave heading
  cfloat CTMPR, CTMPP, CTMPRF, CTMPPF;  // transfer arms to the centre of gravity
};

Entry entry_values() {
  const TPCM& t = tpcm;
  const HIMEM& h = himem;
  Entry e{};
  e.ENCNTR = t.v1.VFWD != 0.0f ? "ENCOUNTER" : "         ";
  // The angles are in degrees and are converted for the cosine. At speed 10 and a difference of 60
  // degrees the component is 5; waves running with the vessel give the full speed.
  e.VCOMP = t.v1.VFWD * std::cos((h.RAOANG(wavcom.IRAO) - t.v1.VGLDIR) / kDegPerRad);
  e.CTMPR = cfloat(h.VTCRR - t.v1.VKG, 0.0f);
  e.CTMPP = cfloat(h.VTCRP - t.v1.VKG, 0.0f);
  // A metacentric height of zero or less gives no arm, which avoids the division and leaves the
  // moment column as it was.
  e.CTMPRF = h.GMT > 0.0f ? e.CTMPR / h.GMT : cfloat(0.0f, 0.0f);
  e.CTMPPF = h.GML > 0.0f ? e.CTMPP / h.GML : cfloat(0.0f, 0.0f);
  return e;
}

// The transfer function of slot s after the moves to the centre of gravity.
cfloat column_value(std::int32_t s, const Entry& e) {
  const HIMEM& h = himem;
  const cfloat v = h.CXDUM(s);
  if (tpcm.LCGFLG != 1) return v;
  // In a force table the point of reference changes the moments, so the force columns are added
  // into pitch and roll. In a response table it changes the translations, so the rotations are
  // added into surge and sway. Pitch and roll carry opposite signs, and the signs turn round
  // between the two kinds of table.
  if (h.LFRFLG == kForceTable) {
    if (s == h.LPT) return v + e.CTMPPF * h.CXDUM(h.LSG);
    if (s == h.LRL) return v - e.CTMPRF * h.CXDUM(h.LSW);
    return v;
  }
  if (s == h.LSG) return v - e.CTMPP * h.CXDUM(h.LPT);
  if (s == h.LSW) return v + e.CTMPR * h.CXDUM(h.LRL);
  return v;
}

// The amplitude a table or curve shows for degree of freedom d.
float shown_amplitude(const cfloat& v, std::int32_t d) {
  float a = std::abs(v);
  // Stored rotations are radians per unit wave amplitude. An amplitude of 0.02 becomes 1.146
  // degrees per length, or, divided by a wave number of 0.04, a ratio of 0.5 to the wave slope.
  // Force values are already dimensionless and stay as they are.
  if (himem.LFRFLG != kForceTable && d > 3)
    a = tpcm.LENDEG == 1 ? a * kDegPerRad : a / himem.RLDUM(himem.LWK);
  return a;
}

float period_of(std::int32_t iw, float w, float k, const Entry& e) {
  // Without speed the input period is returned unchanged. With speed the encounter frequency is w
  // - k VCOMP: 0.8 - 0.065 x 5 = 0.475, a period of 13.23 s.
  if (tpcm.v1.VFWD == 0.0f) return tpcm.T(iw);
  const float we = w - k * e.VCOMP;
  return kTwoPi / (we == 0.0f ? kZeroGuard : we);
}

void free_record(std::int32_t unit, std::span<const fmt::Item> items) {
  platform::units().write_record(unit, fmt::free_form(items));
}

void print_table(const logical& ROLINF, const Entry& e) {
  TPCM& t = tpcm;
  HIMEM& h = himem;
  const std::int32_t u = t.IUNIT;
  const bool plot = t.IPLOTS == 1;
  const bool forces = h.LFRFLG == kForceTable;
  const std::int32_t ncol = std::clamp(h.NCOL, 0, 3);
  // For lines that have the same form in both outputs. Table rows are written separately, since
  // the listing has fixed columns and the plot file has tabs.
  const auto both = [&](auto&& write) {
    write(u);
    if (plot) write(kPlotUnit);
  };
  // This has to come first, because it starts the page that the rest of the table is printed on.
  HEADR2(ROLINF);
  if (h.LFRFLG == kForceTable) {
    both([](std::int32_t un) { write_fmt(un, "(29X,'+++  DIMENSIONLESS DRIVING FORCE/TORQUE RAOS  +++',/,/)"); });
  } else if (h.LFRFLG == 0) {
    both([](std::int32_t un) { write_fmt(un, "(29X,'+++  QUASI-LINEAR RESPONSE RAOS (S.A./S.A.)  +++',/,/)"); });
  }
  if (t.v1.AUXVSH != 0 && !forces)
    both([](std::int32_t un) { write_fmt(un, "(' >>> NOTE:  The following RAO data are USER-SUPPLIED',/)"); });

  std::array<FText<8>, 3> names;
  std::array<fmt::Item, 16> items;
  // The item lists take views of these names, so the array must outlive every write that uses
  // them.
  for (std::int32_t n = 0; n < ncol; ++n) names[n] = DOF(h.IDCLMN(n + 1));
  {
    std::size_t m = 0;
    items[m++] = e.ENCNTR;
    for (std::int32_t n = 0; n < ncol; ++n) items[m++] = names[n].view();
    write_record_set(u, fmt::format("(1X,A9,24X,A8,9X,A8,9X,A8)", std::span<const fmt::Item>(items.data(), m)));
    if (plot) {
      m = 0;
      items[m++] = e.ENCNTR;
      // Three tabs pass over the period, length and slope or height columns. Each name is then
      // followed by two tabs, because a motion fills an amplitude and a phase column.
      for (int i = 0; i < 3; ++i) items[m++] = kTab;
      for (std::int32_t n = 0; n < ncol; ++n) {
        items[m++] = names[n].view();
        items[m++] = kTab;
        items[m++] = kTab;
      }
      free_record(kPlotUnit, std::span<const fmt::Item>(items.data(), m));
    }
  }
  std::array<ColumnUnits, 3> units{};
  // Force tables are dimensionless and leave the captions empty.
  if (!forces)
    for (std::int32_t n = 0; n < ncol; ++n) units[n] = column_units(h.IDCLMN(n + 1));
  if (h.LFRFLG == 0) {
    std::size_t m = 0;
    for (std::int32_t n = 0; n < ncol; ++n) items[m++] = units[n].caption;
    write_record_set(u, fmt::format("(28X,3(4X,A9,4X))", std::span<const fmt::Item>(items.data(), m)));
    if (plot) {
      m = 0;
      for (int i = 0; i < 3; ++i) items[m++] = kTab;
      for (std::int32_t n = 0; n < ncol; ++n) {
        items[m++] = units[n].caption;
        items[m++] = kTab;
        items[m++] = kTab;
      }
      free_record(kPlotUnit, std::span<const fmt::Item>(items.data(), m));
    }
  }
  const FText<8> missing = CAPUN(t.LSLPHT + 10);
  {
    std::size_t m = 0;
    items[m++] = missing.view();
    for (std::int32_t n = 0; n < ncol; ++n) items[m++] = kAmpPhase;
    write_record_set(u, fmt::format("(3X,'WAVE',5X,'WAVE',4X,'WAVE',/,2X,'PERIOD',3X,'LENGTH',3X,A6,3(7X,A8,2X))",
                                    std::span<const fmt::Item>(items.data(), m)));
    if (plot) {
      write_free(kPlotUnit, "WAVE", kTab, "WAVE", kTab, "WAVE", kTab);
      m = 0;
      items[m++] = std::string_view("PERIOD");
      items[m++] = kTab;
      items[m++] = std::string_view("LENGTH");
      items[m++] = kTab;
      items[m++] = missing.view();
      items[m++] = kTab;
      for (std::int32_t n = 0; n < ncol; ++n) {
        items[m++] = kAmpPhase;
        items[m++] = kTab;
        items[m++] = kTab;
      }
      free_record(kPlotUnit, std::span<const fmt::Item>(items.data(), m));
    }
  }
  const FText<8> length = CAPUN(t.NUNTS + 2);
  // The third column shows a wave height in length units when LSLPHT is 1, else a wave slope in
  // degrees; the computation of SLPHTP makes the same choice.
  const std::string_view DEGLEN = t.LSLPHT == 1 ? length.view().substr(0, 3) : std::string_view("DEG");
  write_fmt(u, "(2X,'(SEC)',5X,'(',A2,')',4X,'(',A3,')',/,/)", length.view(), DEGLEN);
  if (plot) write_free(kPlotUnit, "(SEC)", kTab, length.view(), kTab, DEGLEN);

  const std::int32_t nwp = std::clamp(t.NWP, 0, kNarray);
  h.IW = 1;
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    INDXUP();
    const float w = h.RLDUM(h.LW), k = h.RLDUM(h.LWK);
    std::array<float, 6> AMP{};
    for (std::int32_t n = 0; n < ncol; ++n) {
      const std::int32_t d = h.IDCLMN(n + 1);
      // Each degree of freedom owns a run of NARRAY slots, one per period, so the slot follows
      // from d and IW alone.
      const cfloat v = column_value((d - 1) * h.NARRAY + h.IW, e);
      AMP[2 * n] = shown_amplitude(v, d);
      AMP[2 * n + 1] = PHASE(v);
    }
    // Height and slope are converted into each other with slope = k H / 2. A height of 4 at k =
    // 0.05 gives 0.1 rad, shown as 5.73 degrees; a given slope of 5.73 degrees gives back the
    // height 4.
    const float SLPHTP = t.LSLPHT != 1 ? t.SLPHT * k * kDegPerRad / 2.0f : (t.SLPHT + t.SLPHT) / kDegPerRad / k;
    const float TENC = period_of(h.IW, w, k, e);
    // The length comes from the wave number and so does not change with speed, unlike the period
    // beside it.
    const float wave_length = kTwoPi / k;
    std::size_t m = 0;
    items[m++] = TENC;
    items[m++] = wave_length;
    items[m++] = SLPHTP;
    for (std::int32_t i = 0; i < 2 * ncol; ++i) items[m++] = AMP[i];
    write_record_set(u, fmt::format("(2X,F6.2,2X,F7.1,2X,F6.2,3(F10.3,'/',F6.1))",
                                    std::span<const fmt::Item>(items.data(), m)));
    if (plot) {
      m = 0;
      items[m++] = TENC;
      items[m++] = kTab;
      items[m++] = wave_length;
      items[m++] = kTab;
      items[m++] = SLPHTP;
      items[m++] = kTab;
      for (std::int32_t i = 0; i < 2 * ncol; ++i) {
        items[m++] = AMP[i];
        items[m++] = kTab;
      }
      free_record(kPlotUnit, std::span<const fmt::Item>(items.data(), m));
    }
  }
  // Force tables end with the factors that give their dimensionless values a scale; the others end
  // with the point that surge and sway refer to.
  if (forces) {
    SCALEF();
  } else {
    write_fmt(u, "(/,/,' >>> Note: Surge and sway RAOs evaluated at ',A)",
              std::string_view(t.LCGFLG == 1 ? "vessel center of gravity (VKG)" : "\"natural\" pitch and roll centers"));
  }
}

void curve_blocks(const Entry& e) {
  const TPCM& t = tpcm;
  HIMEM& h = himem;
  // Curves belong to plot mode 2 and the tabbed tables to mode 1, so a run writes one kind or
  // neither.
  if (t.IPLOTS != 2) return;
  const bool forces = h.LFRFLG == kForceTable;
  const std::int32_t nwp = std::clamp(t.NWP, 0, kNarray);
  const std::string_view XLABEL = "ENCOUNTER PERIOD IN SECONDS   ";
  for (std::int32_t col = 1; col <= h.NCOL && col <= 3; ++col) {
    const std::int32_t d = h.IDCLMN(col);
    write_fmt(kPlotUnit, "(I5)", h.NCURV);
    write_fmt(kPlotUnit, "(A)", XLABEL);
    if (forces) {
      write_fmt(kPlotUnit, "(A)", std::string_view("DIMENSIONLESS RAO"));
      write_fmt(kPlotUnit, "('FORCE/TORQUE RAO (S.A./S.A.) FOR WAVE HEADING',F8.2,' DEGREES')", h.RAOANG(wavcom.IRAO));
    } else {
      const ColumnUnits cu = column_units(d);
      write_fmt(kPlotUnit, "(A3,' PER ',A3)", cu.first, cu.second);
      write_fmt(kPlotUnit, "('RESPONSE RAO (S.A./S.A.) FOR WAVE HEADING',F8.2,' DEGREES')", h.RAOANG(wavcom.IRAO));
    }
    // Every block carries its own periods when the vessel moves: encounter
    // periods depend on the heading.
    const std::int32_t flag = (h.IXFLAG != 0 || t.v1.VFWD != 0.0f) ? 1 : 0;
    write_fmt(kPlotUnit, "(I5)", t.NWP, flag);
    if (flag != 0) {
      for (std::int32_t iw = 1; iw <= nwp; ++iw) {
        // A period needs only the frequency and wave number, so their indices are set directly
        // here; the amplitude loop below sets IW and calls INDXUP afresh.
        h.LW = h.LCNW + iw - 1;
        h.LWK = h.LCNWK + iw - 1;
        write_fmt(kPlotUnit, "(F8.2)", period_of(iw, h.RLDUM(h.LW), h.RLDUM(h.LWK), e));
      }
    }
    // Cleared once the first block is out, so at zero speed the later blocks carry flag 0 and no
    // periods. With speed the flag stays 1 for each block.
    h.IXFLAG = 0;
    for (h.IW = 1; h.IW <= nwp; ++h.IW) {
      INDXUP();
      const cfloat v = column_value((d - 1) * h.NARRAY + h.IW, e);
      write_fmt(kPlotUnit, "(F8.2)", shown_amplitude(v, d));
    }
    write_fmt(kPlotUnit, "(A)", DOF(d).view());
  }
}

}  // namespace

void SCALEF() {
  const TPCM& t = tpcm;
  const bool metric = t.NUNTS == kMetric;
  const std::string_view per_degree = metric ? "M.TON/DEG      " : "KIPS/DEG       ";
  const std::string_view per_length = metric ? "M.TON/METER    " : "KIPS/FT        ";
  const std::string_view moment = metric ? "M.TON-METER/DEG" : "FT-KIPS/DEG    ";
  const auto title = [](std::int32_t un) {
    write_fmt(un, "(1X,/,/,5X,'----  REGULAR WAVE FORCE/TORQUE SCALE FACTORS','  ----',/)");
  };
  title(t.IUNIT);
  if (t.IPLOTS == 1) title(kPlotUnit);
  for (std::int32_t i = 1; i <= 6; ++i) {
    // The first two factors are per degree, the third per length and the last three are moments
    // per degree.
    const std::string_view caption = i < 3 ? per_degree : (i == 3 ? per_length : moment);
    const FText<8> name = DOF(i);
    const auto line = [&](std::int32_t un) {
      write_fmt(un, "(7X,A5,' ..................................',F12.1,1X,A15)", name.view(), himem.SCALE(i), caption);
    };
    line(t.IUNIT);
    if (t.IPLOTS == 1) line(kPlotUnit);
  }
  write_fmt(t.IUNIT, "(/,/,' ++> Note: Moments evaluated about ',A)",
            std::string_view(t.LCGFLG == 1 ? "vessel center of gravity (VKG)" : "\"natural\" roll and pitch centers"));
}

void RAOOUT(const logical& ROLINF) {
  TPCM& t = tpcm;
  // Taken once before the loop, so repeated tables and the curves use the same speed component and
  // arms.
  const Entry e = entry_values();
  do {
    print_table(ROLINF, e);
    // Only output to the dialogue unit waits for the user. Any other unit leaves here, before
    // LBACK is tested, so an old value in it cannot repeat the table.
    if (t.IUNIT != t.EDUNIT) break;
    PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  } while (t.LBACK <= -1);
  // Placed after the loop so that stepping back through the table does not write the curves twice.
  curve_blocks(e);
}

// Fills tables in the order of the motion numbers and closes the first at the third motion; what
// remains, at most three, makes a second. Motions 1, 2, 4 and 6 give a table of 1, 2, 4 and a
// table of 6.
RaoTables rutil_tables(const std::int32_t* MOTION) {
  RaoTables r{};
  // A nonzero entry is enough for a column, but the roll damping line needs the value 1 for motion
  // 4.
  bool ROLINF = MOTION[3] == 1;
  std::int32_t NTOT = 0, NCOL = 0;
  RaoTable current{};
  for (std::int32_t I = 1; I <= 6; ++I) {
    if (MOTION[I - 1] == 0) continue;
    ++NTOT;
    current.columns[NCOL++] = I;
    if (NTOT == 3) {
      // If the third motion is 4 or higher, a requested roll is already among these columns. With
      // 1, 2 and 3 chosen first it is still to come, so the flag is kept for the second table.
      // Clearing it makes the line appear once.
      current.rolinf = I >= 4 && ROLINF;
      if (current.rolinf) ROLINF = false;
      r.table[r.count++] = current;
      current = RaoTable{};
      NCOL = 0;
    }
  }
  // At exactly three the table was already stored in the loop, and at zero there is none to store.
  if (NTOT != 3 && NTOT != 0) {
    current.rolinf = ROLINF;
    r.table[r.count++] = current;
  }
  return r;
}

void RUTIL() {
  HIMEM& h = himem;
  const RaoTables tables = rutil_tables(tpcm.MOTION.data());
  for (std::int32_t n = 0; n < tables.count; ++n) {
    const RaoTable& tb = tables.table[n];
    h.NCOL = 0;
    // Columns are filled from the front, so the first 0 ends the list and NCOL ends as the number
    // of motions.
    for (std::int32_t c = 0; c < 3 && tb.columns[c] != 0; ++c) h.IDCLMN(++h.NCOL) = tb.columns[c];
    const logical ROLINF = tb.rolinf ? 1 : 0;
    RAOOUT(ROLINF);
  }
  // NCOL is 0 on return, also when no motion was requested, while IDCLMN keeps its last entries.
  h.NCOL = 0;
}

}  // namespace harlox
