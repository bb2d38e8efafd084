#include "run/lowdat_entries.hpp"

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
#include "run/judged_words.hpp"
#include "run/unrunnable.hpp"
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

// The vessel whose half of the record the first block's models read: the
// barge's, unless the run holds the tug there.
std::int32_t first_half_owner() { return tug_rides_alone(tpcm) ? kRoleTug : kRoleBarge; }

// The first half of the record in memory is the owner's half of the file.
std::int32_t file_word(const float* element) {
  const std::int32_t w = word_number(lowcof, element);
  return first_half_owner() == kRoleTug ? w + kLowcofVesselWords : w;
}

std::optional<TableReading> reading_of(CoefficientTable table, const StepPlan& plan) {
  const TableLayout& l = layout_of(table);
  TableReading r{table, first_half_owner(), false, 0, false, {false, false, false}};
  bool read = false;
  for (const RidingVessel& v : riding_vessels()) {
    if (!evaluates_model(v, table, plan)) continue;
    for (std::int32_t c = kCx; c <= kCz; ++c) {
      if (NIBVAL(model_word(*v.block, table), c, tpcm.EDUNIT) != l.user_table) continue;
      r.components[static_cast<std::size_t>(c - 1)] = true;
      read = true;
      if (v.role == r.owner) r.read_by_owner = true;
    }
  }
  if (!read) return std::nullopt;
  r.entries = std::clamp(lowcof.v1.*l.count, 0, kLowcofTableEntries);
  r.angles = r.entries >= 2;
  return r;
}

// An entry that is not a number as the refusal names it: "NaN", "+Inf" or
// "-Inf".
std::string non_number_text(float x) {
  if (std::isnan(x)) return "NaN";
  return x > 0.0f ? "+Inf" : "-Inf";
}

std::string refusal(const TableReading& r, std::int32_t entry, std::string_view what, float x) {
  const TableLayout& l = layout_of(r.table);
  const std::string load(l.name);
  const std::string owner(tow_vessel_name(r.owner));
  const std::string reader(tow_vessel_name(r.owner == kRoleTug ? kRoleBarge : kRoleTug));
  std::string line = " ++> The " + owner + "'s " + load + " coefficient table in \"LOWDAT\" (" +
                     page_item(page_number(VesselPage::LoadModels, r.owner), l.item) + ")";
  if (!r.read_by_owner) {
    line += ", which the " + reader + "'s " + load + " model " + std::to_string(l.user_table) + " reads,";
  }
  return line + " holds no number at entry " + std::to_string(entry) + ": its " + std::string(what) + " is " +
         non_number_text(x) + ".";
}

}  // namespace

std::vector<TableReading> lowdat_tables_read(const StepPlan& plan) {
  std::vector<TableReading> tables;
  for (CoefficientTable table : {CoefficientTable::Wind, CoefficientTable::Current}) {
    if (std::optional<TableReading> r = reading_of(table, plan)) tables.push_back(*r);
  }
  return tables;
}

std::vector<std::int32_t> lowdat_words_read(const StepPlan& plan) {
  std::vector<std::int32_t> words;
  for (const TableReading& r : lowdat_tables_read(plan)) {
    const TableLayout& l = layout_of(r.table);
    for (std::int32_t k = 1; k <= r.entries; ++k) {
      if (r.angles) words.push_back(file_word(&(lowcof.v1.*l.angles)(k)));
      for (std::size_t c = 0; c < 3; ++c) {
        if (r.components[c]) words.push_back(file_word(&(lowcof.v1.*l.columns[c])(k)));
      }
    }
  }
  std::sort(words.begin(), words.end());
  return words;
}

std::optional<std::string> lowdat_entry_without_number(const StepPlan& plan) {
  for (const TableReading& r : lowdat_tables_read(plan)) {
    const TableLayout& l = layout_of(r.table);
    for (std::int32_t k = 1; k <= r.entries; ++k) {
      // The angle first: a coefficient's entry is then named by its angle.
      std::string at;
      if (r.angles) {
        const float a = (lowcof.v1.*l.angles)(k);
        if (!std::isfinite(a)) return refusal(r, k, "attack angle", a);
        at = " at " + value_text(a) + " degrees";
      }
      for (std::size_t c = 0; c < 3; ++c) {
        const float x = (lowcof.v1.*l.columns[c])(k);
        if (r.components[c] && !std::isfinite(x)) return refusal(r, k, std::string(kComponentNames[c]) + at, x);
      }
    }
  }
  return std::nullopt;
}

}  // namespace harlox
