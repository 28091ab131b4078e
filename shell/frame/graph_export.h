#pragma once
// f･9 on the graph's command bar: the graph on the screen written to a
// picture file in the data directory. The name is asked on line 25; its
// extension chooses the kind of picture. The colours are those of the view
// on the screen (the paper view's or the screen's), with everything the
// full view would show; the picture on the screen stays as it is.

#include <optional>
#include <string>
#include <string_view>

#include "document/model/fixed_text.h"
#include "platform/picture_export.h"

inline constexpr int EXPORT_PNG_SCALE = 2;

// The first name offered: the document's base name and ".PNG".
std::string exportDefaultName(const text12& fileName);

enum class ExportNameProblem { None, Empty, BadName, BadExtension };

struct ExportName {
    ExportNameProblem problem = ExportNameProblem::None;
    std::string name;  // upper case, with its extension
    PictureFormat format = PictureFormat::Png;
};

// The typed text as a file name: trailing blanks removed, upper-cased, and
// ".PNG" added when no extension was typed.
ExportName exportNameOf(std::string_view typed);

// Asks the name and writes the picture; paperView tells the colours.
void ExportGraph(bool paperView);
