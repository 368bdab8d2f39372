#pragma once

// The choices of a pass's fixed state. A shader may take any of them from a material property, as a number.
namespace zorb {

enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

enum class BlendOperation { Add, Subtract, ReverseSubtract, Min, Max };
enum class CullMode { Off, Front, Back };
enum class Comparison { Off, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert };

/// Lower queues draw first. Up to `lastOpaque` the order saves state changes; above, it is far to near.
namespace RenderQueue {
inline constexpr int background = 1000;
inline constexpr int opaque = 2000;
inline constexpr int cutout = 2450;
inline constexpr int lastOpaque = 2500;
inline constexpr int transparent = 3000;
inline constexpr int overlay = 4000;
}  // namespace RenderQueue

}  // namespace zorb
