/*
 * Packs trees of nodes to bytes, parses them again and checks that nothing was lost, that the
 * baked assets agree with their text, and that damaged bytes raise a ContentError. Node::Parse
 * takes both text and packed bytes, so the tests hand it either form and hold the two results
 * against each other. Difference walks both trees together and names the path where they part,
 * which makes an empty string the sign of success. Nest builds trees of a chosen depth to try the
 * limit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/node.h"

using namespace Engine;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

// The length is given because the first byte is zero, where a plain C string would already end.
// The last byte is the version: the damaged case with 2 in its place is refused as "packed in
// version 2".
constexpr std::string_view Mark{"\0QN\1", 4};

/// Where two trees first differ, or nothing when they hold the same kinds, texts, lines, keys and order.
std::string Difference(const Node& a, const Node& b, const std::string& path = "root") {
    // A node that is neither scalar, list nor map counts as 0 and has no content to compare, only
    // its place.
    const auto kind = [](const Node& node) { return node.IsScalar() ? 1 : node.IsList() ? 2 : node.IsMap() ? 3 : 0; };
    if (kind(a) != kind(b)) return fmt::format("{}: kind {} against {}", path, kind(a), kind(b));
    // The place holds the file name as well as the line, as in "f.yaml:131", so both trees must be
    // parsed under the same name.
    if (a.Where() != b.Where()) return fmt::format("{}: at {} against {}", path, a.Where(), b.Where());
    if (a.IsScalar() && a.AsString() != b.AsString())
        return fmt::format("{}: \"{}\" against \"{}\"", path, a.AsString(), b.AsString());
    if (a.IsList()) {
        if (a.Items().size() != b.Items().size()) return path + ": lists of different lengths";
        for (std::size_t i = 0; i < a.Items().size(); ++i)
            if (auto found = Difference(a.Items()[i], b.Items()[i], fmt::format("{}[{}]", path, i)); !found.empty())
                return found;
    }
    if (a.IsMap()) {
        if (a.Entries().size() != b.Entries().size()) return path + ": maps of different sizes";
        // Entries are compared by position, so the same keys in another order count as a
        // difference. The size check above keeps the index valid for both maps.
        for (std::size_t i = 0; i < a.Entries().size(); ++i) {
            const Node::Entry &x = a.Entries()[i], &y = b.Entries()[i];
            if (x.key != y.key) return fmt::format("{}: key \"{}\" against \"{}\"", path, x.key, y.key);
            if (auto found = Difference(x.value, y.value, path + "." + x.key); !found.empty()) return found;
        }
    }
    return "";
}

// Wraps a scalar in `depth` lists: 0 gives x itself, 2 gives [[x]].
Node Nest(int depth) {
    Node node = Node::Scalar("x");
    for (int level = 0; level < depth; ++level) node = Node::List({node});
    return node;
}

TEST(PackedNode, ReadsBackEveryKindTextAndLine) {
    std::string numbers;
    for (int i = 0; i < 200; ++i) numbers += fmt::format("{}, ", i);
    const std::string text = std::string(130, '\n') +
                             "base: &base {x: 1}\n"
                             "a: ~\nb: ''\nc: []\nd: {}\ne: \"x\\0y\"\nf: |\n  two\n  lines\ng: 湖\n"
                             "h: {<<: *base, y: 2}\n"
                             "long: " +
                             std::string(300, 'z') + "\nnumbers: [" + numbers + "]\n";
    const Node tree = Node::Parse(text, "f.yaml");
    const std::string packed = tree.Pack();
    EXPECT_TRUE(packed.starts_with(Mark));
    EXPECT_EQ(Difference(tree, Node::Parse(packed, "f.yaml")), "");
    // A value merged in through `<<` keeps the line where it was written, 131, and not that of
    // `h`.
    EXPECT_EQ(Node::Parse(packed, "f.yaml")["h"]["x"].Where(), "f.yaml:131");
    EXPECT_EQ(Node::Parse(packed, "f.yaml")["e"].AsString(), std::string("x\0y", 3));

    // The deepest tree that packs reads back; one level more is refused when packing.
    EXPECT_NO_THROW(Node::Parse(Nest(Node::MaxPackedDepth).Pack(), "f"));
    EXPECT_THROW(Nest(Node::MaxPackedDepth + 1).Pack(), ContentError);
}

TEST(PackedNode, BakedAssetsHoldTheTreesOfTheirText) {
    const fs::path content = InstallFolder() / "content", assets = InstallFolder() / "assets";
    int copies = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(content)) {
        if (file.extension() != ".yaml") continue;
        const std::string name = fs::relative(file, content);
        const Node tree = Node::Parse(ReadWholeFile(file).value(), name);
        EXPECT_EQ(Difference(tree, Node::Parse(tree.Pack(), name)), "") << name;
        // Only files with a counterpart among the assets are compared here. The count keeps the
        // test from passing when none is found.
        if (const auto baked = ReadWholeFile(assets / name)) {
            EXPECT_EQ(Difference(tree, Node::Parse(*baked, name)), "") << name;
            ++copies;
        }
    }
    EXPECT_GT(copies, 100);

    // Those made by the baker have no text to hold them against, but must pack again to the same bytes.
    int packed = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(assets)) {
        if (file.extension() != ".yaml") continue;
        const std::string bytes = ReadWholeFile(file).value();
        ASSERT_TRUE(bytes.starts_with(Mark)) << file;
        // The bytes are parsed under the name "f", whatever the file is called, so they can match
        // only if the name is not part of them.
        EXPECT_EQ(Node::Parse(bytes, "f").Pack(), bytes) << file;
        ++packed;
    }
    // This count takes in the copies too, so it must be larger for there to be files without text.
    EXPECT_GT(packed, copies);
}

TEST(PackedNode, DamagedDataIsAContentErrorNamingTheFile) {
    // Returns the message of the error. Bytes that are wrongly accepted give "no fault", which
    // fails the match with a readable text.
    const auto fault = [](std::string_view bytes) {
        try {
            Node::Parse(bytes, "f.yaml");
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string("no fault");
    };
    const std::string packed = Node::Parse("a: [1, {b: x}]\nc: ~\nd: text\ne: {}", "f.yaml").Pack();
    // Starts at one byte: the zero at the front is enough for the data to be taken as packed, and
    // not as text.
    for (std::size_t size = 1; size < packed.size(); ++size)
        EXPECT_THAT(fault(packed.substr(0, size)), StartsWith("f.yaml: not valid packed data: ")) << size;

    const std::string mark(Mark);
    std::string nested = mark;
    for (int level = 0; level <= Node::MaxPackedDepth; ++level) nested += "\2\1\1";
    nested += std::string("\0\1", 2);
    // After the mark, a node is its kind, its line and then a count or length. Numbers come in
    // groups of seven bits, lowest first, with the high bit set while more follow: FF FF FF FF 0F
    // is 4294967295, and a line of 80 80 80 80 10 is 4294967296, just past 32 bits.
    const struct {
        std::string bytes;
        const char* fault;
    } cases[] = {
        {std::string("\0QX\1\0\1", 6), "does not start with the mark"},
        {std::string("\0QN\2\0\1", 6), "packed in version 2"},
        {mark + "\2\1\xFF\xFF\xFF\xFF\x0F", "a count of 4294967295 needs more than the 0 bytes left"},
        {mark + "\3\1\x80\x80\x80\x80\x80\x80\x80\x80\x80\x01", "a count of 9223372036854775808"},
        {mark + "\1", "ends too early"},
        {mark + "\1\1\x7F" + "ab", "a text of 127 bytes is longer than the 2 bytes left"},
        {mark + "\4\1", "4 is no kind of node"},
        {mark + "\1" + std::string(11, '\xFF'), "runs on too long"},
        {mark + std::string("\0\x80\x80\x80\x80\x10", 6), "line number is out of range"},
        {packed + "x", "more follows the end"},
        {nested, "nests deeper than"},
    };
    for (const auto& each : cases)
        EXPECT_THAT(fault(each.bytes), AllOf(StartsWith("f.yaml: not valid packed data: "), HasSubstr(each.fault)))
            << each.fault;
}

}  // namespace
