// What the pieces of one restoring-characteristics table share: the table's
// arguments, its unit captions and offset labels, and the steps every table
// uses (heading, markers, end of table).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "mooring/tblot1.hpp"

namespace harlox::restoring {

struct Report {
  const RestoringTable& t;
  const RestoringOverflows& o;
  const RestoringOptions& opt;
  const OffsetSequences& seq;
  const ConvergenceFailures& f;
  std::int32_t NROW;
  std::int32_t unit;   // the report unit IUNIT
  std::string F;       // force caption, 5 characters
  std::string L;       // length caption, 2 characters
  std::string E;       // energy caption, 9 characters
  std::string M;       // moment caption F*L
  std::string label;   // offset column label, 8 characters
  std::string suffix;  // offset value suffix, 4 characters

  float off(std::int32_t r) const { return t.OFF[r - 1]; }
  float value(std::int32_t c, std::int32_t r) const { return t.ARRAY[(r - 1) * 150 + (c - 1)]; }
  bool overflow_row(std::int32_t r) const {
    return (o.OVRFLO == 1 && r == o.NOVFLO) || (o.SPNERR != 0 && r == o.NVTOFL);
  }
  std::string_view marker(std::int32_t r) const { return overflow_row(r) ? ">" : " "; }
  bool rotational() const { return t.TABTYP == 2 || t.TABTYP == 3; }
};

// " ***  title  ***": k = (74 - length) / 2 asterisks a side.
void title_line(std::int32_t unit, std::string_view title);
void section_heading(const Report& r);
void initial_conditions(const Report& r);
void offset_box(const Report& r);
void end_of_table(const Report& r);

// The tables of a sequence (94-99), the per-line pages (1-13), the load
// tables (21, 22) and the stiffness tables (23-26).
void summary_table(const Report& r);
void per_line_pages(const Report& r);
void load_table(const Report& r);
void stiffness_table(const Report& r);

}  // namespace harlox::restoring
