#include "binding/Wrappers.h"
#include "engine/base/FastZip.h"

namespace zorb {

void FastZipWrap::Register(State& state) {
    state.Class<FastZip>("FastZip")
        .Method<&FastZip::CreateZip>("CreateZip", {true, ""})
        .Describe({"zipFile", "sourceDirectory", "recurse", "fileFilter"})
        .Method<&FastZip::ExtractZip>("ExtractZip", {"", FastZip::Overwrite::Always, nullptr})
        .Describe({"zipFile", "targetDirectory", "fileFilter", "overwrite", "confirm"})
        .Constructor<>()
        .Variable<&FastZip::password>("Password")
        .Variable<&FastZip::compressionLevel>("CompressionLevel")
        .Variable<&FastZip::createEmptyDirectories>("CreateEmptyDirectories")
        .Variable<&FastZip::restoreDateTimeOnExtract>("RestoreDateTimeOnExtract");
    state.Enum<FastZip::Overwrite>("Overwrite");
}

}  // namespace zorb
