// Line-end conversion between the document's CR LF and the LF of files and
// of the desktop's clipboard. Both run in one pass over the text.
#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Every LF that no CR precedes becomes CR LF; CR LF pairs and lone CRs stay.
std::string LfToCrLf(std::string_view text);

// Every CR LF pair becomes LF; lone CRs and lone LFs stay.
std::string CrLfToLf(std::string_view text);

// True when the text holds an LF that no CR precedes.
bool HasBareLf(std::string_view text);

}  // namespace runtime
