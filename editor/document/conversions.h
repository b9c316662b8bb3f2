// Colour and path conversions of the property dialogs: what the colour and
// file dialogs give, turned into what HTML wants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// A colour reference (red in the low byte, then green, then blue) as the six
// digits RRGGBB of an HTML colour, upper case. Values above FFFFFF, which the
// colour dialog never returns, take the same rule on their longer digit
// string: 80000005 gives "050080".
std::string ColourToHex(std::uint32_t colour);

// The colour field's text back to a colour reference, for the field's tint.
// RRGGBB in either case gives red + 256 x green + 65536 x blue; shorter or
// longer texts take their pairs from where RRGGBB has them (the last two, the
// third and fourth, the first two), and a byte that is no hexadecimal digit
// counts 0. Never fails: the result lies in 0..FFFFFF.
std::uint32_t HexToColour(std::string_view text);

// The path of `target` relative to `dialogDir` (the document's folder), with
// "/" between folders and ".." for each one climbed, as links and image
// sources want it. Empty when no relative path can be made: `target` lies on
// another "drive" (its first byte differs from the folder's: a relative path,
// or an empty folder), or it is the folder itself. Folder names compare
// exactly, as the file system does; the result keeps the target's spelling.
std::string RelativePath(std::string_view dialogDir, std::string_view target);

}  // namespace quillet
