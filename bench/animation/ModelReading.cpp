#include "engine/animation/ModelInstance.h"
#include "engine/base/File.h"
#include "support/Bench.h"
#include "support/Paths.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

Bytes Fixture(const std::string& name) {
    return File::ReadAllBytes(SourcePath("tests/fixtures/models/" + name));
}

/// Reading the Blender rig and making its objects, as a bundle's import does, from the plain binary file and
/// from the copies that asset optimisers write.
const Figure modelReading([] {
    TestEngine engine;
    const auto seconds = [](const Bytes& file) {
        return SecondsPerCall(
            [&] { EngineObject::DestroyImmediate(InstantiateModel(ReadModel(file, "rig.glb"), "rig")); });
    };
    const double plain = seconds(Fixture("rig.glb"));
    // The quantised file has the same numbers in half the bytes; the compressed ones decode theirs first.
    ReportRatio("Reading the quantised rig", seconds(Fixture("rig_quantised.glb")), "the plain rig", plain,
                1.2);
    ReportRatio("Reading the meshopt-compressed rig", seconds(Fixture("rig_compressed.glb")), "the plain rig",
                plain, 1.5);
    ReportRatio("Reading the Draco-compressed rig", seconds(Fixture("rig_draco.glb")), "the plain rig", plain,
                3);
});

}  // namespace
}  // namespace zorb
