#include "console/saved_region.h"

#include <stdexcept>

SavedRegion::SavedRegion(int row_bound, int col_bound)
    : row_bound_(row_bound < 0 ? -1 : row_bound),
      col_bound_(col_bound < 0 ? -1 : col_bound),
      cells_(static_cast<size_t>(row_bound_ + 1) * static_cast<size_t>(col_bound_ + 1)) {}

SavedCell& SavedRegion::at(int row, int col) {
    return const_cast<SavedCell&>(static_cast<const SavedRegion&>(*this).at(row, col));
}

const SavedCell& SavedRegion::at(int row, int col) const {
    if (row < 0 || row > row_bound_ || col < 0 || col > col_bound_) {
        throw std::out_of_range("cell outside the saved region");
    }
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(col_bound_ + 1) + static_cast<size_t>(col)];
}
