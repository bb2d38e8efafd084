/*
 * Turns small integer codes into report captions by looking them up in constant tables. The seven
 * public functions differ in table, text length, index base and fallback, and share one
 * bounds-checked lookup, pick. A table's order is therefore its contract with the callers: an
 * entry inserted in the middle renumbers those after it.
 */
#include "util/captions.hpp"

#include <array>
#include <string_view>

namespace harlox {

namespace {

// The entry of `table` for an index counted from `first`, or the fallback.
template <std::size_t N, std::size_t M>
FText<N> pick(const std::array<std::string_view, M>& table, std::int32_t first, std::int32_t index,
              std::string_view fallback) {
  // The fallback goes in first, so an index outside the table needs no branch of its own.
  FText<N> out(fallback);
  // With first 1 and six entries, index 6 gives offset 5, the last entry, and index 7 gives 6,
  // which fails. Testing against first before subtracting keeps a hugely negative index from
  // overflowing the difference.
  if (index >= first && index - first < static_cast<std::int32_t>(M)) {
    out = table[static_cast<std::size_t>(index - first)];
  }
  return out;
}

constexpr std::array<std::string_view, 23> kUnits{
    "k.lbs",          "m.ton",           "degrees",   "in",         "mm",     "lbs/ft",
    "kgw/m.",         "ft",              "m.",        "feet/feet",  "meters/meters",
    "lbs/cubic foot", "kgw/cubic meter", "knots",     "feet/sec",   "meters/sec",
    "seconds",        "height",          "slope",     "foot-kips",  "ton-meters",
    "ft-kp",          "ton-m"};

// Indexes 0 to 18 name the same quantities as in kUnits, but 19 and 20 are force captions here and
// moment captions there.
constexpr std::array<std::string_view, 21> kUnitp{
    " kips",       " metric tons", " degrees",         " inches",          " millimeters",
    " lbs/foot",   " kgw/meter",   " feet",            " meters",          " feet/feet",
    " meters/meters", " lbs/cubic foot", " kgw/cubic meter", " knots",     " feet/sec",
    " meters/sec", " seconds",     " height: ",        " slope: ",         "k.lbs",
    "m.ton"};

constexpr std::array<std::string_view, 12> kCapun{"FEET", "METERS", "FT",  "M.",    "K.LBS",  "M.TONS",
                                                  "LBS",  "KGW",    "FT",  "DEG",   "SLOPE",  "HEIGHT"};

constexpr std::array<std::string_view, 6> kDof{"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"};

constexpr std::array<std::string_view, 11> kWave{
    " Kelvane swell spectrum", " Pierson-Moskowitz", " Mean JONSWAP",           " Sharp JONSWAP",
    " Squat JONSWAP",          " General JONSWAP",   " Bretschneider",          " WAVSPEC.txt input file",
    " Legacy custom spectrum", " Ochi-Hubble",       " TMA Shallow Water"};

constexpr std::array<std::string_view, 6> kWind{" Davenport", " Legacy point spectrum", " Steady wind",
                                                " A.P.I.",    " N.P.D.",                " WINDSPEC.txt input file"};

// Looked up from 1, so current code 0 arrives as index 1 and gives the steady current.
constexpr std::array<std::string_view, 4> kCurrent{" Steady current", " Legacy point spectrum",
                                                   " CRNTSPEC.txt input file", " Band-limited white spectrum"};

constexpr std::string_view kIndexError = " Index error";
constexpr std::string_view kError = "ERROR !";

}  // namespace

FText<16> UNITS(std::int32_t NUNTS) { return pick<16>(kUnits, 0, NUNTS, ""); }
FText<16> UNITP(std::int32_t NUNTS) { return pick<16>(kUnitp, 0, NUNTS, kIndexError); }
FText<8> CAPUN(std::int32_t IUNTS) { return pick<8>(kCapun, 0, IUNTS, kError); }
FText<8> DOF(std::int32_t IDOF) { return pick<8>(kDof, 1, IDOF, kError); }
FText<30> WAVPRT(std::int32_t WAVTYP) { return pick<30>(kWave, 0, WAVTYP, kIndexError); }
FText<30> WNDPRT(std::int32_t WNDTYP) { return pick<30>(kWind, 1, WNDTYP, kIndexError); }
FText<30> CURPRT(std::int32_t CURTYP) { return pick<30>(kCurrent, 1, CURTYP, kIndexError); }

}  // namespace harlox
