#pragma once

#include <string_view>

namespace zorb {

/// A menu template over a 640 by 360 reference screen: a title of bold Chinese and coloured Latin text high
/// up, and a blue button 200 by 50 whose label reads "开始 Start", its middle 50 pixels above the bottom.
inline constexpr std::string_view testMenu = R"({
  "name": "Menu", "layer": "UI",
  "components": [
    {"type": "Canvas", "sortingOrder": 10},
    {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360]},
    {"type": "GraphicRaycaster"}
  ],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 60], "anchoredPosition": [0, -40]},
      {"type": "Text", "text": "<b>冒险开始</b> Adventure <color=#ffcc00>begins</color>", "fontSize": 32, "alignment": "MiddleCenter"}
    ]},
    {"name": "Start", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [200, 50], "anchoredPosition": [0, 50]},
      {"type": "Image", "color": [0.2, 0.5, 0.9, 1]},
      {"type": "Button"}
    ], "children": [{"name": "Label", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Text", "text": "开始 Start", "fontSize": 24, "alignment": "MiddleCenter"}
    ]}]}
  ]
})";

}  // namespace zorb
