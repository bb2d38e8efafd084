/*
 * Holds the dialogue that sea and swell pages share. run_wave_page draws the page, reads a number
 * and passes items from 2 up to the caller's select callback; the other functions cover the type
 * list, the density table, the shape values and the alpha calculation. Only run_wave_page touches
 * the case record, while the others work on the arguments they are given.
 */
#include "pages/spectrum_items.hpp"

#include <algorithm>
#include <cmath>

#include "pages/ranhp.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/autorp.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kKbd = platform::kKeyboardUnit;
constexpr std::int32_t kTypes = kSpectrumTmaShallowWater + 1;  // codes 0 to 10
constexpr std::int32_t kOchiHubbleListNumber = kSpectrumOchiHubble + 1;
constexpr std::int32_t kMaxPeriods = 100;  // room in T and USRPSD
constexpr float kTwoPi = 6.283185f;

}  // namespace

// Returns the list number, 1 to 11, which is the type code plus 1, or 0 when the user leaves
// without a choice. Numbers above 11 and Ochi-Hubble for a swell show the list again.
std::int32_t spectrum_type_list(std::string_view heading, bool swell, std::int32_t unit, std::int32_t LCOPY,
                                std::int32_t& IPAG) {
  for (;;) {
    if (LCOPY == 0) CLEAR(unit);
    write_text(unit, heading);
    write_text(unit, "");
    for (std::int32_t code = 0; code < kTypes; ++code) write_fmt(unit, "(I3,') ',A23)", code + 1, WAVPRT(code));
    std::int32_t choice = 0;
    ENTSEL(choice, unit, kKbd, IPAG);
    // Help is tested before the sign, so its code is not mistaken for leaving the list.
    if (choice == kNavHelp) {
      RANHP2(unit, kKbd, IPAG);
    } else if (choice <= 0) {
      return 0;
    } else if (swell && choice == kOchiHubbleListNumber) {
      write_text(unit, "");
      write_text(unit, " ++> The Ochi-Hubble spectrum cannot be used for swell seas.");
      write_text(unit, "");
      std::int32_t answer = 0;
      PRSRET(unit, kKbd, answer);
    } else if (choice <= kTypes) {
      return choice;
    }
  }
}

void density_table(FArray<float, 100>& USRPSD, std::int32_t NWP, std::int32_t unit, std::int32_t& LCOPY) {
  // A count from a file never reaches past the table.
  AUTORP(" Specify spectral densities at regular wave periods", USRPSD.data(), std::clamp(NWP, 0, kMaxPeriods),
         kMaxPeriods, unit, kKbd, LCOPY);
}

// type is a reference so that a change made through select counts at once for the help and the
// copy. While on is 0, only item 1 has an effect.
void run_wave_page(std::int32_t L_SWELL, std::int32_t& on, const std::int32_t& type, std::int32_t last_item,
                   FuncRef<void()> draw, FuncRef<void(std::int32_t)> select) {
  TPCM& t = tpcm;
  const std::int32_t u = t.EDUNIT;
  for (;;) {
    draw();
    // A copy needs no answer: the page is drawn once, the density table follows for a custom
    // spectrum, and LBACK is 0 on return.
    if (t.LCOPY != 0) {
      TWOPG(t.LCOPY, u);
      t.LBACK = 0;
      if (type == kSpectrumLegacyCustom) {
        TWOPG(t.LCOPY, u);
        t.LBACK = 0;
        density_table(t.USRPSD, t.NWP, u, t.LCOPY);
      }
      return;
    }
    ENTSEL(t.LBACK, u, kKbd, t.IPAG);
    const std::int32_t n = t.LBACK;
    if (n == kNavHelp) {
      RANHP1(u, kKbd, t.IPAG, t.SIMTYP(), L_SWELL, type);
    } else if (n <= 0) {
      return;
    } else if (n == 1) {
      TOGGLE2(on, t.IBATCH, u, kKbd);
    } else if (on != 0 && n <= last_item) {
      select(n);
    }
  }
}

bool jonswap_shape(std::int32_t type) {
  return type == kSpectrumGeneralJonswap || type == kSpectrumTmaShallowWater;
}

// Asks again, with the item line rewritten, until the value is not negative; zero is accepted.
void enter_not_negative(float& value, FuncRef<void()> write_line, std::int32_t unit) {
  do {
    write_line();
    ENTERF(value, unit, kKbd);
  } while (value < 0.0f);
}

void shape_item(std::int32_t n, bool jonswap, ShapeWords shape, float& HS, float& TP, std::int32_t NUNTS,
                std::int32_t unit, FuncRef<void(std::int32_t)> write_line) {
  constexpr std::int32_t kGamma = 8, kSigmaA = 9, kSigmaB = 10, kAlpha = 11;
  if (!jonswap) {
    if (n == kGamma) enter_not_negative(shape.width, [&] { write_line(n); }, unit);
    return;
  }
  if (n == kAlpha) {
    alpha_calculator(shape.gamma, shape.sigma_a, shape.sigma_b, HS, TP, NUNTS, unit);
  } else if (n >= kGamma && n <= kSigmaB) {
    // All branches are float lvalues, so value is the chosen member itself and the entry does not
    // end in a copy.
    float& value = n == kGamma ? shape.gamma : n == kSigmaA ? shape.sigma_a : shape.sigma_b;
    enter_not_negative(value, [&] { write_line(n); }, unit);
  }
}

bool alpha_offered(float gamma, float sigma_a, float sigma_b) {
  for (float p : {gamma, sigma_a, sigma_b}) {
    // p > 0 already fails for NaN; isfinite also keeps out infinity.
    if (!(std::isfinite(p) && p > 0.0f)) return false;
  }
  return true;
}

void alpha_calculator(float gamma, float sigma_a, float sigma_b, float& HS, float& TP, std::int32_t NUNTS,
                      std::int32_t unit) {
  std::int32_t answer = 0;
  // The shape area needs a positive "Gamma" and is meaningful only for
  // positive widths; a zero width would divide by zero.
  if (!alpha_offered(gamma, sigma_a, sigma_b)) {
    write_text(unit, "");
    write_text(unit, " ++> The JONSWAP shape parameters must all be positive.");
    PRSRET(unit, kKbd, answer);
    return;
  }
  const std::string_view prompt = "Enter [Sig. Height, Peak Period]: ";
  WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), unit);
  float unused = 0.0f;
  logical blank = 0;
  CRREAL(HS, TP, unused, blank, kKbd);
  if (blank != 0 || HS <= 0.0f || TP <= 0.0f) return;
  float area = 0.0f;
  // area holds a usable result only after kJonsvalOk; otherwise the item ends without printing an
  // alpha.
  if (jonsval_no_stop(sigma_a, sigma_b, gamma, area, unit) != kJonsvalOk) return;
  const float wp = kTwoPi / TP;
  const float g = gravity(NUNTS);
  const float quarter = 0.25f * HS;
  // (HS/4)^2 is the variance of the sea surface, and alpha scales the shape's area to it. For 4 m
  // and 10 s, quarter is 1, wp is 0.628 and wp^4/g^2 is 0.00162, so an area of 0.2 gives 0.0081.
  // HS and g must be in the same length unit, hence NUNTS.
  const float alpha = quarter * quarter * (wp * wp * wp * wp) / area / (g * g);
  write_text(unit, "");
  write_fmt(unit, "(A,F8.4)", std::string_view(" ++> The JONSWAP \"Alpha\" Parameter is:"), alpha);
  PRSRET(unit, kKbd, answer);
}

}  // namespace harlox
