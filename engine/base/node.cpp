/*
 * Turns YAML text or packed bytes into a tree of nodes, and reads, edits and packs that tree.
 * Parsing goes by the first byte: NUL leads to PackedReader, anything else to the YAML parser,
 * whose events NodeBuilder assembles from the leaves up. Both routes give every node a line and
 * one shared file name, which error messages quote. Scalars stay text until an `As...` call
 * converts them, so a value of the wrong type fails where it is used, not while parsing. PackInto
 * and PackedReader mirror each other byte for byte and have to change together.
 */
#include "engine/base/node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace Engine {

/// Builds nodes straight from the parser's events, which is much faster than going through the library's own tree.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string fileName) : file(std::make_shared<std::string>(std::move(fileName))) {
        // Text without any document adds no node, so the root stays Null but can still name its
        // file.
        root.file = file;
    }

    Node root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        // An anchor is recorded only when its node is complete, so an alias inside that node finds
        // nothing here. Fail throws, which keeps `found` valid below.
        if (found == anchors.end()) Make(Node::Kind::Null, mark).Fail("an alias lies inside its own anchor");
        // The alias becomes a full copy of the anchored node and keeps the line where that was
        // written.
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = Make(Node::Kind::Scalar, mark);
        node.text = text;
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The list waits in `open` until its end event, as its items arrive in between.
        open.push_back({Make(Node::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Node::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Container {
        Node node;
        YAML::anchor_t anchor;
        // The key that waits for its value. While it is empty, the next node added to the map is
        // taken as a key.
        std::optional<Node> key;
        // The value of `<<`, held back until the map closes so that the map's own keys win
        // wherever `<<` stands among them.
        Node merged;
    };

    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node.kind = kind;
        // The parser counts lines from zero.
        node.line = mark.line + 1;
        node.file = file;
        return node;
    }

    // Finishes the innermost container and hands it to the one around it. With `{<<: {a: 1, b: 2},
    // b: 3}` the map already holds b: 3, so only a: 1 is taken over, after the map's own entries.
    void Close() {
        // The container has to leave `open` before Add runs, since Add takes the last one there as
        // the parent.
        Container closed = std::move(open.back());
        open.pop_back();
        // Without a `<<` this is a Null node, which has no entries. A list or scalar given to `<<`
        // fails here.
        for (const Node::Entry& entry : closed.merged.Entries())
            if (!closed.node.Find(entry.key)) closed.node.entries.push_back(entry);
        Add(std::move(closed.node), closed.anchor);
    }

    // Puts a finished node in its place: the root when nothing is open, otherwise an item, a key
    // or a value of the innermost container.
    void Add(Node node, YAML::anchor_t anchor) {
        // The copy is made first, because the node is moved away below.
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Container& parent = open.back();
        if (parent.node.IsList()) {
            parent.node.items.push_back(std::move(node));
        } else if (!parent.key) {
            parent.key = std::move(node);
        } else {
            // A list or map as a key fails here, and a null key counts as the empty string. The
            // reference points into `parent.key`, so that is reset only after the last use of
            // `key`.
            const std::string& key = parent.key->AsString();
            if (parent.node.Find(key)) parent.key->Fail(fmt::format("\"{}\" is given twice", key));
            // The parser places an empty value where the next entry starts.
            if (node.IsNull()) node.line = parent.key->line;
            if (key == "<<")
                parent.merged = std::move(node);
            else
                parent.node.entries.push_back({key, std::move(node)});
            parent.key.reset();
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Node> anchors;
};

namespace {

/// Begins packed data, and is followed by the version. No YAML text starts with a NUL byte.
constexpr std::string_view PackedMark{"\0QN", 3};
/// A kind and a one-byte line.
constexpr std::size_t SmallestPackedNode = 2;
/// An empty key and its value.
constexpr std::size_t SmallestPackedEntry = 1 + SmallestPackedNode;

// Writes seven bits a byte, lowest first, with the top bit set on all but the last. 300 becomes
// 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, and 300 >> 7 is 2.
void PackNumber(std::string& bytes, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>((value & 0x7F) | 0x80);
    bytes += static_cast<char>(value);
}

void PackText(std::string& bytes, std::string_view text) {
    PackNumber(bytes, text.size());
    bytes += text;
}

}  // namespace

/// Reads what `Node::Pack` writes. Every count and length is weighed against the bytes left before anything is made
/// for it, so damaged data costs no more than its own size and never reads past its end.
class PackedReader {
public:
    // The bytes are only viewed, so they must outlive the reader; the nodes it returns own copies
    // of their text.
    PackedReader(std::string_view bytes, std::string fileName)
        : bytes(bytes), file(std::make_shared<std::string>(std::move(fileName))) {}

    Node Read() {
        if (!bytes.starts_with(PackedMark)) Fail("it does not start with the mark of packed data");
        at = PackedMark.size();
        const unsigned version = Byte();
        if (version != Node::PackedVersion)
            Fail(fmt::format("it is packed in version {}, which this build does not read", version));
        Node root = ReadNode(0);
        if (at != bytes.size()) Fail("more follows the end of the tree");
        return root;
    }

private:
    Node ReadNode(int depth) {
        // A nest of one-item lists takes just three bytes a level, so without this limit small
        // data could use up the stack.
        if (depth > Node::MaxPackedDepth) Fail(fmt::format("it nests deeper than {} levels", Node::MaxPackedDepth));
        Node node;
        node.file = file;
        const unsigned kind = Byte();
        // The kinds run from 0 to Map without a gap, so this one comparison makes the cast below
        // valid.
        if (kind > static_cast<unsigned>(Node::Kind::Map)) Fail(fmt::format("{} is no kind of node", kind));
        node.kind = static_cast<Node::Kind>(kind);
        const std::uint64_t line = Number();
        if (line > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Fail("a line number is out of range");
        node.line = static_cast<int>(line);
        switch (node.kind) {
            case Node::Kind::Null: break;
            case Node::Kind::Scalar: node.text = Text(); break;
            // Nothing is reserved ahead, as each of a nest of counts could claim nearly all the bytes left.
            case Node::Kind::List:
                for (std::size_t count = Count(SmallestPackedNode); count > 0; --count)
                    node.items.push_back(ReadNode(depth + 1));
                break;
            case Node::Kind::Map:
                for (std::size_t count = Count(SmallestPackedEntry); count > 0; --count) {
                    std::string key = Text();
                    node.entries.push_back({std::move(key), ReadNode(depth + 1)});
                }
                break;
        }
        return node;
    }

    // `at` never passes the end, so the subtraction cannot wrap around.
    std::size_t Left() const { return bytes.size() - at; }

    unsigned Byte() {
        if (at == bytes.size()) Fail("it ends too early");
        return static_cast<unsigned char>(bytes[at++]);
    }

    std::uint64_t Number() {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            // Ten bytes cover 64 bits, the last of them at shift 63. A further shift of 70 would
            // be undefined.
            if (shift > 63) Fail("a number runs on too long");
            const unsigned byte = Byte();
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
    }

    std::size_t Count(std::size_t smallestEach) {
        const std::uint64_t count = Number();
        // Dividing avoids the overflow that multiplying a huge count could cause. With 10 bytes
        // left and entries of at least 3 bytes, a count of 3 passes and 4 fails.
        if (count > Left() / smallestEach)
            Fail(fmt::format("a count of {} needs more than the {} bytes left", count, Left()));
        return static_cast<std::size_t>(count);
    }

    std::string Text() {
        const std::uint64_t length = Number();
        if (length > Left()) Fail(fmt::format("a text of {} bytes is longer than the {} bytes left", length, Left()));
        const std::string_view text = bytes.substr(at, static_cast<std::size_t>(length));
        at += text.size();
        return std::string(text);
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw ContentError(fmt::format("{}: not valid packed data: {} (at byte {})", *file, fault, at));
    }

    std::string_view bytes;
    std::size_t at = 0;
    std::shared_ptr<const std::string> file;
};

namespace {

// Gives a number only if the whole text is one: "12px", an empty text or a value out of range for
// T gives nothing. `base` is passed on to from_chars, which reads decimal without it.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    // from_chars takes no leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Node Node::Parse(std::string_view text, std::string fileName) {
    if (text.starts_with('\0')) return PackedReader(text, std::move(fileName)).Read();
    // The builder gets a copy, as the handler below still needs the name.
    NodeBuilder builder(fileName);
    std::istringstream stream{std::string(text)};
    try {
        // Only the first document is read. A ContentError thrown by the builder is no
        // YAML::Exception, so it passes the handler with its own place intact.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: not valid YAML: {}", fileName, error.mark.line + 1, error.msg));
    }
    return std::move(builder.root);
}

std::string Node::Pack() const {
    std::string bytes(PackedMark);
    bytes += static_cast<char>(PackedVersion);
    PackInto(bytes, 0);
    return bytes;
}

void Node::PackInto(std::string& bytes, int depth) const {
    // Checked with the same limit as in ReadNode, so that a tree that packs can also be read back.
    if (depth > MaxPackedDepth) Fail(fmt::format("nests deeper than {} levels, too deep to pack", MaxPackedDepth));
    bytes += static_cast<char>(kind);
    // A negative line would turn into a huge unsigned number, which the reader refuses.
    PackNumber(bytes, static_cast<std::uint64_t>(std::max(line, 0)));
    switch (kind) {
        case Kind::Null: break;
        case Kind::Scalar: PackText(bytes, text); break;
        case Kind::List:
            PackNumber(bytes, items.size());
            for (const Node& item : items) item.PackInto(bytes, depth + 1);
            break;
        case Kind::Map:
            PackNumber(bytes, entries.size());
            for (const Entry& entry : entries) {
                PackText(bytes, entry.key);
                entry.value.PackInto(bytes, depth + 1);
            }
            break;
    }
}

Node Node::Scalar(std::string text) {
    Node node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    return node;
}

Node Node::Number(double value) {
    // The shortest text that reads back as the same value, so AsDouble returns a finite value
    // within float's range unchanged.
    return Scalar(fmt::format("{}", value));
}

Node Node::Numbers(std::initializer_list<float> values) {
    Node list = List();
    // Formatted as a float, 0.1f gives "0.1"; widened to double it would give a long tail of
    // digits.
    for (const float value : values) list.items.push_back(Scalar(fmt::format("{}", value)));
    return list;
}

Node Node::List() {
    return List({});
}

Node Node::List(std::vector<Node> items) {
    Node node;
    node.kind = Kind::List;
    node.items = std::move(items);
    return node;
}

Node Node::Map() {
    Node node;
    node.kind = Kind::Map;
    return node;
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) FailExpecting("a list");
    return items;
}

const std::vector<Node::Entry>& Node::Entries() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    return entries;
}

std::vector<Node>& Node::EditItems() {
    // Called for its check alone: a scalar or map throws before `kind` changes, and a Null node
    // then becomes an empty list.
    Items();
    kind = Kind::List;
    return items;
}

std::vector<Node::Entry>& Node::EditEntries() {
    Entries();
    kind = Kind::Map;
    return entries;
}

// Searches in entry order and throws when the node is neither a map nor null. The pointer leads
// into `entries`, so adding or removing entries can leave it dangling.
const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries())
        if (entry.key == key) return &entry.value;
    return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail(fmt::format("expected a key \"{}\"", key));
    return *value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries())
        if (std::ranges::find(keys, entry.key) == keys.end())
            entry.value.Fail(fmt::format("unknown key \"{}\"; expected one of {}", entry.key, fmt::join(keys, ", ")));
}

// An existing key keeps its position and a new one goes last. A Null node becomes a map. The
// returned reference holds only until the entries change.
Node& Node::Set(std::string key, Node value) {
    for (Entry& entry : EditEntries())
        if (entry.key == key) return entry.value = std::move(value);
    entries.push_back({std::move(key), std::move(value)});
    return entries.back().value;
}

void Node::Remove(std::string_view key) {
    // The kind is not checked: a node that is no map has no entries, so nothing happens.
    std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
}

const std::string& Node::AsString() const {
    if (!IsScalar() && !IsNull()) FailExpecting("a string");
    return text;
}

bool Node::AsBool() const {
    // Lists, maps and null have empty text, so they fail here without a check of the kind. Other
    // spellings such as "True" or "yes" fail too.
    if (text != "true" && text != "false") FailExpecting("true or false");
    return text == "true";
}

int Node::AsInt() const {
    const auto value = ParseNumber<int>(text);
    if (!value) FailExpecting("a whole number");
    return *value;
}

double Node::AsDouble() const {
    const auto value = ParseNumber<double>(text);
    // Written as a negated comparison so that NaN fails as well. The limit keeps the cast in
    // AsFloat within range.
    if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) FailExpecting("a number");
    return *value;
}

float Node::AsFloat() const {
    return static_cast<float>(AsDouble());
}

// Fills all of `values` or throws. For three values, "2" gives 2, 2, 2, while a list must have
// exactly three items. Text that is no number has no items and so fails the size check.
void Node::AsFloats(std::span<float> values) const {
    if (IsScalar() && ParseNumber<double>(text)) {
        std::ranges::fill(values, AsFloat());
        return;
    }
    if (items.size() != values.size()) FailExpecting(fmt::format("a list of {} numbers", values.size()));
    std::ranges::transform(items, values.begin(), &Node::AsFloat);
}

Vector2 Node::AsVector2() const {
    float v[2];
    AsFloats(v);
    return {v[0], v[1]};
}

Vector3 Node::AsVector3() const {
    float v[3];
    AsFloats(v);
    return {v[0], v[1], v[2]};
}

Vector4 Node::AsVector4() const {
    float v[4];
    AsFloats(v);
    return {v[0], v[1], v[2], v[3]};
}

Color Node::AsColor() const {
    // Alpha is 1 when the list has three numbers.
    if (items.size() == 3 || items.size() == 4)
        return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        if (const auto digits = ParseNumber<std::uint32_t>(std::string_view(text).substr(1), 16)) {
            // Six digits are moved up to make room for full alpha: "#FF8000" becomes 0xFF8000FF,
            // which gives red 1, green 128 / 255, blue 0 and alpha 1.
            const std::uint32_t bits = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
            const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
            return {channel(24), channel(16), channel(8), channel(0)};
        }
    }
    FailExpecting("a colour (\"#RRGGBB\" in quotes, or a list of three or four numbers)");
}

// A list combines its items with a bitwise or, so an empty list gives 0. Any other node must match
// one name exactly; the names gathered on the way serve the message.
int Node::AsEnumerator(std::span<const Enumerator> enumerators) const {
    if (IsList()) {
        int bits = 0;
        for (const Node& item : items) bits |= item.AsEnumerator(enumerators);
        return bits;
    }
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.name == text) return enumerator.value;
        names.push_back(enumerator.name);
    }
    FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

std::string Node::Where() const {
    // Nodes made in code rather than parsed have no file, unless Derive gave them one.
    return file ? fmt::format("{}:{}", *file, line) : "(generated)";
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Node::FailExpecting(std::string_view expected) const {
    const std::string found = IsScalar() ? '"' + text + '"' : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

Node Node::Derive(Node value) const {
    // Only the top node takes over this place; nodes inside `value` keep their own.
    value.file = file;
    value.line = line;
    return value;
}

}  // namespace Engine
