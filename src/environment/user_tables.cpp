/*
 * Serves wind and current force coefficients by heading, and wind and current spectral densities
 * by frequency, from text tables the user supplies. USRWND and USRCRN both run through
 * coefficient, UWNDSPEC and UCURSPEC through density, and each passes its own cache and message
 * texts. When the file name changes, the cache is refilled by way of open_or_stop,
 * read_table_count and a check of the order; BSRCH and INTERP then give the value. The tables
 * share one unit, so a load reads its file to the end and closes it before returning.
 * coefficient_file_name stands apart and only chooses a name.
 */
#include "environment/user_tables.hpp"

#include <algorithm>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "spectra/freeread.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/table_order.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

// Wind and current have a cache each, so calls that alternate between the two do not reread their
// files. A cache holds one file, however, and a second name for the same kind replaces the first.
UserCoefficientTables user_coefficient_tables;
UserSpeedSpectra user_speed_spectra;

void reset_user_coefficient_tables() { user_coefficient_tables = UserCoefficientTables{}; }
void reset_user_speed_spectra() { user_speed_spectra = UserSpeedSpectra{}; }

namespace {

using platform::kDiagnosticsUnit;
using platform::kKeyboardUnit;

// The texts one reader writes about its file.
struct FileTexts {
  std::string_view not_found;  // lead of the not-found line, before the quoted name
  std::string_view dimension;  // lead of the dimension message, before the name
  std::string_view read_name;  // routine named by the file-error report
  std::string_view close_name; // routine named by the close
};

constexpr FileTexts kWindTexts{" ++>  User-supplied force coefficients ",
                               " ++>  User-supplied force coefficient array in ", "USRWND", "USERWC"};
constexpr FileTexts kCurrentTexts{" ++>  User-supplied force coefficients ",
                                  " ++>  User-supplied force coefficient array in ", "USERWC", "USERWC"};
constexpr FileTexts kWindSpectrumTexts{" ++>  User-supplied spectrum file ", " ++>  User-supplied spectrum array in ",
                                       "UWNDSPEC", "UWNDSPEC"};
constexpr FileTexts kCurrentSpectrumTexts{" ++>  User-supplied spectrum file ",
                                          " ++>  User-supplied spectrum array in ", "UCURSPEC", "UCURSPEC"};

// A count right-aligned in at least three characters.
std::string count_field(std::int32_t n) {
  // Pads on the left and never cuts: 7 becomes two blanks and 7, while 1000 keeps its four
  // characters.
  std::string s = std::to_string(n);
  if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
  return s;
}

// Connects unit 31 to the file; a missing file is reported, the user may
// answer, and the run ends either way.
void open_or_stop(const FileTexts& t, std::string_view shown_name, std::string_view path, std::int32_t IOOUT,
                  std::int32_t IOIN) {
  auto& u = platform::units();
  // The unit is shared by all the tables here and by the drift table reader, so an earlier
  // connection is dropped before the new file is opened.
  u.close(kUserTableUnit);
  const int rc = u.open(kUserTableUnit, std::string(path), platform::Form::Formatted, platform::Disp::ReadOnly);
  if (rc == 0) return;
  write_fmt(IOOUT, "(/,A,A,A,A,A,/)", t.not_found, std::string_view("\""), shown_name, std::string_view("\""),
            std::string_view(" not found"));
  std::int32_t LBACK = 0;
  ABORT0(IOOUT, IOIN, LBACK);
  platform::stop_program(platform::kExitError, open_stop_cause(t.not_found, shown_name, rc));
}

// A table whose abscissae are not strictly monotone: the report, the pause
// and the error stop. SCALE takes the held values back to the file's unit.
[[noreturn]] void refuse_unordered(std::string_view what, std::string_view name, const float* W, std::int32_t row,
                                   float scale, std::int32_t IOOUT, std::int32_t IOIN) {
  // The pair shown is entry row - 1 and entry row, counted from 1, hence the offsets of 2 and 1
  // into the array. A row below 2 would read before its start.
  report_unordered_table(IOOUT, what, name, row, W[row - 2] * scale, W[row - 1] * scale);
  std::int32_t LBACK = 0;
  PRSRET(IOOUT, IOIN, LBACK);
  platform::stop_program(platform::kExitError, unordered_table_cause(what, name, row));
}

}  // namespace

// Reads the count of a table file and stops on one outside lowest..capacity.
std::int32_t read_table_count(std::string_view dimension_lead, std::string_view read_name, std::string_view name,
                              std::int32_t lowest, std::int32_t capacity, std::int32_t IOOUT, std::int32_t IOIN) {
  std::int32_t n = 0;
  if (!read_free_v(kUserTableUnit, n)) FILERR(name, read_name, IOOUT, IOIN);
  // The callers fill fixed arrays with as many rows as this count says and pass the capacity of
  // those arrays, so the test has to come before the first row is read. load_coefficients and
  // load_spectrum pass 2 as the lowest, since a single point leaves no interval to interpolate in.
  if (n < lowest || n > capacity) {
    write_fmt(IOOUT, "(/,A,A,/,A,A,A,/,A,A,A,/)", dimension_lead, name, std::string_view("      dimension = ["),
              count_field(n), std::string_view("] out of range; allowable"), std::string_view("      dimension = ["),
              count_field(capacity), std::string_view("]"));
    std::int32_t LBACK = 0;
    PRSRET(IOOUT, IOIN, LBACK);
    platform::stop_program(platform::kExitError, stop_cause(dimension_lead) + " " + std::string(name) + ": dimension " +
                                                     std::to_string(n) + " out of range");
  }
  return n;
}

namespace {

void load_coefficients(CoefficientFileCache& c, const FileTexts& t, const FText<13>& name, std::int32_t IOOUT,
                       std::int32_t IOIN) {
  open_or_stop(t, name.view(), name.trimmed(), IOOUT, IOIN);
  const std::int32_t n =
      read_table_count(t.dimension, t.read_name, name.view(), 2, kMostCoefficientHeadings, IOOUT, IOIN);
  for (std::int32_t i = 1; i <= n; ++i) {
    float heading = 0.0f;
    // A record is a heading followed by three coefficients. They go to columns 1 to 3, the same
    // numbers LCOMP later selects by.
    if (!read_free_v(kUserTableUnit, heading, c.COF(i, 1), c.COF(i, 2), c.COF(i, 3)))
      FILERR(name.view(), t.read_name, IOOUT, IOIN);
    // Held in radians because the lookup angle is in radians; a heading of 180 is kept as about
    // 3.1416. The order report multiplies by the same factor to show degrees again.
    c.HDGARR(i) = heading / kDegPerRad;
  }
  if (const std::int32_t row = first_unordered_entry(c.HDGARR.data(), n); row != 0) {
    refuse_unordered("headings", name.view(), c.HDGARR.data(), row, kDegPerRad, IOOUT, IOIN);
  }
  // Set only after the rows are read and found in order, so together with the zero stored by
  // coefficient a count above zero means a complete table.
  c.NAZ = n;
  HCLOSE(kUserTableUnit, name.view(), t.close_name, IOOUT);
}

float coefficient(CoefficientFileCache& c, const FileTexts& t, std::int32_t LCOMP, float ANGLE, std::int32_t IOOUT,
                  std::int32_t IOIN, std::string_view USERDAT) {
  const FText<13> name(USERDAT);
  if (c.FRSTIM == 1 || c.LASTFILE.view() != name.view()) {
    // A load that ends in a stop leaves nothing held, not a half table
    // under the file's name.
    c.NAZ = 0;
    // If the load does not return, this makes the next call read again even when it asks for the
    // name already in LASTFILE.
    c.FRSTIM = 1;
    load_coefficients(c, t, name, IOOUT, IOIN);
    c.FRSTIM = 0;
    c.LASTFILE = name;
  }
  // The table holds the direction toward which the flow travels.
  const float h = REDRAD(ANGLE + 3.1415927f);
  std::int32_t IER = 0;
  std::int32_t MINA = 0;
  // IER is not looked at afterwards: a heading beyond the table's ends gives no message, and the
  // interval found here is used as it stands.
  BSRCH(c.HDGARR.data(), h, IER, MINA, c.NAZ);
  float r = 0.0f;
  // Passes the start of the column for LCOMP, so INTERP sees a plain array running parallel to the
  // headings. LCOMP must be 1, 2 or 3.
  INTERP(c.HDGARR.data(), c.COF.at(1, LCOMP), h, r, MINA);
  return r;
}

// The spectrum calls carry no input unit, so pauses and answers here go through the keyboard unit.
// Frequencies are held just as read, which is why the order report gets a scale of 1.
void load_spectrum(SpectrumFileCache& s, const FileTexts& t, const FText<12>& name, std::int32_t IOOUT) {
  open_or_stop(t, name.view(), name.trimmed(), IOOUT, kKeyboardUnit);
  const std::int32_t n =
      read_table_count(t.dimension, t.read_name, name.view(), 2, kMostSpectrumPoints, IOOUT, kKeyboardUnit);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (!read_free_v(kUserTableUnit, s.WARRAY(i), s.WSPEC(i))) FILERR(name.view(), t.read_name, IOOUT, kKeyboardUnit);
  }
  if (const std::int32_t row = first_unordered_entry(s.WARRAY.data(), n); row != 0) {
    refuse_unordered("frequencies", name.view(), s.WARRAY.data(), row, 1.0f, IOOUT, kKeyboardUnit);
  }
  s.NPTS = n;
  HCLOSE(kUserTableUnit, name.view(), t.close_name, IOOUT);
}

void warn_outside_spectrum(const SpectrumFileCache& s, std::string_view what, std::string_view second_end,
                           std::int32_t IOOUT) {
  // The interval is printed in table order, so a falling table shows its higher frequency first.
  // NPTS must already be set, as it picks the last entry.
  write_fmt(IOOUT, "(/,A,A,/,A,A,/,A,E9.3,A,E9.3,A)",
            std::string_view(" ++> Warning: Frequencies are required lying outside"), what,
            std::string_view("     The associated spectral values will be set to zero. "), second_end,
            std::string_view("     Required Interval: "), s.WARRAY(1), std::string_view(" to "), s.WARRAY(s.NPTS),
            std::string_view(" radians/sec"));
  std::int32_t LBACK = 0;
  ABORT0(IOOUT, kKeyboardUnit, LBACK);
  // A negative answer ends the run as a normal exit. After any other the caller goes on and
  // returns zero.
  if (LBACK < 0) platform::stop_program(platform::kExitOk);
}

// Unlike the drift table, a spectrum is not extrapolated: outside its span the density is zero, on
// the first call and on later ones.
float density(SpectrumFileCache& s, const FileTexts& t, std::string_view what, std::string_view second_end, float W,
              std::int32_t IOOUT, std::string_view USERDAT) {
  const FText<12> name(USERDAT);
  if (s.FRSTIM == 1 || s.LASTFILE.view() != name.view()) {
    s.NPTS = 0;
    s.FRSTIM = 1;
    load_spectrum(s, t, name, IOOUT);
    s.FRSTIM = 0;
    s.LASTFILE = name;
  }
  // The table may fall: its span lies between its end values either way.
  const float low = std::min(s.WARRAY(1), s.WARRAY(s.NPTS));
  const float high = std::max(s.WARRAY(1), s.WARRAY(s.NPTS));
  // The end values count as inside. For a table falling from 2.0 to 0.1, low is 0.1 and high 2.0,
  // so 2.0 is interpolated and 2.5 gives zero.
  if (W < low || W > high) {
    if (s.WARN1 == 0) {
      // The flag belongs to the cache and not to the file. Loading another table leaves it set, so
      // wind and current can each warn once until the caches are reset.
      s.WARN1 = 1;
      warn_outside_spectrum(s, what, second_end, IOOUT);
    }
    return 0.0f;
  }
  std::int32_t IER = 0;
  std::int32_t MIN = 0;
  // IER needs no test, because frequencies outside the span have already returned.
  BSRCH(s.WARRAY.data(), W, IER, MIN, s.NPTS);
  float r = 0.0f;
  INTERP(s.WARRAY.data(), s.WSPEC.data(), W, r, MIN);
  return r;
}

}  // namespace

float USRWND(std::int32_t LCOMP, float ANGLE, std::int32_t IOOUT, std::int32_t IOIN, std::string_view USERDAT) {
  return coefficient(user_coefficient_tables.wind, kWindTexts, LCOMP, ANGLE, IOOUT, IOIN, USERDAT);
}

float USRCRN(std::int32_t LCOMP, float ANGLE, std::int32_t IOOUT, std::int32_t IOIN, std::string_view USERDAT) {
  return coefficient(user_coefficient_tables.current, kCurrentTexts, LCOMP, ANGLE, IOOUT, IOIN, USERDAT);
}

float UWNDSPEC(float W, std::int32_t IOOUT, std::string_view USERDAT) {
  return density(user_speed_spectra.wind, kWindSpectrumTexts, " the range of your user-supplied wind spectrum.",
                 "If this is not what you want, extend the spectrum. ", W, IOOUT, USERDAT);
}

float UCURSPEC(float W, std::int32_t IOOUT, std::string_view USERDAT) {
  return density(user_speed_spectra.current, kCurrentSpectrumTexts,
                 " the range of your user-supplied current spectrum.",
                 "If this is not what you want, extend the spectrum.", W, IOOUT, USERDAT);
}

// Creator and role must both match to give a special name. kCreatorHarlox with kRoleBarge gives
// BARGWIND.txt for wind and BARGCRNT.txt for current; a creator other than the two tested gets the
// generic file whatever its role.
FText<13> coefficient_file_name(TableSource source, std::int32_t CREATR, std::int32_t ISPM) {
  const bool wind = source == TableSource::Wind;
  // A role other than tug or barge has no file of its own: the generic file.
  if (CREATR == kCreatorCalmBuoy && ISPM == kRoleTug) return FText<13>(wind ? "BUOYWIND.txt" : "BUOYCRNT.txt");
  if (CREATR == kCreatorCalmBuoy && ISPM == kRoleBarge) return FText<13>(wind ? "TANKWIND.txt" : "TANKCRNT.txt");
  if (CREATR == kCreatorHarlox && ISPM == kRoleTug) return FText<13>(wind ? "TUGWIND.txt" : "TUGCRNT.txt");
  if (CREATR == kCreatorHarlox && ISPM == kRoleBarge) return FText<13>(wind ? "BARGWIND.txt" : "BARGCRNT.txt");
  return FText<13>(wind ? "WINDCOFS.txt" : "CRNTCOFS.txt");
}

}  // namespace harlox
