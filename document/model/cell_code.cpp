#include "document/model/cell_code.h"

#include <cmath>

CellRange cellRangeOf(double value) {
    if (std::isnan(value)) return CellRange::TooLarge;
    const auto single = static_cast<float>(value);
    if (std::isinf(single)) return CellRange::TooLarge;
    if (single == 0.0f && value != 0.0) return CellRange::TooSmall;
    return CellRange::Fits;
}

std::optional<float> storableCell(double value) {
    if (cellRangeOf(value) != CellRange::Fits) return std::nullopt;
    return cellStore(static_cast<float>(value));
}
