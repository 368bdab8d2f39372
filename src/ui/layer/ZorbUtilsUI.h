#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace zorb {

class Dropdown;
class Font;
class RawImage;

/// What the script utility table does for the scripts' screens. A screen is hidden by moving it to the
/// hidden UI layer and tagging it, with its raycasters and always-animating animators off; canvases are
/// re-layered and re-sorted in bulk; widgets are greyed out with shared materials. The layers, the tag and
/// the materials are kept for the run.
namespace ZorbUtilsUI {

void SetUIIsActive(SceneObject& go, bool shown);
void SetUILayerTag(int showLayer, int hideLayer, std::optional<std::string> hideTag);
void SetCanvasLayer(SceneObject& go, int layer);
void SetCanvasSortingOrder(SceneObject& go, int order);
/// Throws for an object without a parent.
void SetCanvasSortingOrderInParent(SceneObject& go);
void SetEnableView(SceneObject& go, bool flag);
void SetEnableColor(const Ref<SceneObject>& go, bool enabled, bool includeClick);
void SetHeadMeterial(RawImage& image);
/// Appends the pieces of `options` between "#"s; none or empty appends nothing.
void SetDropDownOptions(const Ref<Dropdown>& dropdown, const std::optional<std::string>& options);
/// `mask` none leaves the mask as it was.
void AddUIEffectSort(SceneObject& go, const Ref<SceneObject>& mask, int offset);
void DisposeUIEffectSort(SceneObject& go);
/// Whether the front-most widget under the mouse is the object or below it.
bool CheckClickObjChild(SceneObject& go);
bool IsFocusOnInputText();
/// Puts the 1500 characters from U+4E00 into the font's glyph texture.
void ReBuildFont(Font& font);
Vector2 GetScreenResolution();

// The shared materials, made on first need. Throws when the shader is missing.
void MakeGreyMaterial();
void MakeCircleMaterials();

/// Forgets the shared materials, at a full restart.
void RestartGame();

/// The state kept for the run, for the utility table and tests.
struct State {
    int showUILayer;
    int hideUILayer;
    std::string hideUITag;
};
const State& GetState();

}  // namespace ZorbUtilsUI
}  // namespace zorb
