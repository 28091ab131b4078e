#pragma once
// The screen of mode 15: the whole graph of the document drawn on the
// graphics plane in one pass, with a copy kept on page 1 for the screens
// that put the graph back.

#include "document/model/document.h"
#include "graph/plot_graph_layout.h"

// Draws the graph of d and leaves the graph screen current; the command bar
// then runs over the picture. Returns the layout the graph was drawn in.
PlotLayout PlotGraph(const Document& d = doc);
