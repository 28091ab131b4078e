#pragma once
// The formula that fits each series best: the largest |r| among the
// computable fits, the lower formula number on a tie.

#include "document/model/document.h"

void chooseBestFormulas(Document& d);
