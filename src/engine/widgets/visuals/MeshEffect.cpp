/*
 * Unrolls the triangles of a graphic into a flat list of vertices, lets the derived effect rewrite
 * that list and stores the result back. The overload for a Mesh converts it to a VertexBuilder,
 * runs the other overload and copies the columns back.
 */
#include "engine/widgets/visuals/MeshEffect.h"

#include "engine/base/PerRun.h"
#include "engine/graphics/Mesh.h"

namespace zorb {
namespace {

/// Shared by all effects for its memory; they run one after another.
PerRun<std::vector<WidgetVertex>> stream;

VertexBuilder ToBuilder(const Mesh& mesh) {
    // A mesh may lack colours or texture coordinates; white and zero stand in for them.
    const auto item = [](const auto& list, int index, auto missing) {
        return list.empty() ? missing : list[index];
    };
    VertexBuilder builder;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        builder.AddVertex({mesh.Vertices()[i], item(mesh.Colors(), i, Color::white),
                           item(mesh.UVs(0), i, Vector2()), item(mesh.UVs(1), i, Vector2())});
    }
    const std::vector<int>& corners = mesh.Triangles();
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        builder.AddTriangle(corners[i], corners[i + 1], corners[i + 2]);
    return builder;
}

template <class T, class Field>
std::vector<T> Column(const VertexBuilder& builder, Field WidgetVertex::*field) {
    std::vector<T> column;
    for (const WidgetVertex& vertex : builder.Vertices()) column.push_back(vertex.*field);
    return column;
}

}  // namespace

void MeshEffect::ModifyMesh(VertexBuilder& mesh) {
    if (!IsActiveAndEnabled()) return;
    // The buffer is shared, so a ModifyStream must not run another effect's ModifyMesh: that would
    // overwrite the vertices it is working on.
    mesh.GetStream(*stream);
    ModifyStream(*stream);
    mesh.SetStream(*stream);
}

void MeshEffect::ModifyMesh(Mesh& mesh) {
    // Checked here too, so that an inactive effect leaves the mesh as it was instead of clearing
    // and refilling it.
    if (!IsActiveAndEnabled()) return;
    VertexBuilder builder = ToBuilder(mesh);
    ModifyMesh(builder);
    mesh.Clear();
    mesh.SetVertices(Column<Vector3>(builder, &WidgetVertex::position));
    mesh.SetColors(Column<Color>(builder, &WidgetVertex::color));
    mesh.SetUVs(0, Column<Vector2>(builder, &WidgetVertex::uv0));
    mesh.SetUVs(1, Column<Vector2>(builder, &WidgetVertex::uv1));
    mesh.SetTriangles({builder.Indexes().begin(), builder.Indexes().end()});
}

void MeshEffect::SetVerticesDirty() {
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace zorb
