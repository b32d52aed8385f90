/*
 * Turns a circuit's JSON text into a CircuitFile, or throws a CircuitError that says where the
 * text is wrong. ReadCircuit loads the bytes and ParseCircuit parses them, then walks the document
 * through Field, which pairs a value with its path so that any check can report its own place.
 * Small readers such as ReadPoint and ReadRange build the parts. The fields refer to the document
 * and the name held by ParseCircuit, while the result has copies and outlives both.
 */
#include "art/circuit/circuit_file.hpp"

#include <cctype>
#include <charconv>
#include <fstream>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/assets.hpp"

namespace pelvanto {
namespace {

using Json = nlohmann::json;
using Names = std::span<const std::string_view>;

// Each in the order of its enumeration.
constexpr std::string_view kSettingNames[] = {"alpine", "parkland", "dry", "desert", "tropical", "street", "oval"};
constexpr std::string_view kRoofNames[] = {"flat", "vaults", "sails", "gables", "open"};
constexpr std::string_view kTreeNames[] = {"conifer", "broadleaf", "palm",  "scrub",
                                           "cypress", "blossom",   "maple", "gum"};
constexpr std::string_view kLandmarkNames[] = {
    "aqueduct",     "arch_bridge",  "balloons",      "bell_tower",  "castle",       "chapel",
    "domed_palace", "ferris_wheel", "glass_pyramid", "globe",       "granite_dome", "hangars",
    "lighthouse",   "needle_tower", "pagoda",        "sail_hotel",  "skyline",      "step_pyramid",
    "twin_towers",  "village",      "volcano",       "water_tower", "wind_farm",    "yachts"};
// ParseCircuit refuses a member that is not listed here, so a new one has to be added to this list
// as well as read there.
constexpr std::string_view kMemberNames[] = {"setting",   "width", "centreline", "banking", "tunnel", "walled",
                                             "landmarks", "water", "accent",     "ground",  "hills",  "storeys",
                                             "trees",     "roof",  "title",      "flag"};

// Both ends are themselves allowed.
struct Limits {
  float min, max;
};
constexpr Limits kWidth{14, 24};  // Three lanes, 4 m apart, need the least.
constexpr Limits kCoordinate{-10000, 10000};
constexpr Limits kHeight{-50, 100};  // Points snap to the ground from 200 m.
constexpr Limits kRadius{0, 5000};
constexpr Limits kBanking{0, 20};
constexpr Limits kHills{0, 600};
constexpr Limits kStoreys{2, 40};
constexpr Limits kLandmarkScale{0.2f, 5};
constexpr Limits kWaterSize{20, 10000};
// The last bounds the landmarks, the waters and the trees alike.
constexpr std::size_t kFewestPoints = 4, kMostPoints = 5000, kMostProps = 40;

/// A value of the file that knows its place there, so that it can refuse itself.
class Field {
 public:
  // Keeps references to the name and the value, so both must outlive the field. The place is its
  // own copy.
  Field(const std::string& file, const Json& value, std::string place)
      : file_(file), value_(value), place_(std::move(place)) {}

  // Does not return, so the checks below can go straight on to use the value they have just
  // tested.
  [[noreturn]] void Refuse(std::string_view reason) const {
    throw CircuitError(file_, place_.empty() ? "top level" : place_, reason);
  }

  // Empty if the member is absent, but a value that is not an object is refused. A member that is
  // null counts as present, and is then refused by whichever reader expects a number, text or
  // list.
  std::optional<Field> Find(const char* key) const {
    if (!value_.is_object()) Refuse("expected an object");
    if (!value_.contains(key)) return {};
    // The lookup is valid only because `contains` came first: on a constant value the library does
    // not allow a missing key. Places grow with each step, as in "landmarks[2].at[0]".
    return Field(file_, value_[key], place_.empty() ? key : place_ + "." + key);
  }

  // For members that a circuit cannot do without; Find is for the optional ones.
  Field operator[](const char* key) const {
    const std::optional<Field> member = Find(key);
    if (!member) Refuse(fmt::format("\"{}\" is missing", key));
    return *member;
  }

  std::vector<Field> Items(std::size_t fewest, std::size_t most) const {
    if (!value_.is_array()) Refuse("expected a list");
    if (value_.size() < fewest)
      Refuse(fmt::format("too few entries: {}, at least {} are needed", value_.size(), fewest));
    if (value_.size() > most) Refuse(fmt::format("too many entries: {}, at most {} are allowed", value_.size(), most));
    std::vector<Field> items;
    // The size before the entry is added is its index, so places count from 0.
    for (const Json& item : value_) items.emplace_back(file_, item, fmt::format("{}[{}]", place_, items.size()));
    return items;
  }

  float Number(Limits limits) const {
    // Tested as a float, since 1e39 is finite in the parser's double but too large here. Whole
    // numbers are accepted too.
    if (!value_.is_number() || !std::isfinite(value_.get<float>())) Refuse("expected a finite number");
    const float number = value_.get<float>();
    // A width of 10 is refused with "10 is outside 14 to 24".
    if (number < limits.min || number > limits.max) {
      Refuse(fmt::format("{} is outside {} to {}", number, limits.min, limits.max));
    }
    return number;
  }

  // Exactly two numbers, both held to the same limits.
  Vec2 Pair(Limits limits) const {
    const std::vector<Field> items = Items(2, 2);
    return {items[0].Number(limits), items[1].Number(limits)};
  }

  template <class Enum>
  Enum OneOf(Names names) const {
    // The position in `names` becomes the enumerator: "dry" is third in kSettingNames and so
    // Setting::kDry. A list and its enumeration must therefore change together. The match is
    // exact, capitals included.
    const auto match = std::ranges::find(names, Text());
    if (match == names.end()) Refuse(fmt::format("expected one of: {}", fmt::join(names, ", ")));
    return Enum(match - names.begin());
  }

  Color Colour() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // Wants '#' and six hexadecimal digits. Parsing has to reach the end, so "#12G456" is refused
    // at the G instead of being read as 0x12.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
      Refuse("expected a colour such as \"#C83232\"");
    }
    return Color::Hex(rgb);
  }

  std::string Text() const {
    if (!value_.is_string()) Refuse("expected text");
    return value_.get<std::string>();
  }

 private:
  const std::string& file_;
  const Json& value_;
  std::string place_;
};

/// 1 for the first line.
std::ptrdiff_t LineAt(std::string_view text, std::size_t byte) {
  // Counts the line breaks ahead of `byte`. A position past the end, such as a failed search
  // gives, counts them all and so names the last line.
  return 1 + std::ranges::count(text.substr(0, std::min(byte, text.size())), '\n');
}

// Both of the parser's failures come out as CircuitError, so callers have one type to catch.
Json ParseJson(const std::string& name, std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw CircuitError(name, fmt::format("line {}", LineAt(text, error.byte)), "not valid JSON");
  } catch (const Json::out_of_range& error) {
    // The parser names neither the member nor the byte, only the number, quoted at the end.
    const std::string_view message = error.what();
    // For 1e999 the message ends in '1e999', quotes included. The last word is cut out, its quotes
    // are dropped, and the text is searched for it to find the line. These views point into the
    // caught error, so they are used before the handler ends.
    const std::string_view quoted = message.substr(message.rfind(' ') + 1);
    const std::string_view number = quoted.substr(1, quoted.size() - 2);
    throw CircuitError(name, fmt::format("line {}, number {}", LineAt(text, text.find(number)), quoted),
                       "expected a finite number");
  }
}

// In the file's order: x, height, z and, if there is a fourth, the radius. Without it the radius
// is 0.
CentrelinePoint ReadPoint(const Field& field) {
  const std::vector<Field> numbers = field.Items(3, 4);
  return {{numbers[0].Number(kCoordinate), numbers[1].Number(kHeight), numbers[2].Number(kCoordinate)},
          numbers.size() > 3 ? numbers[3].Number(kRadius) : 0};
}

LapRange ReadRange(const Field& field) {
  const Vec2 ends = field.Pair({0, 1});
  // Equal ends are refused too, as LapRange leaves out its end and would contain nothing. Both lie
  // in 0..1, so a range cannot run across the start line.
  if (ends.x >= ends.y) field.Refuse("it must begin before it ends");
  return {ends.x, ends.y};
}

Landmark ReadLandmark(const Field& field) {
  const std::optional<Field> scale = field.Find("scale");
  return {field["kind"].OneOf<LandmarkKind>(kLandmarkNames), field["at"].Pair(kCoordinate),
          scale ? scale->Number(kLandmarkScale) : 1};
}

Water ReadWater(const Field& field) { return {field["at"].Pair(kCoordinate), field["size"].Pair(kWaterSize)}; }

std::string ReadFlag(const Field& field) {
  std::string country = field.Text(), asset = fmt::format("flags/{}.svg", country);
  const bool letters = std::ranges::all_of(country, [](char letter) { return letter >= 'a' && letter <= 'z'; });
  // The letters and length are checked before the disk is, so text with slashes or dots is not
  // looked up as a path. An empty text passes the letter test and is stopped by its length. "it"
  // gives "flags/it.svg".
  if (!letters || country.size() != 2 || !std::filesystem::exists(AssetPath(asset)))
    field.Refuse("the game has no such flag");
  return asset;
}

TreeKind ReadTree(const Field& field) { return field.OneOf<TreeKind>(kTreeNames); }

// The list's element type is whatever `read` returns, and the first bad entry ends the reading.
template <class Read>
auto ReadList(const Field& field, std::size_t fewest, std::size_t most, Read read) {
  std::vector<decltype(read(field))> list;
  for (const Field& item : field.Items(fewest, most)) list.push_back(read(item));
  return list;
}

}  // namespace

CircuitError::CircuitError(std::string_view name, std::string_view place, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}: {}", name, place, reason)) {}

CircuitFile ParseCircuit(std::string name, std::string_view json) {
  const Json document = ParseJson(name, json);
  const Field root(name, document, "");

  CircuitFile file;
  // Copied, not moved, as `root` and the errors below still use `name`.
  file.name = name;
  // These three are required, and this first lookup also refuses a document that is not an object.
  file.setting = root["setting"].OneOf<Setting>(kSettingNames);
  file.width = root["width"].Number(kWidth);
  file.centreline = ReadList(root["centreline"], kFewestPoints, kMostPoints, ReadPoint);

  // From here on, a member that is absent leaves the default of CircuitFile in place.
  if (const auto field = root.Find("title")) file.title = field->Text();
  if (const auto field = root.Find("flag")) file.flag = ReadFlag(*field);
  if (const auto field = root.Find("roof")) file.roof = field->OneOf<Roof>(kRoofNames);
  if (const auto field = root.Find("banking")) file.banking = field->Number(kBanking);
  if (const auto field = root.Find("tunnel")) file.tunnel = ReadRange(*field);
  if (const auto field = root.Find("walled")) file.walled = ReadRange(*field);
  if (const auto field = root.Find("landmarks")) file.landmarks = ReadList(*field, 0, kMostProps, ReadLandmark);
  if (const auto field = root.Find("water")) file.water = ReadList(*field, 0, kMostProps, ReadWater);
  if (const auto field = root.Find("accent")) file.accent = field->Colour();
  if (const auto field = root.Find("ground")) file.ground = field->Colour();
  if (const auto field = root.Find("hills")) file.hills = field->Number(kHills);
  if (const auto field = root.Find("storeys")) file.storeys = field->Number(kStoreys);
  // At least one tree is asked for, because an empty list would look the same as none given.
  if (const auto field = root.Find("trees")) file.trees = ReadList(*field, 1, kMostProps, ReadTree);

  // A misspelt optional member would otherwise pass unnoticed and leave its default. It is checked
  // last, so a fault in a known member is reported first.
  for (const auto& member : document.items()) {
    if (std::ranges::count(kMemberNames, member.key()) == 0) throw CircuitError(name, member.key(), "no such member");
  }
  return file;
}

CircuitFile ReadCircuit(const std::filesystem::path& path) {
  // Read as binary, so the parser gets the bytes as they are on disk. An empty file yields empty
  // text, which ParseJson then refuses.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw CircuitError(path.filename().string(), path.string(), "the file cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return ParseCircuit(path.filename().string(), text.str());
}

std::filesystem::path CircuitPath(std::string_view scene_name) {
  // Drops everything up to the first underscore. A name without one is kept whole, since the "not
  // found" position plus 1 wraps round to 0.
  std::string stem(scene_name.substr(scene_name.find('_') + 1));
  // The cast matters: tolower is undefined for negative values, which a plain char can hold.
  for (char& letter : stem) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return AssetPath(fmt::format("circuits/{}.json", stem));
}

}  // namespace pelvanto
