#include "run/judge/lowdat_entries.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "records/record_words.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "session/warnings.hpp"
#include "util/bits.hpp"
#include "util/value_text.hpp"

namespace harlox {

namespace {

// A column of a vessel's table: its entries in the vessel's half of LOWCOF.
using Column = FArray<float, kLowcofTableEntries> LowcofVessel::*;

// A table's members in a vessel's half of the record, and where the editor
// shows it.
struct TableLayout {
  std::string_view name;              // "wind" or "current"
  std::int32_t item;                  // the load-model page's item that opens the table
  std::int32_t user_table;            // the model code that reads it
  std::int32_t LowcofVessel::*count;  // its count of entries
  Column angles;                      // its attack angles, degrees
  std::array<Column, 3> columns;      // its Cx, Cy, Cz
};

const TableLayout& layout_of(CoefficientTable table) {
  static const TableLayout kWind{"wind", 5, kWindUserTable, &LowcofVessel::NUWNPT, &LowcofVessel::UWNANG,
                                 {&LowcofVessel::UWNCX, &LowcofVessel::UWNCY, &LowcofVessel::UWNCZ}};
  static const TableLayout kCurrent{"current", 15, kCurrentUserTable, &LowcofVessel::NUCRPT, &LowcofVessel::UCRANG,
                                    {&LowcofVessel::UCRCX, &LowcofVessel::UCRCY, &LowcofVessel::UCRCZ}};
  return table == CoefficientTable::Wind ? kWind : kCurrent;
}

// The components as the refusal names them.
constexpr std::array<std::string_view, 3> kComponentNames = {"Cx (head-on force)", "Cy (beam-on force)",
                                                             "Cz (yaw moment)"};

// Whether a planned stage evaluates the model of riding vessel V that reads
// TABLE.
bool evaluates_model(const RidingVessel& v, CoefficientTable table, const StepPlan& plan) {
  const TPCM& t = tpcm;
  // The export tabulates the first block's wind and current coefficients at
  // every heading, whatever is switched on.
  if (plan.export_files && v.block == &t.v1) return true;
  if (!loads_evaluated(v, plan)) return false;
  if (table == CoefficientTable::Wind) return t.LWIND != 0;
  return t.LCURNT != 0 || wave_drag_reads_current_model(*v.block, t);
}

std::int32_t model_word(const VesselBlock& v, CoefficientTable table) {
  return table == CoefficientTable::Wind ? v.LWBARG : v.LCBARG;
}

std::optional<TableReading> reading_of(const RidingVessel& v, CoefficientTable table, const StepPlan& plan) {
  if (!evaluates_model(v, table, plan)) return std::nullopt;
  const TableLayout& l = layout_of(table);
  TableReading r{table, v.role, 0, false, {false, false, false}};
  bool read = false;
  for (std::int32_t c = kCx; c <= kCz; ++c) {
    if (NIBVAL(model_word(*v.block, table), c, tpcm.EDUNIT) != l.user_table) continue;
    r.components[static_cast<std::size_t>(c - 1)] = true;
    read = true;
  }
  if (!read) return std::nullopt;
  r.entries = std::clamp(lowcof_tables_of(v.role).*l.count, 0, kLowcofTableEntries);
  r.angles = r.entries >= 2;
  return r;
}

// What an entry may hold: an attack angle is an angle, a coefficient within
// its own range.
Range range_of(bool angle) { return angle ? Range::Angle : Range::TableCoefficient; }

// What an entry refused is: "is NaN", "is +Inf", "is -Inf", or beyond its
// range "is 3E+38; it must be a number from -100 to 100".
std::string refused_value_text(float x, bool angle) {
  if (!std::isfinite(x)) return " is " + value_text(x);
  return " " + outside_text(range_of(angle), tpcm.NUNTS, x);
}

std::string refusal(const TableReading& r, std::int32_t entry, std::string_view what, float x, bool angle) {
  const TableLayout& l = layout_of(r.table);
  const std::string why = std::isfinite(x) ? " is out of range at entry " : " holds no number at entry ";
  return " ++> The " + std::string(tow_vessel_name(r.owner)) + "'s " + std::string(l.name) +
         " coefficient table in \"LOWDAT\" (" + page_item(page_number(VesselPage::LoadModels, r.owner), l.item) +
         ")" + why + std::to_string(entry) + ": its " + std::string(what) + refused_value_text(x, angle) + ".";
}

bool accepted(float x, bool angle) { return accepts(range_of(angle), tpcm.NUNTS, x); }

}  // namespace

std::vector<TableReading> lowdat_tables_read(const StepPlan& plan) {
  std::vector<TableReading> tables;
  for (const RidingVessel& v : riding_vessels()) {
    for (CoefficientTable table : {CoefficientTable::Wind, CoefficientTable::Current}) {
      if (std::optional<TableReading> r = reading_of(v, table, plan)) tables.push_back(*r);
    }
  }
  return tables;
}

std::vector<std::int32_t> lowdat_words_read(const StepPlan& plan) {
  std::vector<std::int32_t> words;
  for (const TableReading& r : lowdat_tables_read(plan)) {
    const TableLayout& l = layout_of(r.table);
    const LowcofVessel& half = lowcof_tables_of(r.owner);
    for (std::int32_t k = 1; k <= r.entries; ++k) {
      if (r.angles) words.push_back(word_number(lowcof, &(half.*l.angles)(k)));
      for (std::size_t c = 0; c < 3; ++c) {
        if (r.components[c]) words.push_back(word_number(lowcof, &(half.*l.columns[c])(k)));
      }
    }
  }
  std::sort(words.begin(), words.end());
  return words;
}

std::optional<std::string> lowdat_entry_outside_range(const StepPlan& plan) {
  for (const TableReading& r : lowdat_tables_read(plan)) {
    const TableLayout& l = layout_of(r.table);
    const LowcofVessel& half = lowcof_tables_of(r.owner);
    for (std::int32_t k = 1; k <= r.entries; ++k) {
      // The angle first: a coefficient's entry is then named by its angle.
      std::string at;
      if (r.angles) {
        const float a = (half.*l.angles)(k);
        if (!accepted(a, true)) return refusal(r, k, "attack angle", a, true);
        at = " at " + value_text(a) + " degrees";
      }
      for (std::size_t c = 0; c < 3; ++c) {
        const float x = (half.*l.columns[c])(k);
        if (r.components[c] && !accepted(x, false)) {
          return refusal(r, k, std::string(kComponentNames[c]) + at, x, false);
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace harlox
