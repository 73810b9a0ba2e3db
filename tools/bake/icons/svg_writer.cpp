/*
 * Translates an icon recipe into SVG text while keeping track of where in the recipe it is.
 * WriteIconSvg runs one SvgWriter, which reads the size first, since the header and the default
 * view box need it, then writes the gradients, then the shapes that may refer to them by name.
 * Enter and Leave keep a stack of keys in step with this walk. A throw leaves the stack as it
 * stands, and WriteIconSvg hands it to the caller as the place of the fault.
 */
#include "bake/icons/svg_writer.h"

#include <charconv>
#include <set>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace muster::bake {
namespace {

constexpr int kLargestSide = 4096;
const std::set<std::string, std::less<>> kShapes = {"rect",     "circle",  "ellipse", "line",
                                                    "polyline", "polygon", "path",    "g"};
/// What SVG has but the renderer ignores or draws wrongly.
const std::set<std::string, std::less<>> kUndrawable = {
    "clipPath", "filter", "use", "text", "mask", "image", "symbol", "pattern", "tspan", "marker"};
// On shapes, only these two attributes have their value split into colour and opacity.
const std::set<std::string, std::less<>> kColourAttributes = {"fill", "stroke"};
const std::set<std::string, std::less<>> kLinearCoordinates = {"x1", "y1", "x2", "y2"};
const std::set<std::string, std::less<>> kRadialCoordinates = {"cx", "cy", "r", "fx", "fy"};

// Attributes are written between double quotes, so a single quote needs no escape.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

/// Numbers, texts, lists of numbers ("1 2 3") and lists of points ("1,2 3,4").
std::string ValueText(const Json& value) {
  if (value.is_object() || value.is_null()) throw Error("an attribute is a number, text or list");
  if (!value.is_array()) return value.AsText();
  // Only a list within the list is joined by commas: [1, 2, 3] gives "1 2 3" and [[1, 2], [3, 4]]
  // gives "1,2 3,4".
  std::vector<std::string> items;
  for (const Json& item : value.items()) {
    if (!item.is_array()) {
      items.push_back(ValueText(item));
      continue;
    }
    std::vector<std::string> coordinates;
    for (const Json& coordinate : item.items()) coordinates.push_back(ValueText(coordinate));
    items.push_back(Join(coordinates, ","));
  }
  return Join(items, " ");
}

bool IsAttributeName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '-';
  });
}

/// "#rrggbbaa" becomes "#rrggbb" and an opacity, which the renderer understands.
std::pair<std::string, std::string> SplitAlpha(const std::string& colour) {
  // Anything but nine characters starting with '#' passes through unchanged, such as "none",
  // "#fff" or "url(#sky)", and the empty opacity tells the caller to write none.
  if (colour.size() != 9 || colour[0] != '#') return {colour, ""};
  int alpha = 0;
  const char* end = colour.data() + colour.size();
  if (std::from_chars(colour.data() + 7, end, alpha, 16).ptr != end) {
    throw Error("{} is no colour: write \"#rrggbb\" or \"#rrggbbaa\"", colour);
  }
  // "#ff000080" gives "#ff0000" and 128 / 255, about 0.5.
  return {colour.substr(0, 7), ToText(static_cast<float>(alpha) / 255)};
}

class SvgWriter {
 public:
  explicit SvgWriter(const Json& recipe) : recipe_(recipe) {}

  IconDrawing Write() {
    IconDrawing drawing;
    ReadSize(drawing);
    drawing.svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"{}\">",
        drawing.width, drawing.height, ViewBox(drawing));
    WriteGradients(drawing.svg);
    // The gradients must be written by now, because CheckReference looks up their names while the
    // shapes are written.
    Enter("draw");
    WriteShapes(recipe_["draw"], drawing.svg);
    Leave();
    drawing.svg += "</svg>";
    // Unknown keys are refused rather than skipped, so a misspelt key shows up as an error. The
    // key is entered first, so that the place points at it.
    for (const auto& [key, value] : recipe_.members()) {
      if (key != "size" && key != "view" && key != "gradients" && key != "draw") {
        Enter(key);
        throw Error("an icon has no key {}", key);
      }
    }
    return drawing;
  }

  /// The keys from the recipe's root to what was being written when a fault was thrown.
  const std::vector<std::string>& at() const { return at_; }

 private:
  void ReadSize(IconDrawing& drawing) const {
    const Json& size = recipe_["size"];
    if (size.is_array() && size.size() == 2) {
      drawing.width = size.At(0).AsInt();
      drawing.height = size.At(1).AsInt();
    } else if (size.is_number()) {
      drawing.width = drawing.height = size.AsInt();
    } else {
      throw Error("an icon needs a `size` in pixels, or [width, height]");
    }
    // The smaller side is held against the lower bound and the larger against the upper, which
    // covers both sides in two tests. Sides of exactly 1 and 4096 pass.
    if (std::min(drawing.width, drawing.height) < 1 ||
        std::max(drawing.width, drawing.height) > kLargestSide) {
      throw Error("an icon's sides lie between 1 and {} pixels", kLargestSide);
    }
  }

  std::string ViewBox(const IconDrawing& drawing) const {
    const Json& view = recipe_["view"];
    // Without a view, one unit of the drawing is one pixel. A view of 32 on an icon of 64 pixels
    // gives "0 0 32 32", so each unit covers two pixels.
    if (view.is_null()) return fmt::format("0 0 {} {}", drawing.width, drawing.height);
    if (view.is_number()) return fmt::format("0 0 {} {}", view.AsText(), view.AsText());
    if (view.is_array() && view.size() == 2) return "0 0 " + ValueText(view);
    if (view.is_array() && view.size() == 4) return ValueText(view);
    throw Error("`view` is a width, [width, height] or [x, y, width, height]");
  }

  void WriteGradients(std::string& svg) {
    const Json& gradients = recipe_["gradients"];
    if (gradients.size() == 0) return;
    svg += "<defs>";
    Enter("gradients");
    // WriteGradient enters no keys of its own, so a fault inside a gradient is placed at the
    // gradient's name, and the message is wrapped to name it too.
    for (const auto& [name, gradient] : gradients.members()) {
      Enter(name);
      try {
        WriteGradient(name, gradient, svg);
      } catch (const Error& error) {
        throw Error("the gradient {}: {}", name, error.what());
      }
      Leave();
      // Recorded only once the gradient is complete; CheckReference accepts no other names.
      gradientNames_.insert(name);
    }
    Leave();
    svg += "</defs>";
  }

  void WriteGradient(const std::string& name, const Json& gradient, std::string& svg) const {
    const std::string type = gradient["type"].is_null() ? "linear" : gradient["type"].AsString();
    if (type != "linear" && type != "radial") throw Error("`type` is linear or radial");
    // With user units, coordinates are numbers in the drawing's own space; otherwise they are
    // parts of the shape's box and must end in '%'.
    const bool user = gradient["units"].is_string() && gradient["units"].AsString() == "user";
    const auto& coordinates = type == "linear" ? kLinearCoordinates : kRadialCoordinates;
    svg += fmt::format("<{}Gradient id=\"{}\"", type, Escaped(name));
    if (user) svg += " gradientUnits=\"userSpaceOnUse\"";
    for (const auto& [key, value] : gradient.members()) {
      // These three are not copied as attributes: the type picks the element's name, the units
      // become gradientUnits, and the stops become child elements below.
      if (key == "type" || key == "units" || key == "stops") continue;
      if (key != "spread" && key != "transform" && !coordinates.contains(key)) {
        throw Error("a {} gradient has no {}", type, key);
      }
      // Fractions of the shape's box are misread: they must be written as percentages.
      if (coordinates.contains(key) && !user && !value.AsText().ends_with('%')) {
        throw Error("{} must be a percentage such as \"50%\", or the gradient `units: user`", key);
      }
      const std::string attribute = key == "spread"      ? "spreadMethod"
                                    : key == "transform" ? "gradientTransform"
                                                         : key;
      svg += fmt::format(" {}=\"{}\"", attribute, Escaped(ValueText(value)));
    }
    svg += ">";
    if (gradient["stops"].size() < 2) throw Error("a gradient needs at least two `stops`");
    for (const Json& stop : gradient["stops"].items()) {
      if (!stop.is_array() || stop.size() != 2) throw Error("a stop is [offset, colour]");
      const auto [colour, opacity] = SplitAlpha(stop.At(1).AsString());
      // The stop ["50%", "#ff000080"] gives offset "50%", stop-color "#ff0000" and a stop-opacity
      // of about 0.5.
      svg += fmt::format("<stop offset=\"{}\" stop-color=\"{}\"", ValueText(stop.At(0)),
                         Escaped(colour));
      if (!opacity.empty()) svg += fmt::format(" stop-opacity=\"{}\"", opacity);
      svg += "/>";
    }
    svg += fmt::format("</{}Gradient>", type);
  }

  void WriteShapes(const Json& shapes, std::string& svg) {
    for (size_t i = 0; i < shapes.size(); ++i) {
      // The index goes on the stack as text, so a bad fill on the third shape, a circle, leaves
      // the keys draw, 2, circle, fill.
      Enter(std::to_string(i));
      WriteShape(shapes.At(i), svg);
      Leave();
    }
  }

  void WriteShape(const Json& shape, std::string& svg) {
    // A shape is a map with a single key, its element, whose value holds the attributes. That
    // makes front() below the whole shape.
    if (!shape.is_object() || shape.size() != 1) {
      throw Error("each item of `draw` is one shape: {{circle: {{...}}}}");
    }
    const auto& [element, attributes] = shape.members().front();
    Enter(element);
    // Tested before the list of known shapes, which would refuse these too, so that the message
    // can give the reason.
    if (kUndrawable.contains(element))
      throw Error("icons cannot hold {}: the renderer ignores it", element);
    if (!kShapes.contains(element)) throw Error("{} is no shape an icon can draw", element);
    svg += "<" + element;
    for (const auto& [name, value] : attributes.members()) {
      // A group's `draw` holds its children, which are written between its tags once the
      // attributes are done.
      if (name == "draw" && element == "g") continue;
      Enter(name);
      if (!IsAttributeName(name)) throw Error("{} is no attribute", name);
      std::string text = ValueText(value);
      CheckReference(text);
      if (kColourAttributes.contains(name)) {
        const auto [colour, opacity] = SplitAlpha(text);
        text = colour;
        // An opacity written out in the recipe wins over the one in the colour, and the attribute
        // is never written twice.
        if (!opacity.empty() && !attributes.Has(name + "-opacity")) {
          svg += fmt::format(" {}-opacity=\"{}\"", name, opacity);
        }
      }
      svg += fmt::format(" {}=\"{}\"", name, Escaped(text));
      Leave();
    }
    if (element == "g") {
      svg += ">";
      Enter("draw");
      // Groups nest through this call, and the key stack grows with them: draw, 0, g, draw, 1 and
      // so on.
      WriteShapes(attributes["draw"], svg);
      Leave();
      svg += "</g>";
    } else {
      svg += "/>";
    }
    Leave();
  }

  void CheckReference(const std::string& value) const {
    if (!value.starts_with("url(#")) return;
    // In "url(#sky)" the name starts at 5 and the bracket stands at 8, so three characters are
    // taken: "sky".
    const std::string name = value.substr(5, value.find(')') - 5);
    if (!gradientNames_.contains(name)) throw Error("there is no gradient {}", name);
  }

  // A fault leaves the keys as they were when it was thrown, so these pair without a guard.
  void Enter(std::string key) { at_.push_back(std::move(key)); }
  void Leave() { at_.pop_back(); }

  // Held by reference: the recipe must outlive the writer.
  const Json& recipe_;
  std::set<std::string, std::less<>> gradientNames_;
  std::vector<std::string> at_;
};

}  // namespace

IconDrawing WriteIconSvg(const Json& recipe, std::vector<std::string>* place) {
  SvgWriter writer(recipe);
  try {
    return writer.Write();
  } catch (const Error&) {
    // Copied before the writer goes out of scope; when nothing is thrown, `place` is left
    // untouched.
    if (place) *place = writer.at();
    throw;
  }
}

}  // namespace muster::bake
