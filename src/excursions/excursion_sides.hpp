// The two sides of the low-frequency offset cases after the excursion stage.
#pragma once

namespace harlox {

// In every offset case but the mean, for every line of the run, side 1
// becomes the offset state of the larger top tension (TQSRAN): where the
// minus side's exceeds the plus side's, the two states trade places whole,
// each with its bottom tension, horizontal load, top angle, vertical span,
// end distance and fairlead offset, top-angle change and node table (OUTCOM,
// LINCOM). The later stages read side 1 as the maximum-load state and side 2
// as the minimum-load one, and the line table and the node table (which
// solves the elements again at the stored horizontal load) must each read
// the same state on a side.
void order_excursion_sides();

}  // namespace harlox
