#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/GameObject.h"

namespace engine {

bool Renderer::isVisible() const {
    return enabled_ && gameObject().activeInHierarchy();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownMaterial_) {
        Material copy = material_ ? *material_ : Material{};
        copy.name += " (Instance)";
        material_ = std::make_shared<Material>(std::move(copy));
        ownMaterial_ = true;
    }
    return *material_;
}

Color Renderer::color() const {
    return material_ ? material_->color : Color::white();
}

Color Renderer::shownColor() const {
    if (!material_) return Color::white();
    const Color& b = material_->baseColor;
    const Color& t = material_->color;
    return {b.r * t.r, b.g * t.g, b.b * t.b, b.a * t.a};
}

} // namespace engine
