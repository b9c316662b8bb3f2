// The head scans against a plain reading of the same rules, one that looks
// for the end of a tag afresh from every "<" and so takes time on the square
// of a long tag that is never closed: both must find the same head, body and
// frameset head on real pages, on traps for the shortcuts the scans take
// (tags never closed, quotes that pair up differently depending on where the
// reading starts, titles never closed, limits cutting through a tag), and on
// pages put together at random from the pieces such pages are made of.
#include "editor/tags/document_head.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/text.h"

namespace quillet::testing {
namespace {

namespace plain {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Attribute {
    TextRange whole;  // from the blanks before the name through the value
    TextRange name;
    std::optional<TextRange> value;
    bool quoted = false;
};

struct Tag {
    TextRange range;
    std::vector<Attribute> attributes;
};

// The tag named `name` ("<HEAD") whose "<" is at `at`, when it ends before
// `limit`. A value's quotes keep a ">" inside it from ending the tag.
std::optional<Tag> TagAt(std::string_view text, std::size_t at, std::string_view name, std::size_t limit) {
    const std::size_t nameEnd = at + name.size();
    if (nameEnd >= limit || !runtime::StartsWithNoCase(text.substr(at), name)) return std::nullopt;
    const char after = text[nameEnd];
    if (!IsBlank(after) && after != '>' && after != '/') return std::nullopt;
    Tag tag;
    std::size_t pos = nameEnd;
    while (pos < limit) {
        const std::size_t blanks = pos;
        while (pos < limit && (IsBlank(text[pos]) || text[pos] == '/')) ++pos;
        if (pos >= limit) break;
        if (text[pos] == '>') {
            tag.range = {at, pos + 1};
            return tag;
        }
        Attribute attribute;
        attribute.whole.start = blanks;
        attribute.name.start = pos;
        while (pos < limit && !IsBlank(text[pos]) && text[pos] != '=' && text[pos] != '>') ++pos;
        attribute.name.end = pos;
        std::size_t equals = pos;
        while (equals < limit && IsBlank(text[equals])) ++equals;
        if (equals < limit && text[equals] == '=') {
            pos = equals + 1;
            while (pos < limit && IsBlank(text[pos])) ++pos;
            if (pos < limit && (text[pos] == '"' || text[pos] == '\'')) {
                const std::size_t close = text.find(text[pos], pos + 1);
                if (close == std::string_view::npos || close >= limit) break;
                attribute.value = TextRange{pos + 1, close};
                attribute.quoted = true;
                pos = close + 1;
            } else {
                const std::size_t valueStart = pos;
                while (pos < limit && !IsBlank(text[pos]) && text[pos] != '>') ++pos;
                attribute.value = TextRange{valueStart, pos};
            }
        }
        attribute.whole.end = pos;
        tag.attributes.push_back(attribute);
    }
    return std::nullopt;
}

// An end tag named `name` ("</HEAD") at `at`: blanks may stand before its ">".
std::optional<TextRange> EndTagAt(std::string_view text, std::size_t at, std::string_view name, std::size_t limit) {
    if (at + name.size() > limit || !runtime::StartsWithNoCase(text.substr(at), name)) return std::nullopt;
    std::size_t pos = at + name.size();
    while (pos < limit && IsBlank(text[pos])) ++pos;
    if (pos >= limit || text[pos] != '>') return std::nullopt;
    return TextRange{at, pos + 1};
}

std::optional<TextRange> FindEndTag(std::string_view text, std::string_view name, std::size_t from,
                                    std::size_t limit) {
    for (std::size_t at = runtime::FindNoCase(text, name, from); at != std::string_view::npos && at < limit;
         at = runtime::FindNoCase(text, name, at + 1)) {
        if (std::optional<TextRange> end = EndTagAt(text, at, name, limit)) return end;
    }
    return std::nullopt;
}

std::string_view Of(std::string_view text, TextRange range) { return text.substr(range.start, range.end - range.start); }

const Attribute* Named(const Tag& tag, std::string_view text, std::string_view name) {
    for (const Attribute& attribute : tag.attributes) {
        if (runtime::EqualsNoCase(Of(text, attribute.name), name)) return &attribute;
    }
    return nullptr;
}

bool NamesTheGenerator(const Tag& meta, std::string_view text) {
    const Attribute* name = Named(meta, text, "NAME");
    return name && name->value && runtime::EqualsNoCase(Of(text, *name->value), "GENERATOR");
}

// A comment, script or style sheet starting at `at` is passed over whole:
// what it holds is not markup. The offset after it, or npos when it runs past
// `limit`; nothing when none starts there.
std::optional<std::size_t> PassOver(std::string_view text, std::size_t at, std::size_t limit) {
    if (text.substr(at, 4) == "<!--") {
        const std::size_t end = text.find("-->", at + 4);
        return end == std::string_view::npos || end + 3 > limit ? std::string_view::npos : end + 3;
    }
    for (std::string_view element : {"SCRIPT", "STYLE"}) {
        if (std::optional<Tag> tag = TagAt(text, at, "<" + std::string(element), limit)) {
            const std::optional<TextRange> end = FindEndTag(text, "</" + std::string(element), tag->range.end, limit);
            return end ? end->end : std::string_view::npos;
        }
    }
    return std::nullopt;
}

// The first tag named `name` at or after `from` that ends before `limit`,
// outside comments, scripts and style sheets.
std::optional<Tag> FindMarkupTag(std::string_view text, std::string_view name, std::size_t from, std::size_t limit) {
    for (std::size_t pos = text.find('<', from); pos != std::string_view::npos && pos < limit;
         pos = text.find('<', pos + 1)) {
        if (const std::optional<std::size_t> after = PassOver(text, pos, limit)) {
            if (*after == std::string_view::npos) break;
            pos = *after - 1;
            continue;
        }
        if (std::optional<Tag> tag = TagAt(text, pos, name, limit)) return tag;
    }
    return std::nullopt;
}

// A document's head, from the first byte after its "<HEAD…>" (or after where
// it would be), up to its "</HEAD>" or the limit.
void ReadParts(std::string_view text, std::size_t from, DocumentHead& head) {
    const std::size_t limit = head.limit;
    std::size_t pos = from;
    while ((pos = text.find('<', pos)) != std::string_view::npos && pos < limit) {
        if (const std::optional<std::size_t> after = PassOver(text, pos, limit)) {
            if (*after == std::string_view::npos) return;
            pos = *after;
            continue;
        }
        if (std::optional<TextRange> close = EndTagAt(text, pos, "</HEAD", limit)) {
            head.close = close;
            return;
        }
        if (std::optional<Tag> title = TagAt(text, pos, "<TITLE", limit); title && !head.title) {
            if (std::optional<TextRange> end = FindEndTag(text, "</TITLE", title->range.end, limit)) {
                head.title = TextRange{pos, end->end};
                head.titleText = TextRange{title->range.end, end->start};
                pos = end->end;
                continue;
            }
        }
        if (std::optional<Tag> meta = TagAt(text, pos, "<META", limit)) {
            if (!head.generator && NamesTheGenerator(*meta, text)) head.generator = meta->range;
            pos = meta->range.end;
            continue;
        }
        if (std::optional<Tag> base = TagAt(text, pos, "<BASE", limit)) {
            if (!head.base) {
                head.base = base->range;
                if (const Attribute* href = Named(*base, text, "HREF")) {
                    head.baseHref = href->whole;
                    head.baseValue = href->value;
                    head.baseValueQuoted = href->quoted;
                }
                head.baseHasOtherAttributes = base->attributes.size() > (head.baseHref ? 1u : 0u);
            }
            pos = base->range.end;
            continue;
        }
        ++pos;
    }
}


std::size_t FindBodyTag(std::string_view text, std::size_t from) {
    const std::optional<Tag> body = FindMarkupTag(text, "<BODY", from, text.size());
    return body ? body->range.start : std::string_view::npos;
}

std::size_t HeadStartBeforeBody(std::string_view text, std::size_t bodyStart) {
    if (std::optional<Tag> open = FindMarkupTag(text, "<HEAD", 0, bodyStart)) return open->range.start;
    if (std::optional<Tag> html = FindMarkupTag(text, "<HTML", 0, bodyStart)) return html->range.end;
    return bodyStart;
}

TextRange FramesetHeadRange(std::string_view text, std::size_t tagStart) {
    std::size_t start = tagStart;
    std::size_t contentStart = tagStart;
    const std::optional<Tag> open = FindMarkupTag(text, "<HEAD", 0, text.size());
    if (open) {
        start = open->range.start;
        contentStart = open->range.end;
    } else if (std::optional<Tag> html = FindMarkupTag(text, "<HTML", 0, text.size())) {
        start = contentStart = html->range.end;
    }
    const std::optional<Tag> frameset = FindMarkupTag(text, "<FRAMESET", contentStart, text.size());
    const std::size_t framesetStart = frameset ? frameset->range.start : text.size();
    if (std::optional<TextRange> close = FindEndTag(text, "</HEAD", contentStart, framesetStart)) {
        return {start, close->end};
    }
    if (frameset) return {start, framesetStart};
    // A head never closed runs on to the end; where there is none, one goes in.
    return {start, open ? text.size() : start};
}

DocumentHead ReadHead(std::string_view text, std::size_t start, std::size_t limit) {
    DocumentHead head;
    head.start = start;
    head.limit = limit;
    std::size_t contentStart = start;
    if (std::optional<Tag> open = TagAt(text, start, "<HEAD", limit)) {
        head.open = open->range;
        contentStart = open->range.end;
    }
    ReadParts(text, contentStart, head);
    return head;
}


}  // namespace plain

std::string Describe(const std::optional<TextRange>& range) {
    return range ? std::to_string(range->start) + "-" + std::to_string(range->end) : std::string("none");
}

std::string Describe(const DocumentHead& head) {
    return "start " + std::to_string(head.start) + ", limit " + std::to_string(head.limit) + ", open " +
           Describe(head.open) + ", close " + Describe(head.close) + ", generator " + Describe(head.generator) +
           ", title " + Describe(head.title) + " text " + Describe(head.titleText) + ", base " +
           Describe(head.base) + " href " + Describe(head.baseHref) + " value " + Describe(head.baseValue) +
           (head.baseValueQuoted ? " quoted" : "") + (head.baseHasOtherAttributes ? " with others" : "");
}

std::string Describe(TextRange range) { return Describe(std::optional<TextRange>(range)); }

// Every routine from the start and from every "<" of the page, and the head
// between every pair of them.
void ExpectSameReadings(const std::string& page) {
    SCOPED_TRACE(page);
    std::vector<std::size_t> offsets = {0};
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        offsets.push_back(at);
        if (at + 1 < page.size()) offsets.push_back(at + 1);
    }
    offsets.push_back(page.size());
    for (const std::size_t at : offsets) {
        SCOPED_TRACE(at);
        ASSERT_EQ(FindBodyTag(page, at), plain::FindBodyTag(page, at));
        ASSERT_EQ(HeadStartBeforeBody(page, at), plain::HeadStartBeforeBody(page, at));
        ASSERT_EQ(Describe(FramesetHeadRange(page, at)), Describe(plain::FramesetHeadRange(page, at)));
        for (const std::size_t limit : offsets) {
            if (limit < at) continue;
            ASSERT_EQ(Describe(ReadHead(page, at, limit)), Describe(plain::ReadHead(page, at, limit))) << limit;
        }
    }
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(DocumentHeadScanTest, ReadsRealPagesAndTrapsAsThePlainReadingDoes) {
    const std::string pages[] = {
        // pages from the fill and the new-document cases
        "<html>\r\n<head>\r\n<title>T</title>\r\n<style>p { color: red }</style>\r\n<script>var a = 1;</script>\r\n"
        "</head>\r\n<body bgcolor=white text=\"#000000\" onload=\"init()\">\r\nx\r\n</body>",
        "<HTML>\r\n<HEAD>\r\n<TITLE>My page</TITLE>\r\n<BASE HREF=\"http://a/\">\r\n</HEAD>\r\n"
        "<BODY BGCOLOR=#FFFFFF LEFTMARGIN=10 BACKGROUND=\"b.gif\">\r\ntext",
        "<HEAD><TITLE>T</TITLE><BASEFONT SIZE=2><BASE HREF=\"x\"></HEAD><BODY LEFTMARGIN=07>",
        "<HTML><HEAD><TITLE>F</TITLE></HEAD>\r\n<FRAMESET ROWS=\"*\">",
        "<!DOCTYPE HTML>\r\n<!-- made by hand -->\r\n<html>\r\n<title>F</title>\r\n<frameset cols=\"*,*\">",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<html>\r\n<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html\">\r\n<title>Old</title>\r\n"
        "<link rel=stylesheet href=\"s.css\">\r\n<style type=\"text/css\">\r\n"
        "  p { color: red }  /* <title>not this</title> */\r\n</style>\r\n"
        "<script language=\"JavaScript\">\r\n  var b = '<base href=\"x\">';\r\n</script>\r\n"
        "<!-- <BASE HREF=\"nope\"> -->\r\n</head>\r\n<!-- between -->\r\n<BODY BGCOLOR=#FFFFFF>\r\ntext\r\n</body></html>",
        "<HTML><HEAD><TITLE>T</TITLE><META NAME=generator CONTENT=\"Other 2.0\"></HEAD><BODY>x",
        "<HTML><HEAD><TITLE>T</TITLE><SCRIPT>document.write('<BODY>')</SCRIPT></HEAD>\r\n<BODY>x",
        "<!-- <HTML><HEAD> -->\r\n<BODY>x",
        "<HEAD><META NAME=\"GENERATOR\" CONTENT=\"Quillet v1.3\"><TITLE>T</TITLE><base target=main href=http://a/></HEAD><BODY>",
        "<html><head><title a=\">\">T</title\r\n></head ><body>",
        // tags and comments never closed
        Repeated("<META a ", 40) + "<BODY>",
        Repeated("<SCRIPT a ", 40) + "<BODY>",
        Repeated("<STYLE a='", 30) + "'><BODY>",
        Repeated("<TITLE>", 30) + "<BODY>",
        Repeated("<TITLE a=\"<TITLE>", 10) + "</TITLE>\"><BODY>",
        "<HEAD><TITLE a=\"<TITLE></TITLE>\">x<BODY>",
        "<HEAD><!-- <BODY> <BODY>",
        "<HEAD><SCRIPT>x<BODY>",
        "<HEAD><STYLE>x</STYLE <BODY></STYLE >y<BODY>",
        // quotes that pair up one way from one "<" and the other way from the next
        Repeated("<META a='", 20) + "<BODY>",
        Repeated("<META a=\"<META b='", 12) + "><BODY>",
        Repeated("<BASE a='x' <META b=\"y\" ", 8) + "'\"><BODY>",
        Repeated("<META/=<META/=", 15) + " <BODY>",
        Repeated("<META = = '", 10) + "> <BODY>",
        "<META a=\"x>\" b='y>' c=z>d<META NAME = GENERATOR><BODY>",
        "<HEAD><BASE HREF = 'a>b' x><META NAME=Generator content=x><TITLE>a</TITLE></HEAD><BODY><FRAMESET>",
        "<HTML><HEAD></HEAD\t\r\n><FRAMESET ROWS=a></HEAD>",
        "<HTML x='<HEAD>'><FRAMESET></HEAD>",
        "<html><head><meta a=b/><base href=a/><title/>t</title></head><frameset>",
    };
    for (const std::string& page : pages) ExpectSameReadings(page);
}

TEST(DocumentHeadScanTest, ReadsGeneratedPagesAsThePlainReadingDoes) {
    static constexpr std::string_view kPieces[] = {
        "<", ">", "/", "=", " ", "\r\n", "\"", "'", "a", "x=", "<!--", "-->", "<HEAD", "</HEAD", "<head>",
        "<TITLE", "</TITLE", "<title>", "</title>", "<META", "<meta name=generator>", "<BASE", " href=",
        "<base href='u'>", "<SCRIPT", "</SCRIPT", "<script>", "</script>", "<STYLE", "</style>", "<BODY",
        "<body>", "<HTML", "<html>", "<FRAMESET", "<frameset>", "<BASEFONT",
    };
    std::mt19937 random(23);
    for (int page = 0; page < 3000; ++page) {
        std::string text;
        const int pieces = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < pieces; ++i) text += kPieces[random() % std::size(kPieces)];
        ExpectSameReadings(text);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quillet::testing
