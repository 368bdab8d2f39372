// Drawing what the GUI made of a frame, over the finished picture.

#include "engine/graphics/Graphics.h"
#include "engine/imgui/GuiSystem.h"

namespace zorb {

void GuiSystem::Draw(const ImDrawData& data) {
    if (data.TotalVtxCount == 0) return;
    static const ShaderId mainTexture("_MainTex");
    static const ShaderId maskRect("_MaskRect");
    const float height = data.DisplaySize.y;

    const Graphics::StateScope restore;
    Graphics::BeginOverlay();
    MaterialPropertyBlock properties;
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];

        // The GUI counts y down from the top; the overlay counts it up from the bottom.
        std::vector<Vector3> vertices;
        std::vector<Vector2> uvs;
        std::vector<Color> colors;
        for (const ImDrawVert& vertex : commands.VtxBuffer) {
            vertices.emplace_back(vertex.pos.x, height - vertex.pos.y, 0);
            uvs.emplace_back(vertex.uv.x, vertex.uv.y);
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            colors.emplace_back(color.x, color.y, color.z, color.w);
        }
        mesh_->Clear();
        mesh_->SetVertices(vertices);
        mesh_->SetUVs(0, uvs);
        mesh_->SetColors(colors);
        // A long list starts its indices again from a later vertex, so that they fit in 16 bits.
        std::vector<int> indices(commands.IdxBuffer.begin(), commands.IdxBuffer.end());
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            const auto first = indices.begin() + command.IdxOffset;
            for (auto index = first; index != first + command.ElemCount; ++index)
                *index += static_cast<int>(command.VtxOffset);
        }
        mesh_->SetTriangles(indices);

        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            const ImVec4 clip = command.ClipRect;
            properties.SetVector(maskRect, Vector4(clip.x, height - clip.w, clip.z, height - clip.y));
            properties.SetTexture(mainTexture, static_cast<Texture*>(command.GetTexID()));
            Graphics::DrawNow({.mesh = mesh_,
                               .material = material_,
                               .range = IndexRange{static_cast<int>(command.IdxOffset),
                                                   static_cast<int>(command.ElemCount)},
                               .properties = &properties});
        }
    }
}

}  // namespace zorb
