#include "document/load_conversion.h"

namespace {
LoadConversion g_conversion = nullptr;
}

void setLoadConversion(LoadConversion conversion) {
    g_conversion = conversion;
}

LoadConversion loadConversion() {
    return g_conversion;
}
