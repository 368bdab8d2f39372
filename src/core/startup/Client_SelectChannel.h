#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/imgui/Gui.h"
#include "engine/scene/Component.h"

namespace zorb {

/// The developer page that picks the channel before the game starts, drawn with the immediate-mode GUI.
/// It switches three test options at once, and on a choice starts the game through `Client_Main` and
/// destroys itself.
class Client_SelectChannel : public Component {
public:
    struct ChannelInfo {
        std::string tips;     ///< The row's label.
        std::string channel;  ///< The channel it starts with.
    };

    static constexpr std::string_view Key = "Client_SelectChannel";
    static constexpr std::string_view KeyLockTestCdn = "Client_SelectChannel_LockTestCdn";
    static constexpr std::string_view KeyFabuCdn = "Client_SelectChannel_FabuCdn";
    static constexpr std::string_view KeyAssetCheckView = "Client_SelectChannel_AssetCheckView";

    std::vector<ChannelInfo> select_chanells;
    std::string errorStr;  ///< Shows the error page while not empty.
    std::string channel;   ///< The text of the channel field.
    bool lockTestCdn = false;
    bool lockFabuCdn = false;
    bool assetCheckView = false;

protected:
    void OnCreated() override;
    void OnGUI() override;

private:
    /// Where the main page draws, from its top left corner on a screen that wide.
    Rect PageArea(float x0, float top, float width) const;
    static void Backdrop(const Rect& area);
    void DrawToggles(Rect& cell);
    void Choose(const std::string& chosen);

    std::optional<GuiStyle> buttonStyle_;
    std::optional<GuiStyle> labelStyle_;
};

}  // namespace zorb
