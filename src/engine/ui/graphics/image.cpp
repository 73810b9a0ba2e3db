/*
 * Turns a sprite, a colour and a fill share into triangles for the painter. Draw fits the
 * rectangle to the sprite's proportions if asked, then sends it through DrawShape, first for the
 * four copies of an outline and last for the picture itself. DrawShape takes one of three ways: a
 * fan for a partial radial fill, one rectangle for a plain picture, or nine for a sliced sprite.
 * Shares of the rectangle run upward and texture coordinates downward, so y is flipped between
 * them.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/texture.h"
#include "engine/ui/graphics/ui_painter.h"

namespace muster {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Outline);

namespace {

/// Where a ray from the centre of the square -1..1 at `degrees` leaves it.
Vec2 SquareEdgeAt(float degrees) {
  Vec2 direction{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  // The axes themselves land exactly on the middles of the sides.
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(direction[axis]) < 1e-6f) direction[axis] = 0;
  }
  // Dividing by the longer component puts it at 1: 45 degrees gives the corner (1, 1), 90 degrees
  // gives (0, 1).
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// The part of a rectangle that a linear fill shows.
Rect CutLinear(Rect area, FillMode mode, float fill) {
  switch (mode) {
    case FillMode::Right:
      // For an area from 10 to 110 and a fill of 0.25, Right keeps 10 to 35 and Left keeps 85 to
      // 110.
      area.max.x = area.min.x + area.width() * fill;
      break;
    case FillMode::Left:
      area.min.x = area.max.x - area.width() * fill;
      break;
    case FillMode::Up:
      area.max.y = area.min.y + area.height() * fill;
      break;
    case FillMode::Down:
      area.min.y = area.max.y - area.height() * fill;
      break;
    default:
      break;
  }
  return area;
}

bool IsRadial(FillMode mode) {
  return mode == FillMode::Clockwise || mode == FillMode::Anticlockwise;
}

}  // namespace

void Image::Fields(FieldList& field) {
  Graphic::Fields(field);
  field("sprite", sprite_)("fill", fill_)("fillMode", fillMode_)("keepAspect", keepsAspect_);
  field("borderScale", borderScale_);
}

void Image::SetNativeSize() {
  if (sprite_) rect_transform().SetSize(sprite_->size());
}

Rect Image::DrawnRect() const {
  Rect area = rect_transform().rect();
  if (!keepsAspect_ || !sprite_ || sprite_->size().x <= 0 || sprite_->size().y <= 0) return area;
  const Vec2 native = sprite_->size();
  // The tighter side decides: a 200 by 100 sprite in a 100 by 100 rectangle is scaled by 0.5 and
  // drawn 100 by 50, centred.
  const float scale = std::min(area.width() / native.x, area.height() / native.y);
  return Rect::Around(area.center(), native * std::max(scale, 0.0f));
}

void Image::Draw(UiPainter& painter) const {
  const Rect area = DrawnRect();
  if (const Ref<Outline> outline = GetComponent<Outline>(); outline && outline->enabled()) {
    const Vec2 d = outline->distance();
    const Color rim = outline->color().WithAlpha(outline->color().a * drawn_color().a);
    // The rim copies go in before the picture, so that it covers their middle.
    for (const Vec2& offset :
         {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)}) {
      DrawShape(painter, area.Moved(offset), rim);
    }
  }
  DrawShape(painter, area, drawn_color());
}

Vec2 Image::ToTexture(Vec2 uv) const { return sprite_ ? sprite_->ToTexture(uv) : uv; }

void Image::DrawShape(UiPainter& painter, const Rect& area, Color color) const {
  const Texture* texture = sprite_ ? &sprite_->texture() : nullptr;
  const Material* shading = material().get();
  if (fill_ <= 0) return;
  if (IsRadial(fillMode_) && fill_ < 1) {
    // A fan from the centre, from the top round to the share that is shown.
    const float sweep = 360 * fill_;
    const float sign = fillMode_ == FillMode::Clockwise ? -1.0f : 1.0f;
    std::vector<float> angles{90};
    // The square's corners need points of their own, or the fan would cut across them. Half a
    // clockwise turn sweeps 180 degrees and gives the angles 90, 45, -45 and -90. A sweep that
    // ends exactly on a corner adds it once, as the end.
    for (float corner = 45; corner < sweep; corner += 90) angles.push_back(90 + sign * corner);
    angles.push_back(90 + sign * sweep);
    std::vector<FlatVertex> corners;
    std::vector<uint32_t> indices;
    auto corner = [&](Vec2 share) {
      FlatVertex vertex;
      vertex.position = Vec3(area.At(share), 0);
      vertex.uv = ToTexture({share.x, 1 - share.y});
      vertex.local = share;
      vertex.color = Rgba::From(color);
      corners.push_back(vertex);
    };
    corner(Vec2(0.5f));
    for (float angle : angles) corner(SquareEdgeAt(angle) * 0.5f + 0.5f);
    // Corner 0 is the centre; each neighbouring pair on the edge makes a triangle with it.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    painter.AddTriangles(corners, indices, texture, shading);
    return;
  }
  const Rect shown = CutLinear(area, fillMode_, fill_);
  if (!sprite_ || !sprite_->is_sliced()) {
    // A cut picture shows the part of the texture that lies under what is left.
    const Vec2 low =
        area.size().x > 0 && area.size().y > 0 ? (shown.min - area.min) / area.size() : Vec2(0);
    const Vec2 high =
        area.size().x > 0 && area.size().y > 0 ? (shown.max - area.min) / area.size() : Vec2(1);
    // Filled upward to 0.25, low is (0, 0) and high is (1, 0.25), so v runs from 0.75 to 1: the
    // bottom quarter of the picture.
    painter.AddRect(shown, color, texture, shading, ToTexture({low.x, 1 - high.y}),
                    ToTexture({high.x, 1 - low.y}), {low, high});
    return;
  }
  // Nine slices: the corners keep their size, the edges and the middle stretch. A rectangle
  // smaller than the rim shrinks the rim with it.
  const Insets& border = sprite_->border();
  const Vec2 texels = sprite_->pixel_size();
  const Vec2 rimScale = sprite_->size() / texels * borderScale_;
  Vec2 rimLow = border.low() * rimScale, rimHigh = border.high() * rimScale;
  for (int axis = 0; axis < 2; ++axis) {
    // The sum is taken before either rim changes, so both shrink alike: rims of 20 and 20 in a
    // room of 30 become 15 each.
    const float room = shown.size()[axis], rim = rimLow[axis] + rimHigh[axis];
    if (rim > room && rim > 0) {
      rimLow[axis] *= room / rim;
      rimHigh[axis] *= room / rim;
    }
  }
  // The slices are laid out in the cut rectangle, so a partly filled bar still has a rim at both
  // ends.
  const float xs[4] = {shown.min.x, shown.min.x + rimLow.x, shown.max.x - rimHigh.x, shown.max.x};
  const float ys[4] = {shown.min.y, shown.min.y + rimLow.y, shown.max.y - rimHigh.y, shown.max.y};
  const float us[4] = {0, border.left / texels.x, 1 - border.right / texels.x, 1};
  // Texture rows run downward.
  const float vs[4] = {1, 1 - border.bottom / texels.y, border.top / texels.y, 0};
  // Keeps the shares below from dividing by zero when the rectangle has no width or height.
  const Vec2 size = glm::max(shown.size(), Vec2(1e-6f));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      const Rect share{(piece.min - shown.min) / size, (piece.max - shown.min) / size};
      painter.AddRect(piece, color, texture, shading, ToTexture({us[column], vs[row + 1]}),
                      ToTexture({us[column + 1], vs[row]}), share);
    }
  }
}

void Outline::Fields(FieldList& field) { field("color", color_)("distance", distance_); }

}  // namespace muster
