// editor/tag_scan_document.h — the tag scanners run on `Document` of `main`.
//
// Each call reads the box's text and selection, scans its own view of the
// bytes and sets the box's selection once, to exactly the selection the
// scanner's contract gives (editor/tag_scan.h): moving the live selection a
// byte at a time would cost a round trip to the widget per character.
#pragma once

#include <string>

namespace quillet {

class Quillet;

std::string EnclosingTagName(Quillet& ql);
std::string NextTagWord(Quillet& ql);
// The value without its quotes; `written`, when given, receives it as the tag
// writes it.
std::string ReadTagValue(Quillet& ql, std::string* written = nullptr);

}  // namespace quillet
