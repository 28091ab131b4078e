#pragma once
// cairo is loaded by the program when it first draws with it: the vector
// pictures and the virtual printer's pages. Most runs draw neither, and
// linking cairo would map some twenty libraries of its own (pixman,
// fontconfig, freetype, X11, xcb, ...) into every one of them.

#include <string>

// Loads cairo on the first call; empty once it has loaded, otherwise why it
// cannot be, in English. Code that draws with cairo asks first and fails
// the way it fails to write; a cairo call without it ends the program.
const std::string& cairo_load_error();
