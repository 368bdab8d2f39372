#include "binding/Wrappers.h"
#include "ui/effects/PolyImage.h"

namespace zorb {

void PolyImageWrap::Register(State& state) {
    using P = PolyImage;
    state.Class<P, Image>("PolyImage")
        .Method<&P::Cross>("Cross")
        .Describe({"a", "b"})
        .Describe({"a", "b"})
        .Variable<&P::spriteRotation, &P::SetSpriteRotation>("spriteRotation");
    state.Enum<P::SpriteRotation>("SpriteRotation");
}

}  // namespace zorb
