/*
 * Shows and edits the irregular wave settings held in the shared case record tpcm. MORRAN builds a
 * page object for one visit; its constructor puts the counts in order, and run then hands
 * run_wave_page two callbacks, one that draws the items and one that acts on a chosen item number.
 * The spectrum type WAVTYP steers both: an Ochi-Hubble sea turns the single height, period and
 * shape value into component tables, while user spectra are drawn without height and period.
 * Prompts reuse write_line, so a value looks the same in the list and before its prompt.
 */
#include "pages/morran.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "pages/frame.hpp"
#include "pages/spectrum_items.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/autorp.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

constexpr std::int32_t kKbd = platform::kKeyboardUnit;
constexpr std::int32_t kCaptionLength = 7;  // UNITP: " feet" (English; metric next)
constexpr std::int32_t kOchiRoom = 4;       // room for Ochi-Hubble components (OCHI_LAMBDA)
constexpr std::int32_t kOchiDefault = 2;    // components of a sea that holds none

enum Item : std::int32_t {
  kItemSimulate = 1,
  kItemType = 2,
  kItemHeading = 4,
  kItemComponents = 5,
  kItemHeight = 6,
  kItemPeriod = 7,
  kItemShape8 = 8,
  kItemSigmaA = 9,
  kItemSigmaB = 10,
  kItemAlpha = 11,
  kItemSpreading = 20,
  kItemExponent = 21,
  kItemSector = 22,
  kItemWedges = 23,
};


class IrregularWavePage {
 public:
  explicit IrregularWavePage(std::string_view page) : page_(page) {
    // A zero or negative count becomes two on each visit, whatever the spectrum type. A count
    // above the room stays in the record and is limited by components() where the tables are
    // listed or edited.
    if (t_.N_OCHI_COMP <= 0) t_.N_OCHI_COMP = kOchiDefault;
    // One heading and one height in use; SEAHDG(2) onward are the
    // low-frequency headings SLOHDG.
    t_.NSEAHG = 1;
    t_.NSEAHT() = 1;
  }

  void run() {
    // kItemWedges is the highest item number of this page, so it must follow if an item is added
    // after 23.
    run_wave_page(0, t_.LRANDM, t_.WAVTYP, kItemWedges, [this] { draw(); }, [this](std::int32_t n) { select(n); });
  }

 private:
  bool ochi() const { return t_.WAVTYP == kSpectrumOchiHubble; }
  bool user_spectrum() const {
    return t_.WAVTYP == kSpectrumUserFile || t_.WAVTYP == kSpectrumLegacyCustom;
  }
  // Room of the component tables, and the components listed and edited.
  std::int32_t ochi_room() const { return std::clamp(t_.MAXSHT(), 0, kOchiRoom); }
  // With a room of 4, a stored count of 3 gives 3, while 7 or -1 gives 4. This keeps the table
  // loops inside the arrays even when the record holds an odd count.
  std::int32_t components() const {
    const std::int32_t room = ochi_room();
    return t_.N_OCHI_COMP >= 0 && t_.N_OCHI_COMP <= room ? t_.N_OCHI_COMP : room;
  }

  void draw() {
    const std::int32_t u = t_.EDUNIT;
    if (t_.LCOPY == 0) CLEAR(u);
    // Must come before the component lines, because ochi_room() limits the tables by MAXSHT. A
    // record left at 1 would otherwise list one component and cap a typed count at one.
    if (ochi()) t_.MAXSHT() = kOchiRoom;
    std::string title = " ****  Page ";
    title.append(page_).append(": Irregular wave ").append("specifications  ****");
    write_at_column(u, 11, title);
    write_text(u, "");
    write_text(u, "");
    write_fmt(u, "(A,A5)", sv("  1) Simulate irregular waves? "), YESNO(t_.LRANDM));
    // With irregular waves off the list ends after item 1.
    if (t_.LRANDM == 0) return;
    write_text(u, "");
    write_fmt(u, "(A,A23)", sv("  2) Wave type: "), WAVPRT(t_.WAVTYP));
    write_line(kItemHeading);
    if (!user_spectrum()) {
      write_text(u, "");
      write_fmt(u, "(25X,A)", sv(" -- Wave parameters --"));
      write_text(u, "");
    }
    if (ochi()) {
      draw_components();
    } else if (!user_spectrum()) {
      write_line(kItemHeight);
      // A Pierson-Moskowitz sea is fixed by its height alone, so it gets no period line.
      if (t_.WAVTYP != kSpectrumPiersonMoskowitz && t_.NSEAHT() > 0) write_line(kItemPeriod);
    }
    // Item 8 has one number but several meanings. The swell type shows WAVWID there, the JONSWAP
    // shapes show JONGAM and add items 9 and 10, and an Ochi-Hubble sea has already listed its
    // lambdas as item 8 in draw_components.
    if (t_.WAVTYP == kSpectrumSwellBandwidth) {
      write_text(u, "");
      write_line(kItemShape8);
    } else if (jonswap_shape(t_.WAVTYP)) {
      write_text(u, "");
      write_line(kItemShape8);
      write_line(kItemSigmaA);
      write_line(kItemSigmaB);
      if (alpha_offered(t_.JONGAM, t_.JONPL, t_.JONPG)) write_text(u, " 11) Compute JONSWAP \"Alpha\" parameter");
    }
    write_text(u, "");
    // Leaving here hides items 21 to 23, and select() ignores those numbers under the same LSPRED
    // test. Keep the two in step.
    if (t_.LSPRED == 0) {
      write_text(u, " 20) Use long-crested irregular wave model");
      return;
    }
    write_text(u, " 20) Use azimuthal spreading of irregular wave energy");
    write_line(kItemExponent);
    write_line(kItemSector);
    write_line(kItemWedges);
  }

  void draw_components() {
    const std::int32_t u = t_.EDUNIT;
    const std::int32_t n = components();
    write_line(kItemComponents);
    write_text(u, "");
    write_fmt(u, "(A,A16)", sv("  6) Component heights in"), UNITP(kCaptionLength + t_.NUNTS));
    write_values("(1X,6F13.2)", t_.SWHT.data(), n);
    write_text(u, "  7) Component peak periods (seconds)");
    write_values("(1X,6F13.2)", t_.SIGPD.data(), n);
    write_text(u, "  8) Component Lambda Values");
    write_values("(4X,6F13.5)", t_.OCHI_LAMBDA.data(), n);
  }

  // v must point to at least n values. The layouts hold six fields to a record, and components()
  // gives at most four, so each table fits on one line.
  void write_values(std::string_view layout, const float* v, std::int32_t n) {
    const std::vector<fmt::Item> items(v, v + n);
    write_record_set(t_.EDUNIT, fmt::format(layout, items));
  }

  // The single-value lines, as listed and as written again before a prompt.
  void write_line(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    // The wedge line is the default case, so a number with no case of its own, such as 11 or 20,
    // would print it. Give a new single-value item its own case.
    switch (n) {
      case kItemHeading:
        write_fmt(u, "(1X,A,F8.2,A)", sv(" 4) Wave heading: "), t_.SEAHDG(1), sv(" degrees"));
        break;
      case kItemComponents:
        // Prints the count as stored, whereas the tables below it are cut to components().
        write_fmt(u, "(A,1X,'(Max ',I2,'): ',I2)", sv("  5) Number of Ochi-Hubble wave components ........."),
                  t_.MAXSHT(), t_.N_OCHI_COMP);
        break;
      case kItemHeight:
        write_fmt(u, "(1X,A,F8.2,A16)", sv(" 6) Significant height:   "), t_.SWHT(1),
                  UNITP(kCaptionLength + t_.NUNTS));
        break;
      case kItemPeriod:
        write_fmt(u, "(1X,A,F8.2,A)", sv(" 7) Spectrum peak period: "), t_.SIGPD(1), sv(" seconds"));
        break;
      case kItemShape8:
        if (jonswap_shape(t_.WAVTYP)) {
          write_fmt(u, "(A,A,F10.4)", sv("  8) JONSWAP \"Gamma\" Parameter ................."),
                    sv(".............."), t_.JONGAM);
        } else {
          write_fmt(u, "(A,A,F10.4)", sv("  8) Spectral bandwidth parameter .............."),
                    sv(".............."), t_.WAVWID);
        }
        break;
      case kItemSigmaA:
        write_fmt(u, "(A,A,F10.4)", sv("  9) JONSWAP \"Sigma a\" Shape Parameter ........."), sv(".............."),
                  t_.JONPL);
        break;
      case kItemSigmaB:
        write_fmt(u, "(A,A,F10.4)", sv(" 10) JONSWAP \"Sigma b\" Shape Parameter ........."), sv(".............."),
                  t_.JONPG);
        break;
      case kItemExponent:
        write_fmt(u, "(A,A,F8.2)", sv(" 21) Wave spreading index ......................"), sv(".............."),
                  t_.COSEXP);
        break;
      case kItemSector:
        write_fmt(u, "(A,A,F8.2,A)", sv(" 22) Sector size containing wave energy ........"), sv(".............."),
                  t_.ANGSEC, sv(" deg"));
        break;
      default:
        write_fmt(u, "(A,I2,A,A,3X,I2)", sv(" 23) Number of angular wedges (Max "), t_.MAXANG, sv(") ....."),
                  sv(".................."), t_.NA);
        break;
    }
  }

  // value refers to a field of the case record, so the entry goes straight into it. The item
  // number must be the one whose line shows that same field, or the prompt would show a different
  // value from the one being changed.
  void edit_value(std::int32_t n, float& value) {
    write_line(n);
    ENTERF(value, t_.EDUNIT, kKbd);
  }

  // A component table of an Ochi-Hubble sea.
  void component_table(std::string_view heading, float* values) {
    AUTORP(heading, values, components(), ochi_room(), t_.EDUNIT, kKbd, t_.LCOPY);
  }

  void select(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    switch (n) {
      case kItemType: {
        // The list answers with a position counted from 1 and WAVTYP counts from 0, so the third
        // entry stores 2. An answer of 0 keeps the present type.
        const std::int32_t choice = spectrum_type_list(" -- Irregular wave types --", false, u, t_.LCOPY, t_.IPAG);
        if (choice == 0) return;
        t_.WAVTYP = choice - 1;
        // The legacy custom type needs its densities, so choosing it opens their table at once,
        // with NWP passed as the count.
        if (t_.WAVTYP == kSpectrumLegacyCustom) density_table(t_.USRPSD, t_.NWP, u, t_.LCOPY);
        return;
      }
      case kItemHeading:
        if (ochi()) {
          // The record holds one sea heading: SEAHDG(2) onward are SLOHDG.
          AUTORP("--- Irregular wave headings ---", t_.SEAHDG.data(), 1, 1, u, kKbd, t_.LCOPY);
        } else {
          edit_value(kItemHeading, t_.SEAHDG(1));
        }
        return;
      case kItemComponents:
        if (!ochi()) return;
        write_line(kItemComponents);
        ENTERI(t_.N_OCHI_COMP, u, kKbd);
        MAXCHK(t_.N_OCHI_COMP, ochi_room());
        // A typed zero becomes 1, not the constructor's default of 2, so the component tables keep
        // an entry to edit.
        if (t_.N_OCHI_COMP == 0) t_.N_OCHI_COMP = 1;
        return;
      case kItemHeight:
        if (ochi()) {
          component_table("--- Irregular wave significant heights ---", t_.SWHT.data());
        } else {
          edit_value(kItemHeight, t_.SWHT(1));
        }
        return;
      case kItemPeriod:
        if (ochi()) {
          component_table(" --- Irregular wave spectrum peak periods ---", t_.SIGPD.data());
        } else {
          edit_value(kItemPeriod, t_.SIGPD(1));
        }
        return;
      case kItemShape8:
      case kItemSigmaA:
      case kItemSigmaB:
      case kItemAlpha:
        shape_items(n);
        return;
      case kItemSpreading:
        TOGGLE3(t_.LSPRED, t_.IBATCH, u, kKbd, "Spread Seas", "Long-Crested");
        return;
      case kItemExponent:
      case kItemSector:
      case kItemWedges:
        if (t_.LSPRED != 0) spreading_item(n);
        return;
      default:
        return;
    }
  }

  // Items 8 to 11, by spectrum type.
  void shape_items(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    if (ochi()) {
      // In an Ochi-Hubble sea item 8 edits the lambdas and items 9 to 11 do nothing, since the
      // JONSWAP parameters play no part there.
      if (n == kItemShape8) component_table("--- Component Lambda Values ---", t_.OCHI_LAMBDA.data());
      return;
    }
    shape_item(n, jonswap_shape(t_.WAVTYP), {t_.JONGAM, t_.JONPL, t_.JONPG, t_.WAVWID}, jonswh_, jontpk_, t_.NUNTS, u,
               [this](std::int32_t k) { write_line(k); });
  }

  void spreading_item(std::int32_t n) {
    if (n == kItemExponent) {
      edit_value(n, t_.COSEXP);
    } else if (n == kItemSector) {
      edit_value(n, t_.ANGSEC);
    } else {
      write_line(kItemWedges);
      ENTERI(t_.NA, t_.EDUNIT, kKbd);
      // 7 gives 2 * 3 = 6 and 1 gives 0. The rounding comes first, so MAXCHK compares the even
      // number with MAXANG.
      t_.NA = 2 * (t_.NA / 2);  // even, toward zero
      MAXCHK(t_.NA, t_.MAXANG);
    }
  }

  // A reference to the global record, not a copy: edits take effect as they are made, and there is
  // no save or cancel step.
  TPCM& t_ = tpcm;
  std::string_view page_;
  // The two calculator entries live in the page object, so they carry over between uses of item 11
  // within a visit and start from zero on the next.
  float jonswh_ = 0.0f;  // height typed for the "Alpha" calculator
  float jontpk_ = 0.0f;  // period typed for the "Alpha" calculator
};

}  // namespace

void MORRAN(std::string_view PAGE) {
  IrregularWavePage page(PAGE);
  page.run();
}

}  // namespace harlox
