/*
 * Builds one box in three stages: the table type picks a title and a list of content lines, the
 * widest of these texts sets the frame, and the rows are then written through layouts put together
 * at run time. Each content line carries its printed width from the moment it is made, so the
 * frame is sized before anything is written. Those widths and the edit descriptors in the writing
 * loop describe the same text and have to change together.
 */
#include "util/iobox.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kLineWidth = 78;
constexpr std::int32_t kEndLen = 2;  // width of the side marks "::"

// The kind picks the layout in the writing loop and the value that fills it: Lateral and Sense
// print ANGVAR, the two vector kinds print three floats through the values pointer.
enum class Kind { Lateral, Sense, Vector, WideVector, Blank };

// One content line of the box: its caption, the values that follow it and the
// width of the whole text (caption and values) that centres it.
struct BoxLine {
  Kind kind;
  std::string caption;
  std::string suffix;  // the sense caption after the value
  // Borrowed from the caller's DIRVEC or FDIR and read only when the row is written; null for the
  // kinds that do not use it.
  const float* values = nullptr;
  std::int32_t width = 0;
};

BoxLine lateral(std::string caption) {
  BoxLine l{Kind::Lateral, std::move(caption), "", nullptr, 0};
  l.width = static_cast<std::int32_t>(l.caption.size()) + 11;  // F7.2 and " deg"
  return l;
}

BoxLine sense(std::string caption, std::string suffix) {
  BoxLine l{Kind::Sense, std::move(caption), std::move(suffix), nullptr, 0};
  l.width = static_cast<std::int32_t>(l.caption.size() + l.suffix.size()) + 3;  // F3.0
  return l;
}

BoxLine vector(std::string caption, const float* v, bool wide) {
  BoxLine l{wide ? Kind::WideVector : Kind::Vector, std::move(caption), "", v, 0};
  // Three F5.2 fields, two commas and the closing parenthesis make 15 + 3 = 18; with F8.2 fields
  // it is 24 + 3 = 27.
  l.width = static_cast<std::int32_t>(l.caption.size()) + (wide ? 27 : 18);
  return l;
}

// A count of 0 or less yields no descriptor at all, so the layouts never contain "0X" or a
// negative skip.
std::string blanks(std::int32_t n) { return n > 0 ? std::to_string(n) + "X," : std::string(); }

void need(std::span<const float> a, std::size_t n, const char* what) {
  if (a.size() < n) platform::internal_error(std::string("IOBOX: too few values for ") + what);
}

// "Vessel-Relative Force Direction: (Vx,Vy,Vz) = (" and its kin.
std::string axes_caption(std::int32_t vessel_axes, std::string_view middle) {
  const std::string crdsys = vessel_axes != 0 ? "Vessel" : "Global";
  const char v = vessel_axes != 0 ? 'V' : 'G';
  std::string s = crdsys;
  s.append(middle);
  s += v;
  s += "x,";
  s += v;
  s += "y,";
  s += v;
  s += "z) = (";
  return s;
}

}  // namespace

std::int32_t IBIG(std::int32_t I1, std::int32_t I2, std::int32_t I3, std::int32_t I4) {
  std::int32_t big = I1;
  if (I2 > big) big = I2;
  if (I3 > big) big = I3;
  if (I4 > big) big = I4;
  return big;
}

void IOBOX(std::int32_t TABTYP, float ANGVAR, std::span<const float> DIRVEC, std::span<const float> FDIR,
           std::int32_t MTCHFT, std::int32_t IUNIT, std::int32_t FCVES, std::int32_t TQVES) {
  std::string title;
  // The content lines, and which of them is LINE2 (direction or sense),
  // LINE3 (axis or force direction) and LINE4 (application point).
  std::vector<BoxLine> lines;
  // A width left at 0 means the line is absent; it cannot win the maximum, since the title is
  // longer.
  std::int32_t l2tot = 0, l3tot = 0, l4tot = 0;

  switch (TABTYP) {
    case 1:
      title = "Offset Type: Rectilinear Lateral Translation";
      lines.push_back(lateral("Plan-View Offset Direction = "));
      l2tot = lines.back().width;
      break;
    case 2:
      title = "Offset Type: Rotational Yaw Translation";
      // The comparison is exact: any value other than 1.0 is labelled clockwise, while the value
      // itself is still printed before the label.
      lines.push_back(sense("Rotation Sense = ", ANGVAR == 1.0f ? " (C-Clockwise)" : " (Clockwise)"));
      l2tot = lines.back().width;
      break;
    case 3:
      need(DIRVEC, 3, "the axis direction");
      title = "Offset Type: Oblique Axis Rotation";
      lines.push_back(vector("Axis Direction (Gx,Gy,Gz) = (", DIRVEC.data(), false));
      l3tot = lines.back().width;
      lines.push_back(sense("Rotation Sense = ", ANGVAR == 1.0f ? " (Advancing right-handed screw)"
                                                                : " (Retreating right-handed screw)"));
      l2tot = lines.back().width;
      break;
    case 4:
      title = "Offset Type: Rectilinear Vertical Translation";
      break;
    case 5:
      need(DIRVEC, 3, "the offset direction");
      title = "Offset Type: Rectilinear Oblique Translation";
      lines.push_back(vector("Offset Direction (Gx,Gy,Gz) = (", DIRVEC.data(), false));
      l2tot = lines.back().width;
      break;
    case 6:
      need(DIRVEC, 3, "the initial direction");
      title = "Offset Type: User-specified input file";
      lines.push_back(vector("Initial Direction (Gx,Gy,Gz) = (", DIRVEC.data(), false));
      l2tot = lines.back().width;
      break;
    case 7:
      need(DIRVEC, MTCHFT == 1 ? 33 : 3, "the force and moment directions");
      need(FDIR, 3, "the force application point");
      title = "Offset Type: Specified Force; Continuous Static Equilibrium";
      if (MTCHFT == 1) {
        // The five blanks after the colon bring this caption to the 47 characters of the force
        // caption below, so both rows are 65 wide and their numbers line up.
        lines.push_back(vector(axes_caption(TQVES, "-Relative Moment Axis:     ("), DIRVEC.data() + 30, false));
        l2tot = lines.back().width;
      }
      lines.push_back(vector(axes_caption(FCVES, "-Relative Force Direction: ("), DIRVEC.data(), false));
      l3tot = lines.back().width;
      lines.push_back(BoxLine{Kind::Blank, "", "", nullptr, 0});
      lines.push_back(vector("Force Application Point (Vx,Vy,Vz) = (", FDIR.data(), true));
      l4tot = lines.back().width;
      break;
    case 8:
      need(DIRVEC, 3, "the moment axis");
      title = "Offset Type: Specified Torque; Continuous Static Equilibrium";
      lines.push_back(vector(axes_caption(TQVES, "-Relative Moment Axis ("), DIRVEC.data(), false));
      l2tot = lines.back().width;
      break;
    default:
      return;  // no box is defined for other types
  }

  const std::int32_t len1 = static_cast<std::int32_t>(title.size());
  const std::int32_t lenbox = std::min(IBIG(len1, l2tot, l3tot, l4tot) + 4 + 2 * kEndLen, kLineWidth);
  const std::int32_t tab1 = (kLineWidth - lenbox) / 2;
  const std::int32_t tab2 = tab1 + lenbox - kEndLen + 1;
  const std::int32_t endspc = kEndLen + 2;
  // Blanks between the left mark and a centred text: in the 52-wide box the 40-wide line gets (52
  // - 40 - 4) / 2 = 4. An odd leftover blank falls on the right.
  auto space = [&](std::int32_t width) { return (lenbox - width - endspc) / 2; };

  const std::string lead = "(" + blanks(tab1) + "'::',";
  // Placing the closing mark by absolute column keeps the right edge straight when the blanks do
  // not divide evenly.
  const std::string tail = ",T" + std::to_string(tab2) + ",'::')";
  const std::string border_layout = "(" + blanks(tab1) + "A)";
  const std::string border(static_cast<std::size_t>(lenbox), ':');
  const std::string empty_layout = "(" + blanks(tab1) + "'::',T" + std::to_string(tab2) + ",'::')";

  write_fmt(IUNIT, fmt::runtime(border_layout), border);
  write_fmt(IUNIT, fmt::runtime(empty_layout));
  write_fmt(IUNIT, fmt::runtime(lead + blanks(space(len1)) + "A" + tail), title);
  write_fmt(IUNIT, fmt::runtime(empty_layout));
  for (const BoxLine& l : lines) {
    const std::string head = lead + blanks(space(l.width)) + "A,";
    switch (l.kind) {
      case Kind::Lateral:
        // For type 1 the whole layout becomes (13X,'::',4X,A,F7.2,' deg',T64,'::').
        write_fmt(IUNIT, fmt::runtime(head + "F7.2,' deg'" + tail), l.caption, ANGVAR);
        break;
      case Kind::Sense:
        write_fmt(IUNIT, fmt::runtime(head + "F3.0,A" + tail), l.caption, ANGVAR, l.suffix);
        break;
      case Kind::Vector:
        write_fmt(IUNIT, fmt::runtime(head + "F5.2,',',F5.2,',',F5.2,')'" + tail), l.caption, l.values[0], l.values[1],
                  l.values[2]);
        break;
      case Kind::WideVector:
        // The wider fields hold coordinates up to 99999.99, where F5.2 stops at 99.99.
        write_fmt(IUNIT, fmt::runtime(head + "F8.2,',',F8.2,',',F8.2,')'" + tail), l.caption, l.values[0], l.values[1],
                  l.values[2]);
        break;
      case Kind::Blank:
        write_fmt(IUNIT, fmt::runtime(empty_layout));
        break;
    }
  }
  write_fmt(IUNIT, fmt::runtime(empty_layout));
  write_fmt(IUNIT, fmt::runtime(border_layout), border);
}

}  // namespace harlox
