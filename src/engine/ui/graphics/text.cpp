/*
 * Sets a string in its rectangle, draws it glyph by glyph and answers where carets and links lie.
 * A change of text or style drops the cached layout and refits the rectangle; the next call of
 * layout() sets the text anew. Drawing, caret stops and link tests all read that one layout, so
 * they agree on size and position. A companion component turns clicks on links into a signal.
 */
#include "engine/ui/graphics/text.h"

#include "engine/ui/graphics/ui_painter.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_layout.h"

namespace muster {

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(TextLinks);

namespace {

enum class Pass { Shadow, Outline, Fill };

}  // namespace

Text::Text() = default;
Text::~Text() = default;

void Text::Fields(FieldList& field) {
  Graphic::Fields(field);
  field("text", text_);
  style_.Fields(field);
  field("fit", fit_)("fitLimit", fitLimit_);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
}

// The layout must go whenever text or style changes, since layout() itself compares just the area
// and the language.
void Text::Refresh() {
  layout_.reset();
  fitStale_ = true;
  Fit();
}

// A fitted width depends on the content alone, so it is set once per change. A fitted height also
// depends on where lines wrap, so it follows the rectangle's width too, even when the text stayed
// the same.
void Text::Fit() {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  if (!rect || fit_ == TextFit::None) return;
  if (fit_ == TextFit::Width) {
    if (fitStale_) rect->SetWidth(std::min(preferred_width(), fitLimit_));
  } else if (fitStale_ || rect->width() != fittedWidth_) {
    // The width is noted so that a later call with the same width and text does no measuring.
    fittedWidth_ = rect->width();
    rect->SetHeight(std::min(preferred_height(), fitLimit_));
  }
  fitStale_ = false;
}

float Text::preferred_width() const {
  return TextLayout::PreferredWidth(RichText::Parse(text_, style_.rich), style_);
}

float Text::preferred_height() const {
  return TextLayout::PreferredHeight(RichText::Parse(text_, style_.rich), style_,
                                     rect_transform().width());
}

// Set on demand and kept until the text, area or language changes. The reference is good only
// until then, so don't hold on to it across a change.
const TextLayout& Text::layout() const {
  const Rect area = rect_transform().rect();
  // A text that stays the same across a change of language is shaped again, in the new forms.
  const TextLanguage* language = TextLanguage::Find();
  const std::string_view tag = language ? std::string_view(language->tag()) : std::string_view();
  if (!layout_ || layout_->area() != area || layoutLanguage_ != tag) {
    layout_ = std::make_unique<TextLayout>(
        TextLayout::Set(RichText::Parse(text_, style_.rich), style_, area));
    layoutLanguage_ = tag;
  }
  return *layout_;
}

std::vector<float> Text::CaretStops() const {
  const TextLayout& set = layout();
  const RichText all = RichText::Parse(text_, style_.rich);
  if (all.characters.empty()) {
    const Rect& area = set.area();
    const Vec2 side = PointOf(style_.alignment);
    return {Lerp(area.min.x, area.max.x, side.x)};
  }
  // Measured prefix by prefix at the size it is set at, so that a shrunk text still lines up.
  // A line's width leaves out the spaces at its end, so each prefix is measured with a mark
  // after it, and the mark's own width is taken off.
  TextStyle measured = style_;
  // The layout may have shrunk the text below the style's size; measuring at the style's size
  // would put the stops too far apart.
  measured.size = set.size();
  constexpr char32_t kMark = U'x';
  RichText piece = all;
  const auto widthWithMark = [&](size_t end) {
    piece.characters = all.characters.substr(0, end);
    piece.characters.push_back(kMark);
    return TextLayout::PreferredWidth(piece, measured);
  };
  const float start = set.bounds().min.x;
  // The mark alone, as the empty prefix. If it is 5 wide, the line starts at 10 and a prefix with
  // its mark measures 25, the stop is 10 + 25 - 5 = 30.
  const float mark = widthWithMark(0);
  std::vector<float> stops{start};
  for (size_t end = 1; end <= all.characters.size(); ++end) {
    // Stops are for the first line only, and the one before the line break is already in the list.
    if (all.characters[end - 1] == U'\n') break;
    stops.push_back(start + widthWithMark(end) - mark);
  }
  return stops;
}

std::optional<std::string> Text::LinkAt(Vec2 point) const {
  const TextLayout& set = layout();
  if (set.link_boxes().empty() || !rect_transform().ContainsScreenPoint(point, font_size())) {
    return std::nullopt;
  }
  // Link boxes lie in the object's own space, so the point is taken there, at the object's depth,
  // before the comparison. The first box that holds it wins.
  const Vec2 local = Vec2(object().InverseTransformPoint({point, object().position().z}));
  for (const TextLayout::LinkBox& link : set.link_boxes()) {
    if (link.box.Contains(local)) return set.links()[link.link];
  }
  return std::nullopt;
}

void Text::Draw(UiPainter& painter) const {
  Fonts& fonts = Fonts::Instance();
  const TextLayout& set = layout();
  if (!fonts.available() || set.glyphs().empty()) return;
  // Glyphs are rasterised at the size at which the window shows them, so they stay sharp.
  const float scale = std::abs(object().world_scale().y);
  // A size of 20 at scale 1.5 with 2 pixels to a unit asks for 60 pixels. Below one pixel nothing
  // is drawn.
  const float wanted = set.size() * scale * painter.pixels_per_unit();
  if (wanted < 1) return;
  const int pixels = std::min(int(std::lround(wanted)), Fonts::kMaxPixels);
  // Taken from the rounded and capped pixel size, so a glyph image is stretched back to the size
  // of the layout whatever was rasterised.
  const float unitsPerPixel = set.size() / float(pixels);
  const Color fill = drawn_color();
  const Color rim = style_.outlineColor.WithAlpha(style_.outlineColor.a * fill.a);
  // The outline's width is a share of the text's size: 0.05 at 60 pixels gives 3. Where it rounds
  // to 0, or the rim is transparent, only the fill is drawn.
  const int stroke = rim.a > 0 ? int(std::lround(style_.outlineWidth * float(pixels))) : 0;

  // Each pass covers all glyphs before the next begins, so the outline of one letter can't lie
  // over the fill of its neighbour.
  for (const Pass pass : {Pass::Shadow, Pass::Outline, Pass::Fill}) {
    if (pass != Pass::Fill && stroke <= 0) continue;
    const Vec2 drop = pass == Pass::Shadow ? Vec2(0, -style_.shadowDrop * set.size()) : Vec2(0);
    if (pass == Pass::Shadow && drop.y == 0) continue;
    for (const TextLayout::Glyph& glyph : set.glyphs()) {
      const Fonts::Image* image =
          fonts.Raster(glyph.face, glyph.id, pixels, pass == Pass::Fill ? 0 : stroke);
      if (!image) continue;
      // The image's origin is its top left, while a rectangle starts from its low corner, hence
      // the height taken off.
      const Vec2 low = glyph.origin + drop +
                       Vec2(image->origin.x, image->origin.y - image->size.y) * unitsPerPixel;
      Color color = rim;
      if (pass == Pass::Fill)
        color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * fill.a) : fill;
      painter.AddRect({low, low + image->size * unitsPerPixel}, color, image->place.texture,
                      material().get(), image->place.uvMin, image->place.uvMax);
    }
  }
}

void TextLinks::OnPointerClick(const PointerEvent& event) {
  const Ref<Text> text = GetComponent<Text>();
  if (!text) return;
  if (const std::optional<std::string> link = text->LinkAt(event.position)) on_link.Fire(*link);
}

}  // namespace muster
