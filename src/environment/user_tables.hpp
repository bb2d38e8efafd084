// User tables of the environmental loads, read from plain-text files on unit
// 31: force-coefficient tables of wind and current (heading, Cx, Cy, Cmz) and
// speed spectra of wind and current (frequency, density).
//
// Each reader keeps the table of the last file it read and reads again only
// when the name changes; wind and current readers have separate caches, so
// they never displace each other. A missing file, a count outside the table's
// room (or below the two points an interpolation needs) and a read error are
// reported and end the run.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/farray.hpp"
#include "util/ftext.hpp"

namespace harlox {

inline constexpr std::int32_t kUserTableUnit = 31;
inline constexpr std::int32_t kMostCoefficientHeadings = 145;
inline constexpr std::int32_t kMostSpectrumPoints = 1000;

// One force-coefficient table held for the run.
struct CoefficientFileCache {
  std::int32_t FRSTIM = 1;                                  // 1 until a file has been read
  FText<13> LASTFILE{"========"};                           // name of the file whose table is held
  std::int32_t NAZ = 0;                                     // headings held
  FArray<float, kMostCoefficientHeadings> HDGARR{};         // headings, rad, toward which the flow travels, ccw from the bow
  FArray<float, kMostCoefficientHeadings, 3> COF{};         // (heading, component): CFX, CFY, CMZ
};

// The wind reader's and the current reader's tables.
struct UserCoefficientTables {
  CoefficientFileCache wind;     // USRWND's table
  CoefficientFileCache current;  // USRCRN's table
};
extern UserCoefficientTables user_coefficient_tables;
void reset_user_coefficient_tables();

// One speed spectrum held for the run.
struct SpectrumFileCache {
  std::int32_t FRSTIM = 1;                       // 1 until a file has been read
  FText<12> LASTFILE{"========"};                // name of the file whose table is held
  std::int32_t WARN1 = 0;                        // 1 once the out-of-range warning was given
  std::int32_t NPTS = 0;                         // points held
  FArray<float, kMostSpectrumPoints> WARRAY{};   // frequencies, rad/s, rising
  FArray<float, kMostSpectrumPoints> WSPEC{};    // densities at WARRAY, speed^2 per rad/s
};

// The wind and the current spectrum readers' tables.
struct UserSpeedSpectra {
  SpectrumFileCache wind;     // UWNDSPEC's table
  SpectrumFileCache current;  // UCURSPEC's table
};
extern UserSpeedSpectra user_speed_spectra;
void reset_user_speed_spectra();

// Coefficient LCOMP (1 Cx, 2 Cy, 3 Cmz) at the attack angle ANGLE (rad, the
// direction the flow comes from) from the table in file USERDAT.
float USRWND(std::int32_t LCOMP, float ANGLE, std::int32_t IOOUT, std::int32_t IOIN, std::string_view USERDAT);
float USRCRN(std::int32_t LCOMP, float ANGLE, std::int32_t IOOUT, std::int32_t IOIN, std::string_view USERDAT);

// Density at W (rad/s) from the spectrum in file USERDAT; 0 outside its
// frequencies, with a warning the first time in the run.
float UWNDSPEC(float W, std::int32_t IOOUT, std::string_view USERDAT);
float UCURSPEC(float W, std::int32_t IOOUT, std::string_view USERDAT);

// The coefficient file of a vessel: by creator code and role, else the
// generic name (wind "WINDCOFS.txt", current "CRNTCOFS.txt").
enum class TableSource { Wind, Current };
FText<13> coefficient_file_name(TableSource source, std::int32_t CREATR, std::int32_t ISPM);

// Reads the count that opens a table file on unit 31. A count outside
// lowest..capacity gets the dimension message (lead, name, count, capacity),
// a pause and the error stop; a read failure the file-error report naming
// read_name.
std::int32_t read_table_count(std::string_view dimension_lead, std::string_view read_name, std::string_view name,
                              std::int32_t lowest, std::int32_t capacity, std::int32_t IOOUT, std::int32_t IOIN);

}  // namespace harlox
